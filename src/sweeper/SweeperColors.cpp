// Colour rewriting for the Style Sweeper: a colour word of a value is written
// again in the sweeper's notation through the colour unit of the model.
#include "sweeper/Sweeper.h"

#include "model/u_CssColors.h"

namespace skelmar::sweeper {

ColorRewriter MakeColorRewriter(int colorFormat, bool lowerCaseHex, bool lowerCaseNames)
{
    if (colorFormat < cfHex || colorFormat > cfName)
        return {};
    TqsColorOptions options;
    options.colorFormat = colorFormat;
    options.useColorNames = false;
    options.lcaseColorHex = lowerCaseHex;
    options.lcaseColorNames = lowerCaseNames;
    return [colorFormat, options](QStringView word) -> QString {
        const QString text = word.toString();
        // System colour names follow the desktop and are left as they are.
        if (!IsColorValue(text) || IsSystemColorName(text))
            return QString();
        const TColor color = ColorFromText(text);
        QString written;
        if (colorFormat == cfName)
            written = ColorName(color, options.lcaseColorNames);
        else
            written = FormatColor(color, colorFormat, false, options);
        if (written.isEmpty() || written == text)
            return QString();
        return written;
    };
}

} // namespace skelmar::sweeper
