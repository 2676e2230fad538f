// What the saved checker, preview and property-help pages of the Options
// dialog change on the open tools.

#include "app/gui/f_SKEditMain.h"

#include "app/gui/RuleSelectionFlow.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleChecker.h"
#include "definitions/DefinitionListStore.h"
#include "definitions/StyleDefCatalogue.h"
#include "help/PropertySupport.h"
#include "help/gui/HelpViewer.h"
#include "help/gui/qsPropertyHelp.h"
#include "inspector/gui/qsStyleInspector.h"
#include "preview/gui/PreviewController.h"
#include "preview/gui/qsPreviewPanel.h"
#include "settings/Settings.h"

namespace skelmar {

void TfSKEditMain::ApplyToolOptions(TqsOptionsEffect effect)
{
    switch (effect) {
    case TqsOptionsEffect::CheckerDefinitions: {
        // The checker reads its list again before each run; taking it now
        // keeps the open checker true to the settings in between.
        QStringList paths;
        TqsRegDefinitionListStore store;
        if (m_checker && m_catalogue && m_catalogue->LoadCheckDefinitions(store, paths))
            m_checker->SetDefinitions(paths);
        // The same page switches validation while typing.
        if (m_inspector)
            m_inspector->AutoValidate = m_settings.AutoValidate();
        if (m_ruleFlow)
            m_ruleFlow->Options.AutoValidate = m_settings.AutoValidate();
        break;
    }
    case TqsOptionsEffect::CheckerHelpPane:
        if (m_checkerPanel)
            m_checkerPanel->SetShowHelp(m_settings.ShowStyleCheckerHelp());
        break;
    case TqsOptionsEffect::PropertyHelp:
        if (m_helpViewer)
            m_helpViewer->LoadHelpMap();
        if (m_propertyHelp) {
            m_propertyHelp->SetMultiRow(m_settings.PropHelpMultiRow());
            m_propertyHelp->SetShowSupportedOnly(m_settings.PropHelpSupOnly());
            m_propertyHelp->SetShownColumns(ReadShownColumns());
            m_propertyHelp->setVisible(m_settings.ShowPropertyHelp());
        }
        break;
    case TqsOptionsEffect::PreviewFiles:
        if (m_ruleFlow)
            m_ruleFlow->Options.AutoUpdatePreview = m_settings.AutoUpdatePreview();
        if (m_preview)
            m_preview->ReloadFromOptions();
        break;
    case TqsOptionsEffect::QuickPreview:
        if (m_preview)
            m_preview->ApplyQuickPreview();
        break;
    default:
        break;
    }
}

} // namespace skelmar
