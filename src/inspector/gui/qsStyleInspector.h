#pragma once

// TqsStyleInspector: the property grid of the rule under the caret. It lists
// every property of the active style definition (optionally under the
// definition's groups), shows the values the rule assigns (first, when
// sorted), and lets the user type a value, pick one from the definition's
// list, step a number with the spin button or open the colour or font
// picker with the edit button. Every applied value is validated (and
// applied even when invalid) and reported with OnPropertyUpdated; the main
// window writes it into the text.
//
// Below the grid is a place for the rule preview, which the main window
// fills with a browser of its own (SetRulePreviewWidget); it stays hidden
// while nothing is plugged in.

#include "definitions/u_StyleDefinition.h"
#include "model/u_CssRule.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QSplitter;
class QTreeView;

namespace skelmar {

class TqsInspectorDelegate;
class TqsInspectorModel;
class TqsInspectorSortModel;
class TqsInspectorValueEditor;

class TqsStyleInspector : public QWidget
{
    Q_OBJECT
public:
    explicit TqsStyleInspector(QWidget *parent = nullptr);
    ~TqsStyleInspector() override;

    // --- settings (values at creation as the main window's defaults) ---
    bool AutoValidate = true;
    QString DefaultLengthUnit = QStringLiteral("px");
    bool EnablePropEdBtns = true;
    void SetAssignedPropColor(const QColor &color);
    void SetMinRowHeight(int pixels);
    bool Categorized() const { return m_categorized; }
    void SetCategorized(bool on);
    bool SortAssignedValues() const;
    void SetSortAssignedValues(bool on);
    bool EnableShortcutRows() const { return m_shortcutRows; }
    // Takes effect at the next rebuild (a definition or layout change).
    void SetEnableShortcutRows(bool on) { m_shortcutRows = on; }

    // The pickers of the edit buttons: open at globalTopLeft starting from
    // value, and call `accepted` with the chosen text. Unset: no edit button.
    using PickerFunction = std::function<void(const QString &value, const QPoint &globalTopLeft,
                                              std::function<void(const QString &)>)>;
    PickerFunction ShowColorPicker;
    PickerFunction ShowFontPicker;

    // --- operations ---
    // The definition is not owned; it must outlive its use here.
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    const TqsStyleDefinition *StyleDefinition() const { return m_definition; }
    void ShowRule(const TqsCssRule &rule);
    void ClearRule();
    const TqsCssRule &CurrentRule() const { return m_rule; }
    QString GetRuleText() const;
    QString FocusedPropertyName() const;
    // Editing is allowed while a rule is shown.
    bool EditingAllowed() const { return m_ruleShown; }

    // Focuses the row of a property (top level) and opens its editor.
    bool FocusProperty(const QString &property);
    // The value a row shows; a child row by its caption under the property.
    QString RowValue(const QString &property, const QString &childCaption = QString()) const;
    // Applies a value to a row as typing it would (tests, and the spin and
    // edit buttons): validation, write-back and OnPropertyUpdated.
    void ApplyValue(const QString &property, const QString &value, const QString &childCaption = QString());

    // The rule preview below the grid; takes ownership of widget (null
    // removes it). Shown only with a widget and SetShowPreview(true).
    void SetRulePreviewWidget(QWidget *widget);
    void SetShowPreview(bool on);
    bool RulePreviewShown() const;

    QTreeView *Grid() const { return m_view; }
    TqsInspectorModel *Model() const { return m_model; }

    // --- the delegate's calls ---
    QWidget *CreateValueEditor(QWidget *parent, const QModelIndex &proxyIndex);
    void LoadValueEditor(TqsInspectorValueEditor &editor, const QModelIndex &proxyIndex);
    void CommitValueEditor(TqsInspectorValueEditor &editor, const QModelIndex &proxyIndex);

Q_SIGNALS:
    // A value was applied; an empty value clears the property.
    void OnPropertyUpdated(const QString &property, const QString &value);
    // The focused property changed (empty: none).
    void OnProperty(const QString &property);
    void OnValidate(const QString &property, const QString &value, const QString &errorText, bool validated);
    // The focus came into the inspector, or left it.
    void OnEnter();
    void OnExit();
    // The rule the preview shows changed (its text; "{}"-only when empty).
    void RulePreviewChanged(const QString &ruleText);
    // The user switched the view from the grid's context menu.
    void ViewOptionsChanged(bool categorized, bool sortAssignedValues);

private:
    void Rebuild(const QString &focusName);
    void ExpandForFirstRule();
    void FitCaptionColumn();
    void Apply(const QModelIndex &sourceIndex, QString value);
    void ChooseEntry(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex, int entry);
    void Spin(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex, int step);
    void OpenPicker(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex);
    void CurrentRowChanged(const QModelIndex &current);
    void FocusChanged(QWidget *old, QWidget *now);
    QModelIndex SourceIndexOf(const QString &property, const QString &childCaption) const;
    QModelIndex ToSource(const QModelIndex &proxyIndex) const;
    QModelIndex ToProxy(const QModelIndex &sourceIndex) const;
    QString ReportedProperty(const QModelIndex &sourceIndex) const;

    const TqsStyleDefinition *m_definition = nullptr;
    TqsCssRule m_rule;
    bool m_ruleShown = false;
    bool m_categorized = false;
    bool m_shortcutRows = true;
    bool m_firstRuleAfterDefinition = true;
    bool m_showPreview = false;
    bool m_hasFocus = false;
    TqsInspectorModel *m_model;       // child of this
    TqsInspectorSortModel *m_sorted;  // child of this
    TqsInspectorDelegate *m_delegate; // child of this
    QSplitter *m_splitter;            // grid above, preview below
    QTreeView *m_view;
    QWidget *m_previewPanel;
    QPointer<QWidget> m_preview;
    QAction *m_categorizedAction;  // child of this, on the grid's context menu
    QAction *m_sortAssignedAction; // child of this, on the grid's context menu
};

} // namespace skelmar
