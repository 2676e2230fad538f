#include "checker/u_StyleCheckerSettings.h"

#include "settings/u_SKSettings.h"

namespace skelmar {

TqsStyleCheckerOptions CheckerOptionsFromSettings()
{
    TqsStyleCheckerOptions options;
    options.ShowErrors = GetSettingBool(setting::ShowErrors);
    options.ShowWarnings = GetSettingBool(setting::ShowWarnings);
    options.ShowHints = GetSettingBool(setting::ShowHints);
    options.ShowBrowserTips = GetSettingBool(setting::ShowBrowserTips);
    options.CheckLocalURLs = GetSettingBool(setting::CheckLocalURLs);
    options.CheckRemoteURLs = GetSettingBool(setting::CheckRemoteURLs);
    options.AllowDuplicateSelectors = GetSettingBool(setting::AllowDupSelectors);
    options.ShowUnsupportedSelectors = GetSettingBool(setting::UnsupportedSelectors);
    options.ShowUnsupportedPseudo = GetSettingBool(setting::UnsupportedPseudo);
    options.WarnUnsafeColors = GetSettingBool(setting::UnsafeColors);
    options.SuppressDuplicateMessages = GetSettingBool(setting::SuppressDupMsg);
    options.ShowHtmlWarning = GetSettingBool(setting::ShowHtmlWarning);
    options.ShowNoErrors = true; // always, before each run
    return options;
}

TqsCheckerReportOptions ReportOptionsFromSettings()
{
    TqsCheckerReportOptions options;
    options.ExportCssFile = GetSettingString(setting::StyleCheckExportCssFile);
    options.XhtmlCompliant = GetSettingBool(setting::XhtmlCompliant);
    return options;
}

} // namespace skelmar
