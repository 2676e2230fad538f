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
    // The commands whose work the flow and the style memo provide.
    static const char *const kRuleWork[] = {
        "actEditSelectRule",        "actEditNextDecBlock",        "actEditPrevDecBlock", "actEditComment",
        "actToolsRuleFormatSingle", "actToolsRuleFormatMultiple", "actViewCollapseAll",  "actViewExpandAll"};
    for (const char *name : kRuleWork)
        m_available.insert(QString::fromLatin1(name).toLower(), true);

    m_ruleFlow = new TqsRuleSelectionFlow(
        statusBar(), [this](const char *name, bool on) { SetCommandEnabled(name, on); }, prompt, opener,
        this);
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
    const auto onEditor = [this](const char *name, auto work) {
        connect(Action(name), &QAction::triggered, this, [this, work] {
            if (TqsStyleMemo *editor = m_ruleFlow->CurrentEditor())
                work(editor);
        });
    };
    onEditor("actEditSelectRule", [](TqsStyleMemo *e) {
        if (e->SelectRule())
            e->MarkRule();
    });
    onEditor("actEditNextDecBlock", [](TqsStyleMemo *e) {
        if (e->NextDeclarationBlock())
            e->MarkRule();
    });
    onEditor("actEditPrevDecBlock", [](TqsStyleMemo *e) {
        if (e->PrevDeclarationBlock())
            e->MarkRule();
    });
    onEditor("actEditComment", [](TqsStyleMemo *e) { e->ToggleComment(); });
    onEditor("actToolsRuleFormatSingle", [](TqsStyleMemo *e) { e->FormatRule(false); });
    onEditor("actToolsRuleFormatMultiple", [](TqsStyleMemo *e) { e->FormatRule(true); });
    onEditor("actViewCollapseAll", [](TqsStyleMemo *e) { e->CollapseAll(); });
    onEditor("actViewExpandAll", [](TqsStyleMemo *e) { e->ExpandAll(); });
    if (m_luminosity)
        m_ruleFlow->SetLuminosityBox(qobject_cast<TqsBarHSLSpinEdit *>(m_luminosity->defaultWidget()),
                                     m_luminosity);
    UpdateViewCommands();
    m_ruleFlow->UpdateRuleCommands(m_ruleFlow->CurrentEditor() && m_ruleFlow->CurrentEditor()->IsInRule());
}

} // namespace skelmar
