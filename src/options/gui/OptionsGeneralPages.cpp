#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

// Not built yet.
TqsOptionsPage *CreateGeneralPage(int, TqsOptionsContext &, QWidget *)
{
    return nullptr;
}

} // namespace skelmar
