// Wiring of the rule-selection flow into the main window: the flow gets the
// status bar, the command switches and the settings it follows; the rule
// commands of the menus call the current style memo.
#include "app/gui/MainWindowTexts.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "editor/EditorSettingsOptions.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"
#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QAction>
#include <QColorDialog>
#include <QDesktopServices>
#include <QStatusBar>
#include <QUrl>
#include <QWidgetAction>

namespace skelmar {

// Only text starting with '/' is treated as a local file path and turned into a file URL; any
// other text is handed to QUrl as written, so addresses keep their scheme.
void TqsDesktopOpener::OpenWithSystem(const QString &pathOrAddress)
{
    const QUrl url =
        pathOrAddress.startsWith(u'/') ? QUrl::fromLocalFile(pathOrAddress) : QUrl(pathOrAddress);
    QDesktopServices::openUrl(url);
}

// Builds a fresh option set from the settings' current values, field by field; the flow keeps the
// copy it is given, so a later settings change takes effect only when the result is assigned
// again.
TqsRuleFlowOptions RuleFlowOptionsFromSettings(const Settings &settings)
{
    TqsRuleFlowOptions o;
    o.AutoValidate = settings.AutoValidate();
    o.AutoUpdatePreview = settings.AutoUpdatePreview();
    o.Types = FileTypesFromSettings(settings);
    o.Format = RuleFormatFromSettings(settings);
    o.AutoCompleteBraces = settings.AutoCompleteBraces();
    o.AutoCompleteBraceStr = settings.AutoCompleteBraceStr();
    o.TripleClickRule = settings.TripleClickRule();
    o.EnableRuleCollapsing = settings.EnableRuleCollapsing();
    o.RuleMarkColor = quint32(settings.RuleMarkColor());
    o.Colors = ColorOptionsFromSettings(settings);
    return o;
}

void TfSKEditMain::ConnectRuleSelectionFlow(TqsEditorPanes *panes, IUserPrompt *prompt,
                                            IDocumentOpener *opener)
{
    // A second call returns at once, so the flow, its connections and the command handlers are
    // created only once per window.
    if (m_ruleFlow)
        return;
    // The window is the flow's parent, so Qt deletes the flow with the window; the enabler lambda
    // routes every command switch to SetCommandEnabled.
    m_ruleFlow = new TqsRuleSelectionFlow(
        statusBar(), [this](Cmd command, bool on) { SetCommandEnabled(command, on); }, prompt, opener, this);
    m_ruleFlow->Options = RuleFlowOptionsFromSettings(m_settings);
    // While the window is still being created or is closing, this returns false and the flow
    // leaves the tools alone.
    m_ruleFlow->WindowReady = [this] { return m_created && !m_closing; };
    m_ruleFlow->InEditView = [this] { return m_currentView == ViewEdit; };
    m_ruleFlow->AttachPanes(panes);
    // An unreadable list leaves auto-replace empty; the file is left alone.
    m_ruleFlow->LoadAutoReplace(m_settings.AutoReplaceFile(), m_settings.AutoReplaceTriggers());

    connect(m_ruleFlow, &TqsRuleSelectionFlow::OpenDocumentRequested, this,
            &TfSKEditMain::OpenDocumentRequested);
    connect(m_ruleFlow, &TqsRuleSelectionFlow::OpenWebAddressRequested, this,
            &TfSKEditMain::OpenWebAddressRequested);

    // Each rule command acts on the current pane's editor.
    const auto onEditor = [this](Cmd command, void (*work)(TqsStyleMemo *)) {
        // The handler looks up the current editor each time it fires, not once at wiring time;
        // with no editor the command does nothing.
        ConnectCommand(command, [this, work] {
            if (TqsStyleMemo *editor = m_ruleFlow->CurrentEditor())
                work(editor);
        });
    };
    // The rule is marked only when SelectRule reports success, so a caret outside any rule leaves
    // no stale mark.
    onEditor(Cmd::actEditSelectRule, [](TqsStyleMemo *e) {
        if (e->SelectRule())
            e->MarkRule();
    });
    onEditor(Cmd::actEditNextDecBlock, [](TqsStyleMemo *e) {
        if (e->NextDeclarationBlock())
            e->MarkRule();
    });
    onEditor(Cmd::actEditPrevDecBlock, [](TqsStyleMemo *e) {
        if (e->PrevDeclarationBlock())
            e->MarkRule();
    });
    onEditor(Cmd::actEditComment, [](TqsStyleMemo *e) { e->ToggleComment(); });
    onEditor(Cmd::actToolsRuleFormatSingle, [](TqsStyleMemo *e) { e->FormatRule(false); });
    onEditor(Cmd::actToolsRuleFormatMultiple, [](TqsStyleMemo *e) { e->FormatRule(true); });
    // Without rule folding the two commands would do nothing: they say how
    // to switch it on instead.
    const auto foldCommand = [this, prompt](Cmd command, void (TqsStyleMemo::*work)()) {
        // Same lookup as onEditor, but the work is a member function pointer called through `->*`
        // after the folding check.
        ConnectCommand(command, [this, prompt, work] {
            TqsStyleMemo *editor = m_ruleFlow->CurrentEditor();
            if (!editor)
                return;
            if (!editor->AllowRuleCollapse()) {
                prompt->ShowMessage(MessageKind::Information, texts::sRuleCollapsingNeeded.toString());
                return;
            }
            (editor->*work)();
        });
    };
    foldCommand(Cmd::actViewCollapseAll, &TqsStyleMemo::CollapseAll);
    foldCommand(Cmd::actViewExpandAll, &TqsStyleMemo::ExpandAll);
    // Until the colour picker arrives the system's colour dialog edits the
    // value; the rewrite is one undo step.
    ConnectCommand(Cmd::actEditColorValue, [this] {
        TqsCaretColor found;
        // A start of -1 means the value has no replaceable range (for example a comment inside
        // it), so the command quietly does nothing.
        if (!m_ruleFlow->FindColorAtCaret(found) || found.start < 0)
            return;
        const TColor old = ColorFromText(found.text);
        // The dialog opens on the current colour; cancelling yields an invalid QColor, and then
        // the text is left untouched.
        const QColor chosen = QColorDialog::getColor(QColor(RedOf(old), GreenOf(old), BlueOf(old)), this,
                                                     texts::sEditColorValue.toString());
        if (chosen.isValid())
            m_ruleFlow->ReplaceColorAtCaret(MakeColor(chosen.red(), chosen.green(), chosen.blue()));
    });
    // The box is the action's default widget; qobject_cast gives null for any other widget type,
    // which SetLuminosityBox accepts.
    if (m_luminosity)
        m_ruleFlow->SetLuminosityBox(qobject_cast<TqsBarHSLSpinEdit *>(m_luminosity->defaultWidget()),
                                     m_luminosity);
    UpdateViewCommands();
    // Sets the starting state of the rule commands: enabled only when a current editor exists and
    // its caret is inside a rule.
    m_ruleFlow->UpdateRuleCommands(m_ruleFlow->CurrentEditor() && m_ruleFlow->CurrentEditor()->IsInRule());
}

} // namespace skelmar
