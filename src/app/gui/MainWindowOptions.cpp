// The Options dialog from the main window: the commands and links that open
// it at a page, and what its saved general pages change on what is open.

#include "app/gui/f_SKEditMain.h"

#include "app/gui/RuleSelectionFlow.h"
#include "checker/gui/f_CheckerResults.h"
#include "colors/gui/qsStylePalette.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/PaneSettingsOptions.h"
#include "insight/gui/StyleInsightPopup.h"
#include "inspector/gui/qsStyleInspector.h"
#include "options/OptionsPageTable.h"
#include "options/gui/f_Options.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"
#include "sites/gui/SiteWorkspace.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDockWidget>

namespace skelmar {

namespace {

// The pages the style checker's explanation links name.
int PageOfCheckerLink(const QString &link)
{
    // Any other link gives NoPage, and the caller then opens nothing.
    if (link == QLatin1String("stylecheck_top"))
        return optionspage::StyleChecker;
    if (link == QLatin1String("stylecheck_err"))
        return optionspage::ErrorLevels;
    if (link == QLatin1String("colors"))
        return optionspage::Colors;
    return optionspage::NoPage;
}

} // namespace

void TfSKEditMain::ShowOptions(int page)
{
    // The context is built fresh for each call from the window's settings, prompt, file dialogs,
    // the window itself and the catalogue.
    TqsOptionsContext context{m_settings, *m_prompt, *m_fileDialogs, *this, m_catalogue.get()};
    TfOptionsDlg::Run(context, page, this);
}

void TfSKEditMain::ConnectOptions()
{
    // Options opens at the last page shown; Configure Style Checker opens at the checker's own
    // page.
    ConnectCommand(Cmd::actOptions, [this] { ShowOptions(optionspage::LastPage); });
    ConnectCommand(Cmd::actToolsConfigureStyleChecker, [this] { ShowOptions(optionspage::StyleChecker); });
    // Checker links and site requests are connected only when those parts exist at this point.
    if (m_checkerPanel) {
        connect(m_checkerPanel->ExplanationPanel(), &TqsCheckerExplanationPanel::OptionsPageRequested, this,
                [this](const QString &link) {
                    if (const int page = PageOfCheckerLink(link); page != optionspage::NoPage)
                        ShowOptions(page);
                });
    }
    if (m_sites)
        connect(m_sites, &TqsSiteWorkspace::OptionsPageRequested, this, &TfSKEditMain::ShowOptions);
}

void TfSKEditMain::ApplyOptions(TqsOptionsEffect effect)
{
    // Each effect is handled by exactly one of three appliers: editor look and behaviour, tool
    // panels, or the general settings handled below.
    switch (effect) {
    case TqsOptionsEffect::EditorLook:
    case TqsOptionsEffect::RuleCollapsing:
    case TqsOptionsEffect::Insight:
    case TqsOptionsEffect::AutoReplace:
        ApplyEditorOptions(effect);
        break;
    case TqsOptionsEffect::CheckerDefinitions:
    case TqsOptionsEffect::CheckerHelpPane:
    case TqsOptionsEffect::PropertyHelp:
    case TqsOptionsEffect::PreviewFiles:
    case TqsOptionsEffect::QuickPreview:
        ApplyToolOptions(effect);
        break;
    case TqsOptionsEffect::DockingStyle:
    case TqsOptionsEffect::InspectorSort:
    case TqsOptionsEffect::ColorFormat:
    case TqsOptionsEffect::RuleFormat:
    case TqsOptionsEffect::Histories:
    case TqsOptionsEffect::Connection:
    case TqsOptionsEffect::FileTypes:
    case TqsOptionsEffect::Sounds:
        ApplyGeneralOptions(effect);
        break;
    }
}

void TfSKEditMain::ApplyGeneralOptions(TqsOptionsEffect effect)
{
    switch (effect) {
    case TqsOptionsEffect::DockingStyle: {
        // Tabbed style (1) allows tabbed docks without nesting; any other style also allows
        // nesting. Animation is on in both cases.
        const bool tabbed = m_settings.DockingStyle() == 1;
        setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                       (tabbed ? QMainWindow::DockOptions() : QMainWindow::AllowNestedDocks));
        break;
    }
    case TqsOptionsEffect::InspectorSort:
        if (m_inspector)
            m_inspector->SetSortAssignedValues(m_settings.AutoSort());
        break;
    case TqsOptionsEffect::ColorFormat:
    case TqsOptionsEffect::RuleFormat:
        // Either format effect rebuilds the rule flow's options and the insight's colon string and
        // colour options from the settings. The palette is refreshed only for the colour format,
        // and only while it is visible.
        if (m_ruleFlow)
            m_ruleFlow->Options = RuleFlowOptionsFromSettings(m_settings);
        if (m_insight) {
            m_insight->Insight().ColonStr = m_settings.ColonStr();
            m_insight->Insight().ColorOptions = ColorOptionsFromSettings(m_settings);
        }
        if (effect == TqsOptionsEffect::ColorFormat && m_palette && m_palette->isVisible())
            m_palette->Refresh();
        break;
    case TqsOptionsEffect::Histories:
        ForgetHistories();
        break;
    case TqsOptionsEffect::FileTypes:
        if (m_documents)
            m_documents->Settings = DocumentSettingsFromSettings(m_settings);
        // The document settings are replaced as a whole, not merged.
        break;
    case TqsOptionsEffect::Connection:
    case TqsOptionsEffect::Sounds:
        // Both are read afresh for every request and every sound.
        break;
    // Effects handled by the other appliers do nothing here.
    default:
        break;
    }
}

void TfSKEditMain::ForgetHistories()
{
    // Recent files are reloaded only when documents exist.
    if (m_documents)
        LoadRecentFiles();
    // Every TqsRegCombo in the window reloads its history list. The typed text is saved before and
    // put back after, so Reload does not lose the entry in progress.
    for (TqsRegCombo *combo : findChildren<TqsRegCombo *>()) {
        const QString text = combo->currentText();
        combo->Reload();
        combo->setCurrentText(text);
    }
}

} // namespace skelmar
