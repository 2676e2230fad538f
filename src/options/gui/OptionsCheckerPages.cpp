#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

// Not built yet.
TqsOptionsPage *CreateCheckerPage(int, TqsOptionsContext &, QWidget *)
{
    return nullptr;
}

} // namespace skelmar
