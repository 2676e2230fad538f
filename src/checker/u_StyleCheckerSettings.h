#pragma once

// What the front ends copy from the settings into a style-checker run: the
// switches and the report options.

#include "checker/u_StyleCheckerReport.h"
#include "checker/u_StyleCheckerTypes.h"

namespace skelmar {

class Settings;

TqsStyleCheckerOptions CheckerOptionsFromSettings(const Settings &settings);
TqsCheckerReportOptions ReportOptionsFromSettings(const Settings &settings);

} // namespace skelmar
