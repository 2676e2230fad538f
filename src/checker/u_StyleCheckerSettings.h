#pragma once

// What the front ends copy from the settings store into a style-checker run:
// the switches and the report options.

#include "checker/u_StyleCheckerReport.h"
#include "checker/u_StyleCheckerTypes.h"

namespace skelmar {

TqsStyleCheckerOptions CheckerOptionsFromSettings();
TqsCheckerReportOptions ReportOptionsFromSettings();

} // namespace skelmar
