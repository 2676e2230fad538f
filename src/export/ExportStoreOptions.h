#pragma once

// What the front ends read from the settings store for an export, so the
// export itself never reads the store.

#include "export/Export.h"

namespace skelmar {

// ExportCheckSelectors, ExportCheckProperties, ExportCheckValues, ExportCommentErrs, ColonStr.
ExportOptions ExportOptionsFromStore();

} // namespace skelmar
