// Wiring of the rule-selection flow into the main window: the flow gets the
// status bar, the command switches and the settings it follows; the rule
// commands of the menus call the current style memo.
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/SettingIds.h"
#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QAction>
#include <QDesktopServices>
#include <QStatusBar>
#include <QUrl>
#include <QWidgetAction>

namespace skelmar {

void TqsDesktopOpener::OpenWithSystem(const QString &pathOrAddress)
{
    const QUrl url =
        pathOrAddress.startsWith(u'/') ? QUrl::fromLocalFile(pathOrAddress) : QUrl(pathOrAddress);
    QDesktopServices::openUrl(url);
}

void TfSKEditMain::ConnectRuleSelectionFlow(TqsEditorPanes *panes, IUserPrompt *prompt,
                                            IDocumentOpener *opener)
{
    if (m_ruleFlow)
        return;
    m_ruleFlow = new TqsRuleSelectionFlow(
        statusBar(), [this](Cmd command, bool on) { SetCommandEnabled(command, on); }, prompt, opener, this);
    TqsRuleFlowOptions &o = m_ruleFlow->Options;
    o.AutoValidate = m_settings.Bool(setting::AutoValidate);
    o.AutoUpdatePreview = m_settings.Bool(setting::AutoUpdatePreview);
    o.Types.CssExtensions = m_settings.Str(setting::CssExtensions);
    o.Types.HTMLExtensions = m_settings.Str(setting::HTMLExtensions);
    o.Types.XMLExtensions = m_settings.Str(setting::XMLExtensions);
    o.Types.ImgExtensions = m_settings.Str(setting::ImgExtensions);
    o.Format.colonStr = m_settings.Str(setting::ColonStr);
    o.Format.useTabs = m_settings.Bool(setting::UseTabs);
    o.Format.tabWidth = m_settings.Int(setting::TabWidth);
    o.AutoCompleteBraces = m_settings.Bool(setting::AutoCompleteBraces);
    o.AutoCompleteBraceStr = m_settings.Str(setting::AutoCompleteBraceStr);
    o.TripleClickRule = m_settings.Bool(setting::TripleClickRule);
    o.EnableRuleCollapsing = m_settings.Bool(setting::EnableRuleCollapsing);
    o.RuleMarkColor = quint32(m_settings.Int(setting::RuleMarkColor));
    o.Colors.colorFormat = m_settings.Int(setting::ColorFormat);
    o.Colors.useColorNames = m_settings.Bool(setting::UseColorNames);
    o.Colors.lcaseColorNames = m_settings.Bool(setting::LCaseColorNames);
    o.Colors.lcaseColorHex = m_settings.Bool(setting::LCaseColorHex);
    m_ruleFlow->WindowReady = [this] { return m_created && !m_closing; };
    m_ruleFlow->InEditView = [this] { return m_currentView == ViewEdit; };
    m_ruleFlow->AttachPanes(panes);
    // An unreadable list leaves auto-replace empty; the file is left alone.
    m_ruleFlow->LoadAutoReplace(m_settings.Str(setting::AutoReplaceFile),
                                m_settings.Str(setting::AutoReplaceTriggers));

    connect(m_ruleFlow, &TqsRuleSelectionFlow::OpenDocumentRequested, this,
            &TfSKEditMain::OpenDocumentRequested);
    connect(m_ruleFlow, &TqsRuleSelectionFlow::OpenWebAddressRequested, this,
            &TfSKEditMain::OpenWebAddressRequested);

    // Each rule command acts on the current pane's editor.
    const auto onEditor = [this](Cmd command, void (*work)(TqsStyleMemo *)) {
        ConnectCommand(command, [this, work] {
            if (TqsStyleMemo *editor = m_ruleFlow->CurrentEditor())
                work(editor);
        });
    };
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
    onEditor(Cmd::actViewCollapseAll, [](TqsStyleMemo *e) { e->CollapseAll(); });
    onEditor(Cmd::actViewExpandAll, [](TqsStyleMemo *e) { e->ExpandAll(); });
    if (m_luminosity)
        m_ruleFlow->SetLuminosityBox(qobject_cast<TqsBarHSLSpinEdit *>(m_luminosity->defaultWidget()),
                                     m_luminosity);
    UpdateViewCommands();
    m_ruleFlow->UpdateRuleCommands(m_ruleFlow->CurrentEditor() && m_ruleFlow->CurrentEditor()->IsInRule());
}

} // namespace skelmar
