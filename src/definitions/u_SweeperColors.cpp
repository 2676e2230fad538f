#include "definitions/u_Sweeper.h"

namespace skelmar::sweeper {

ColorRewriter MakeColorRewriter(int colorFormat, bool lowerCaseHex, bool lowerCaseNames)
{
    return {};
}

} // namespace skelmar::sweeper
