#include "editor/EditorOffsets.h"

#include <algorithm>

namespace skelmar {

int TextPosToOffset(const QString &text, int position)
{
    const qsizetype before = std::clamp<qsizetype>(position - 1, 0, text.size());
    const qsizetype crs = QStringView(text).first(before).count(u'\r');
    return int(position - 1 - crs);
}

int OffsetToTextPos(const QString &text, int offset)
{
    // Walk the text; every CR before the offset's character adds one unit.
    qsizetype units = 0;
    int seen = 0;
    while (units < text.size() && seen < offset) {
        if (text.at(units) != u'\r')
            ++seen;
        ++units;
    }
    // An offset that lands on a CR LF's LF belongs before the CR.
    while (units < text.size() && text.at(units) == u'\r' && seen == offset && units > 0 &&
           text.at(units - 1) == u'\r')
        ++units;
    return int(units + 1);
}

} // namespace skelmar
