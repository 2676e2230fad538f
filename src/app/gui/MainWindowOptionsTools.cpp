// What the saved checker, preview and property-help pages of the Options
// dialog change on the open tools.

#include "app/gui/f_SKEditMain.h"

namespace skelmar {

void TfSKEditMain::ApplyToolOptions(TqsOptionsEffect)
{
    // Not built yet.
}

} // namespace skelmar
