#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

// Not built yet.
TqsOptionsPage *CreateEditorPage(int, TqsOptionsContext &, QWidget *)
{
    return nullptr;
}

} // namespace skelmar
