#include "checker/u_StyleCheckerSettings.h"

#include "settings/Settings.h"

namespace skelmar {

TqsStyleCheckerOptions CheckerOptionsFromSettings(const Settings &settings)
{
    TqsStyleCheckerOptions options;
    options.ShowErrors = settings.ShowErrors();
    options.ShowWarnings = settings.ShowWarnings();
    options.ShowHints = settings.ShowHints();
    options.ShowBrowserTips = settings.ShowBrowserTips();
    options.CheckLocalURLs = settings.CheckLocalURLs();
    options.CheckRemoteURLs = settings.CheckRemoteURLs();
    options.AllowDuplicateSelectors = settings.AllowDupSelectors();
    options.ShowUnsupportedSelectors = settings.UnsupportedSelectors();
    options.ShowUnsupportedPseudo = settings.UnsupportedPseudo();
    options.WarnUnsafeColors = settings.UnsafeColors();
    options.SuppressDuplicateMessages = settings.SuppressDupMsg();
    options.ShowHtmlWarning = settings.ShowHtmlWarning();
    options.ShowNoErrors = true; // always, before each run
    return options;
}

TqsCheckerReportOptions ReportOptionsFromSettings(const Settings &settings)
{
    TqsCheckerReportOptions options;
    options.ExportCssFile = settings.StyleCheckExportCssFile();
    options.XhtmlCompliant = settings.XhtmlCompliant();
    return options;
}

} // namespace skelmar
