/*
 * Implements the layout name rules, and the conversions between sizes and percentages of a
 * dimension.
 */
#include "layouts/LayoutNames.h"

#include <cmath>

namespace skelmar {

namespace {

// File names are limited to 255 bytes; the extension takes four of them.
constexpr qsizetype kMaxNameBytes = 255 - 4;

} // namespace

bool SameLayoutName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsProtectedLayout(QStringView name)
{
    return SameLayoutName(name.trimmed(), kDefaultLayout);
}

bool IsValidLayoutName(QStringView name)
{
    // The limit counts UTF-8 bytes, so 126 two-byte characters (252 bytes) exceed the 251 allowed.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > kMaxNameBytes)
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

int LayoutPercent(int value, int dimension)
{
    if (dimension == 0 || value >= dimension)
        return 100;
    // Value 300 of dimension 800 is 37.5, which rounds to 38.
    return int(std::lround(double(value) / double(dimension) * 100.0));
}

int FromLayoutPercent(int percent, int dimension)
{
    // FromLayoutPercent(38, 800) gives 304, so a round trip can shift a size by a few pixels.
    return int(std::lround(double(percent) * double(dimension) / 100.0));
}

} // namespace skelmar
