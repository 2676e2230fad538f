// Style Insight, the property help strip, the help commands and context help
// (F1) of the main window.

#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "checker/gui/f_CheckerResults.h"
#include "definitions/ActiveDefinition.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "help/HelpTopics.h"
#include "help/gui/HelpViewer.h"
#include "help/gui/qsPropertyHelp.h"
#include "insight/gui/StyleInsightPopup.h"
#include "layouts/ContextHelpTopics.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The strip follows the property the flow is in; its "?" and the editor's
// property links open the reference page.
class PropertyHelpFollower : public IPropertyHelpPanel
{
public:
    // Adapts the flow's property help panel to the strip and the help viewer. It does not own
    // either.
    PropertyHelpFollower(TqsPropertyHelp *strip, TqsHelpViewer *viewer) : m_strip(strip), m_viewer(viewer) {}
    void ShowProperty(const QString &property) override { m_strip->SetCurrentProperty(property); }
    void OpenReference(const QString &property) override { m_viewer->OpenPropertyHelp(property); }

private:
    TqsPropertyHelp *m_strip;
    TqsHelpViewer *m_viewer;
};

// F1 is taken when it is released (as the desktop's help key is), and the
// list is closed when the window moves or changes size.
class MainWindowHelpFilter : public QObject
{
public:
    // Parented to the window, so it is deleted with the window.
    explicit MainWindowHelpFilter(TfSKEditMain *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is also installed on the application, so key releases from every widget pass
        // through it. Key presses are not handled.
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Ctrl or Shift with F1 is left alone; Alt is not checked.
            const bool help = key->key() == Qt::Key_F1 || key->key() == Qt::Key_Help;
            // Any window of the program: dialogs have pages of their own.
            if (help && !key->isAutoRepeat() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && watched->isWidgetType() &&
                m_window->IsCreated() && !m_window->IsClosing()) {
                m_window->ShowContextHelp();
                // Consuming the release keeps it from reaching the widget.
                return true;
            }
        }
        // Only the window's own moves and resizes close the insight list, not those of child
        // widgets.
        if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
            if (TqsStyleInsightPopup *insight = m_window->StyleInsight())
                insight->HideList();
        }
        // Every other event continues on its way.
        return false;
    }

private:
    TfSKEditMain *m_window;
};

// The form name of a window: its class name without the namespace.
QString FormName(const QWidget *window)
{
    // For "skelmar::TfOptionsDlg" the last colon is the second one, which gives "TfOptionsDlg". A
    // name with no colon gives lastIndexOf -1, so mid(0) keeps the whole name.
    const QString name = QString::fromLatin1(window->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool IsInside(const QWidget *widget, const QString &ancestorName)
{
    // The walk starts with the widget itself and goes up through its parents. A null widget gives
    // false.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == ancestorName)
            return true;
    }
    return false;
}

} // namespace

void TfSKEditMain::CreateInsightAndHelp()
{
    // The viewer is made first because the strip, the insight and the checker links all call into
    // it.
    m_helpViewer = new TqsHelpViewer(m_settings, this);
    if (m_opener)
        m_helpViewer->OpenExternal = [this](const QString &path) { m_opener->OpenWithSystem(path); };

    // The strip sits at the bottom of the Style Inspector's panel.
    m_propertyHelp = new TqsPropertyHelp(m_panels[0]->widget());
    m_propertyHelp->SetSupportFile(&m_helpViewer->SupportFile());
    m_propertyHelp->HasHelp = [this](const QString &property) {
        return m_helpViewer->HasPropertyHelp(property);
    };
    m_propertyHelp->OnHelpClicked = [this](const QString &property) {
        m_helpViewer->OpenPropertyHelp(property);
    };
    m_propertyHelp->SetAutoHeight(true);
    m_propertyHelp->SetMultiRow(m_settings.PropHelpMultiRow());
    m_propertyHelp->SetShowSupportedOnly(m_settings.PropHelpSupOnly());
    m_propertyHelp->setVisible(m_settings.ShowPropertyHelp());
    // m_panels[0] is the panel the strip was placed in above.
    QWidget *inspectorContent = m_panels[0]->widget();
    auto *layout = qobject_cast<QVBoxLayout *>(inspectorContent->layout());
    // When the content has no vertical layout, a new one is made with a stretch first, which
    // pushes the strip to the bottom.
    if (!layout) {
        layout = new QVBoxLayout(inspectorContent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
    }
    layout->addWidget(m_propertyHelp);

    m_insight = new TqsStyleInsightPopup(this);
    m_insight->SetDelay(m_settings.InsightDelay());
    m_insight->Insight().ColonStr = m_settings.ColonStr();
    m_insight->Insight().ColorOptions = ColorOptionsFromSettings(m_settings);
    // Without an active definition, the insight gets a null style definition.
    m_insight->SetStyleDefinition(m_activeDefinition ? m_activeDefinition->Active() : nullptr);

    if (m_ruleFlow) {
        m_propertyHelpFollower = std::make_unique<PropertyHelpFollower>(m_propertyHelp, m_helpViewer);
        // The panels are copied, changed and set back, so the other tool panels are kept.
        TqsToolPanels panels = m_ruleFlow->ToolPanels();
        panels.PropertyHelp = m_propertyHelpFollower.get();
        m_ruleFlow->SetToolPanels(panels);
    }
    if (m_documents) {
        TqsEditorPanes *panes = m_documents->Panes();
        // Applied to both panes now and to any pane created later. A pane without a style memo
        // still gets the OnChange connection.
        const auto preparePane = [this](TqsStyleMemoTab *pane) {
            if (TqsStyleMemo *memo = pane ? pane->StyleMemo() : nullptr) {
                memo->SetInsightEnabled(m_settings.InsightEnabled());
                memo->SetPropertyHelpTest(
                    [this](const QString &property) { return m_helpViewer->HasPropertyHelp(property); });
            }
            // A tab switch closes the list: it belongs to the text it was opened for.
            if (pane)
                connect(pane, &TqsStyleMemoTab::OnChange, this, [this] { m_insight->HideList(); });
        };
        for (int i = 0; i < 2; ++i)
            preparePane(panes->Pane(i));
        connect(panes, &TqsEditorPanes::OnPaneCreated, this, preparePane);
        // When the current pane changes, the insight is moved to that pane's editor.
        connect(panes, &TqsEditorPanes::OnCurrentPaneChanged, this,
                [this] { AttachInsightToCurrentEditor(); });
        AttachInsightToCurrentEditor();
    }
    auto *filter = new MainWindowHelpFilter(this);
    installEventFilter(filter);
    qApp->installEventFilter(filter);
    ConnectHelpCommands();
    // The links in the style checker's explanations.
    if (m_checkerPanel) {
        TqsCheckerExplanationPanel *explanation = m_checkerPanel->ExplanationPanel();
        connect(explanation, &TqsCheckerExplanationPanel::PropertyHelpRequested, m_helpViewer,
                [this](const QString &property) { m_helpViewer->OpenPropertyHelp(property); });
        connect(explanation, &TqsCheckerExplanationPanel::HelpTopicRequested, m_helpViewer,
                [this](int topic) { m_helpViewer->ShowHelpTopic(topic); });
    }
}

void TfSKEditMain::AttachInsightToCurrentEditor()
{
    if (m_insight && m_ruleFlow)
        m_insight->AttachTo(m_ruleFlow->CurrentEditor());
}

void TfSKEditMain::ConnectHelpCommands()
{
    // Binds a command to a fixed help topic number.
    const auto topic = [this](Cmd command, int number) {
        ConnectCommand(command, [this, number] { m_helpViewer->ShowHelpTopic(number); });
    };
    topic(Cmd::actHelpMain, help_topic::Index);
    topic(Cmd::actHelpTutorial, help_topic::Tutorial);
    topic(Cmd::actHelpCssReference, help_topic::Properties);
    topic(Cmd::actHelpCssTips, help_topic::CssTips);
    topic(Cmd::actHelpKeyboardShortcuts, help_topic::KeyboardShortcuts);
    ConnectCommand(Cmd::actHelpCSS, [this] {
        TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
        QString property;
        // Nothing opens unless the caret is on a named property.
        if (editor && editor->GetPropertyAtCaret(property) && !property.isEmpty())
            m_helpViewer->OpenPropertyHelp(property);
    });
    // From its shortcut the command works only in the editor; from a menu
    // the editor takes the focus back first.
    ConnectCommand(Cmd::actToolsStyleInsight, [this] {
        TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
        if (!editor)
            return;
        QWidget *focus = QApplication::focusWidget();
        // No focus widget, or focus in a menu or the menu bar, counts as coming from a menu. A
        // shortcut pressed while the inspector has focus does nothing.
        const bool fromMenu = !focus || qobject_cast<QMenu *>(focus) || qobject_cast<QMenuBar *>(focus);
        if (focus != editor && !fromMenu)
            return;
        editor->setFocus();
        editor->ShowInsight();
    });
}

void TfSKEditMain::ShowContextHelp()
{
    if (!m_created || m_closing || !m_helpViewer)
        return;
    // Any status message is cleared before help is shown.
    statusBar()->clearMessage();
    QWidget *focus = QApplication::focusWidget();
    // In a hot-key field F1 is a key like any other.
    if (qobject_cast<QKeySequenceEdit *>(focus) ||
        (focus && qobject_cast<QKeySequenceEdit *>(focus->parent())))
        return;
    const TqsHelpRequest request = ContextHelpRequest(focus);
    // Property help opens the page for the strip's current property. A Topic request shows its
    // topic, and any other kind passes -1.
    if (request.kind == TqsHelpRequest::PropertyHelp)
        m_helpViewer->OpenPropertyHelp(m_propertyHelp->CurrentProperty());
    else
        m_helpViewer->ShowHelpTopic(request.kind == TqsHelpRequest::Topic ? request.topic : -1);
}

TqsHelpRequest TfSKEditMain::ContextHelpRequest(QWidget *focus) const
{
    QWidget *active = QApplication::activeWindow();
    // Without a focus widget, the active window decides. If there is none either, the request
    // counts as the main window's.
    const QWidget *window = focus ? focus->window() : active;
    // A floating panel is still the main window's.
    const bool mainWindow = !window || window == this ||
                            (qobject_cast<const QDockWidget *>(window) && window->parentWidget() == this);
    if (!mainWindow) {
        const QString form = FormName(window);
        // The Options dialog tells its current page by this property.
        if (form == QLatin1String("TfOptionsDlg"))
            return HelpForOptionsPage(window->property("currentPageNumber").toInt());
        return HelpForWindow(form);
    }
    TqsHelpPlace place = TqsHelpPlace::OtherControl;
    // The first ancestor found decides, checked in the order shown: checker results, then
    // inspector, selectors and palette. m_panels[2] is not checked, so focus there counts as
    // another control.
    if (focus && IsInside(focus, QStringLiteral("trvStyleCheckerResults")))
        place = TqsHelpPlace::CheckerResults;
    else if (focus && IsInside(focus, m_panels[0]->objectName()))
        place = TqsHelpPlace::Inspector;
    else if (focus && IsInside(focus, m_panels[1]->objectName()))
        place = TqsHelpPlace::Selectors;
    else if (focus && IsInside(focus, m_panels[3]->objectName()))
        place = TqsHelpPlace::Palette;
    return HelpForMainWindow(place, m_currentView);
}

} // namespace skelmar
