#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

// Not built yet.
TqsOptionsPage *CreateSoundsPage(int, TqsOptionsContext &, QWidget *)
{
    return nullptr;
}

} // namespace skelmar
