// The Style Inspector and the selector tree in their dock panels, and what
// connects them to the rule-selection flow: the flow fills the inspector
// and marks the tree's selector; the inspector's edits go back through the
// flow into the text; the inspector's colour and font buttons open the
// pickers beside the row.
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "editor/gui/qsStyleMemo.h"
#include "inspector/gui/SelectorPanel.h"
#include "inspector/gui/qsSelectorTree.h"
#include "inspector/gui/qsStyleInspector.h"
#include "model/u_CssColors.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Adapts the inspector dock to the IStyleInspectorPanel calls the rule-selection flow makes. Both
// pointers are QPointer guards, so once the dock or the inspector is destroyed each method does
// nothing or returns false.
class InspectorFollower : public IStyleInspectorPanel
{
public:
    InspectorFollower(QDockWidget *dock, TqsStyleInspector *inspector) : m_dock(dock), m_inspector(inspector)
    {}
    // The panel counts as visible only while both guarded pointers are alive and the dock is
    // shown. A hidden dock or a deleted one gives false.
    bool IsPanelVisible() const override { return m_dock && m_inspector && m_dock->isVisible(); }
    void ShowRule(const TqsCssRule &rule, const TqsStyleDefinition *definition) override
    {
        if (!m_inspector)
            return;
        // The definition is passed on only when it differs from the inspector's current one.
        // Showing several rules of the same definition therefore does not set it again for each
        // rule.
        if (definition != m_inspector->StyleDefinition())
            m_inspector->SetStyleDefinition(definition);
        m_inspector->ShowRule(rule);
    }
    void ClearRule() override
    {
        if (m_inspector)
            m_inspector->ClearRule();
    }
    bool HasFocus() const override
    {
        // Focus counts when the focused widget is the inspector itself or any widget inside it,
        // such as its grid. With no focused widget in the application the result is false.
        const QWidget *focus = QApplication::focusWidget();
        return m_inspector && focus && (focus == m_inspector || m_inspector->isAncestorOf(focus));
    }
    bool RulePreviewShown() const override { return m_inspector && m_inspector->RulePreviewShown(); }
    void ShowAndFocus() override
    {
        if (!m_dock || !m_inspector)
            return;
        // The dock is shown and raised before the grid takes focus. A dock tabbed behind another
        // panel then comes to the front first.
        m_dock->show();
        m_dock->raise();
        m_inspector->Grid()->setFocus();
    }

private:
    QPointer<QDockWidget> m_dock;
    QPointer<TqsStyleInspector> m_inspector;
};

// Serves the selector-tree dock to the flow in the same way. Every call first goes through Follow,
// so the tree works on the flow's current editor before it marks, adds or rebuilds.
class SelectorTreeFollower : public ISelectorTreePanel
{
public:
    SelectorTreeFollower(QDockWidget *dock, TqsSelectorTree *tree, TqsRuleSelectionFlow *flow)
        : m_dock(dock), m_tree(tree), m_flow(flow)
    {}
    bool IsPanelVisible() const override { return m_dock && m_tree && m_dock->isVisible(); }
    void MarkSelector(const QString &selector) override
    {
        if (!Follow())
            return;
        m_tree->FocusSelector(selector);
    }
    void AddSelector(const QString &selector) override
    {
        if (Follow())
            m_tree->AddSelector(selector);
    }
    void Rebuild(const QString &styleSheetText) override
    {
        if (Follow())
            m_tree->RefreshFromText(styleSheetText);
    }

private:
    // The tree serves the current editor; a switch of document or pane
    // rebuilds it from the new text.
    bool Follow()
    {
        // With the tree or the flow destroyed, every follower call is skipped.
        if (!m_tree || !m_flow)
            return false;
        TqsStyleMemo *editor = m_flow->CurrentEditor();
        // The editor swap and Refresh(nullptr, true) happen before the caller's own step.
        // MarkSelector, AddSelector and Rebuild therefore act on the tree of the newly current
        // editor.
        if (editor != m_tree->Editor()) {
            m_tree->SetEditor(editor);
            m_tree->Refresh(nullptr, true);
        }
        return true;
    }

    QPointer<QDockWidget> m_dock;
    QPointer<TqsSelectorTree> m_tree;
    QPointer<TqsRuleSelectionFlow> m_flow;
};

// The panel's content keeps its place in the dock (other tools add their
// strips below it); the tool goes on top and takes the room.
void PutIntoDock(QDockWidget *dock, QWidget *tool)
{
    // A dock with no content yet simply takes the tool as its widget.
    QWidget *content = dock->widget();
    if (!content) {
        dock->setWidget(tool);
        return;
    }
    // A missing or non-vertical layout is deleted and replaced by a margin-free vertical one,
    // because insertWidget below needs a QVBoxLayout. Widgets the old layout managed stay children
    // of the content.
    auto *layout = qobject_cast<QVBoxLayout *>(content->layout());
    if (!layout) {
        delete content->layout();
        layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    tool->setParent(content);
    // Stretch factor 1 is what lets the tool take the spare height ahead of strips added without a
    // stretch.
    layout->insertWidget(0, tool, 1);
}

// Converts through ColorToRgb first, so a TColor of any kind ends up as plain channels. Alpha is
// left fully opaque.
QColor QColorOf(TColor color)
{
    const TColor rgb = ColorToRgb(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

} // namespace

void TfSKEditMain::ConnectInspectorPanels()
{
    // Without a flow neither panel is created, since nothing could feed them.
    if (!m_ruleFlow)
        return;
    // The panel set is copied from the flow, filled in below for each dock found by object name,
    // and handed back at the end. A dock that is not found leaves its entry as the flow had it.
    TqsToolPanels panels = m_ruleFlow->ToolPanels();
    if (auto *dock = findChild<QDockWidget *>(QStringLiteral("qsAlignInspect"))) {
        m_inspector = new TqsStyleInspector(dock);
        PutIntoDock(dock, m_inspector);
        // These settings are pushed in before the ViewOptionsChanged connection exists. Setting
        // them here therefore cannot write them back into the settings.
        m_inspector->AutoValidate = m_settings.AutoValidate();
        m_inspector->DefaultLengthUnit = m_settings.DefaultLengthUnit();
        m_inspector->SetEnableShortcutRows(m_settings.EnableShortcutRows());
        m_inspector->SetCategorized(m_settings.Categorized());
        m_inspector->SetSortAssignedValues(m_settings.AutoSort());
        m_inspector->SetMinRowHeight(m_settings.MinRowHeight());
        m_inspector->SetAssignedPropColor(QColorOf(TColor(m_settings.AssignedPropColor())));
        m_inspector->SetShowPreview(m_settings.ShowPreview());
        // The inspector calls these with the row's current value, a screen point and an accept
        // callback. The window forwards all three unchanged to its own picker methods.
        m_inspector->ShowColorPicker = [this](const QString &value, const QPoint &at,
                                              std::function<void(const QString &)> accepted) {
            ShowColorPickerForRow(value, at, std::move(accepted));
        };
        m_inspector->ShowFontPicker = [this](const QString &value, const QPoint &at,
                                             std::function<void(const QString &)> accepted) {
            ShowFontPickerForRow(value, at, std::move(accepted));
        };
        // Both view options are written back to the settings together whenever either changes in
        // the inspector.
        connect(m_inspector, &TqsStyleInspector::ViewOptionsChanged, this,
                [this](bool categorized, bool sorted) {
                    m_settings.SetCategorized(categorized);
                    m_settings.SetAutoSort(sorted);
                });
        // The visibility lambda captures this local pointer rather than the window. With the flow
        // as context object, the connection ends when the flow is destroyed.
        TqsRuleSelectionFlow *flow = m_ruleFlow;
        connect(m_inspector, &TqsStyleInspector::OnPropertyUpdated, flow,
                &TqsRuleSelectionFlow::InspectorPropertyUpdated);
        connect(m_inspector, &TqsStyleInspector::OnEnter, flow, &TqsRuleSelectionFlow::InspectorEntered);
        connect(m_inspector, &TqsStyleInspector::OnExit, flow, &TqsRuleSelectionFlow::InspectorExited);
        connect(m_inspector, &TqsStyleInspector::OnValidate, flow, &TqsRuleSelectionFlow::InspectorValidate);
        connect(m_inspector, &TqsStyleInspector::OnProperty, flow,
                &TqsRuleSelectionFlow::InspectorPropertySelected);
        // A panel shown again catches up with the rule under the caret.
        connect(dock, &QDockWidget::visibilityChanged, flow, [flow](bool visible) {
            if (visible)
                flow->RefreshInspector();
        });
        // The window owns the follower; the flow only receives the raw pointer through
        // panels.Inspector.
        m_inspectorFollower = std::make_unique<InspectorFollower>(dock, m_inspector);
        panels.Inspector = m_inspectorFollower.get();
        // Toggle behaviour: when the inspector has focus and an editor exists, focus moves to the
        // editor. Otherwise the inspector dock is shown and its grid focused, so with no current
        // editor the toggle always lands in the inspector.
        ConnectCommand(Cmd::actViewToggleEditorInspectorFocus, [this, dock] {
            TqsStyleMemo *editor = m_ruleFlow->CurrentEditor();
            if (m_inspectorFollower->HasFocus() && editor) {
                editor->setFocus();
                return;
            }
            m_inspectorFollower->ShowAndFocus();
            Q_UNUSED(dock);
        });
    }
    if (auto *dock = findChild<QDockWidget *>(QStringLiteral("qsAlignSelectors"))) {
        m_selectorPanel = new TqsSelectorPanel(m_settings, m_prompt.get(), dock);
        PutIntoDock(dock, m_selectorPanel);
        TqsSelectorTree *tree = m_selectorPanel->Tree();
        m_selectorFollower = std::make_unique<SelectorTreeFollower>(dock, tree, m_ruleFlow);
        panels.Selectors = m_selectorFollower.get();
        // Hidden, the tree is not kept up to date: shown again, it is rebuilt
        // and marks the rule under the caret.
        connect(dock, &QDockWidget::visibilityChanged, this, [this, tree](bool visible) {
            // This handler captures the window, not the flow, so it checks m_ruleFlow itself
            // before asking for the editor.
            TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
            if (!visible || !editor)
                return;
            tree->SetEditor(editor);
            QString selector;
            // Outside a rule the selector stays empty, and Refresh then receives a pointer to that
            // empty string rather than null.
            if (editor->IsInRule())
                editor->GetSelectorAtCaret(selector);
            tree->Refresh(&selector, false);
        });
    }
    // Written back even when neither dock was found. In that case the flow gets back the panels it
    // already had.
    m_ruleFlow->SetToolPanels(panels);
}

} // namespace skelmar
