#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

// Not built yet.
TqsOptionsPage *CreatePreviewPage(int, TqsOptionsContext &, QWidget *)
{
    return nullptr;
}

} // namespace skelmar
