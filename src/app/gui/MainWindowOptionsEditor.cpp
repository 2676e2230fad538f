// What the saved editor pages of the Options dialog change on the open
// editor panes.

#include "app/gui/f_SKEditMain.h"

namespace skelmar {

void TfSKEditMain::ApplyEditorOptions(TqsOptionsEffect)
{
    // Not built yet.
}

} // namespace skelmar
