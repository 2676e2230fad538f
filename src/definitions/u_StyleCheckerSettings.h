#pragma once

// What the front ends copy from the settings store into a style-checker run:
// the switches and the report options.

#include "definitions/u_StyleCheckerReport.h"
#include "definitions/u_StyleCheckerTypes.h"

namespace skelmar {

TqsStyleCheckerOptions CheckerOptionsFromSettings();
TqsCheckerReportOptions ReportOptionsFromSettings();

} // namespace skelmar
