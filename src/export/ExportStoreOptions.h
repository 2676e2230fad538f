#pragma once

// What the front ends read from the settings for an export, so the export
// itself never reads them.

#include "export/Export.h"

namespace skelmar {

class Settings;

// ExportCheckSelectors, ExportCheckProperties, ExportCheckValues, ExportCommentErrs, ColonStr.
ExportOptions ExportOptionsFromSettings(const Settings &settings);

} // namespace skelmar
