/*
 * Converts between stored editor settings and what the editor pages show. The colour-coding
 * helpers all pass through TqsStyleMemoParser, so stored texts are compared in the form the parser
 * writes them back. PutAutoReplaceItem changes the caller's list in place and returns the row to
 * select.
 */
#include "options/OptionsEditorConverters.h"

#include <algorithm>

namespace skelmar {

QString FontSampleCaption(const QString &fontName, int pointSize)
{
    // The caption starts with a blank: "Arial" at 9 gives " Arial 9pt".
    return QStringLiteral(" %1 %2pt").arg(fontName).arg(pointSize);
}

TqsStyleMemoParser ColorCodingFromStored(const QString &stored)
{
    TqsStyleMemoParser parser;
    parser.SetSchemeText(stored);
    return parser;
}

QString StoredColorCoding(const TqsStyleMemoParser &parser)
{
    const QString text = parser.GetSchemeText();
    // The reference is a parser built with no stored text; matching it stores an empty string.
    return text == TqsStyleMemoParser().GetSchemeText() ? QString() : text;
}

int PredefinedSchemeIndex(const TqsStyleMemoParser &parser)
{
    const QString text = parser.GetSchemeText();
    const auto &schemes = PredefinedColorSchemes();
    for (size_t i = 0; i < schemes.size(); ++i) {
        // Compared as written back, so spacing or order in a stored text
        // does not hide a match.
        if (ColorCodingFromStored(schemes[i].Scheme).GetSchemeText() == text)
            return int(i);
    }
    return -1;
}

bool IsDarkColor(int red, int green, int blue)
{
    // Worked example: (200, 40, 40) gives 200 + 40 = 240 < 255, which is dark. Pure red (255, 0,
    // 0) gives exactly 255, which is not dark.
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    // (largest + smallest) / 2 < 255 / 2, kept in whole numbers.
    return largest + smallest < 255;
}

int PutAutoReplaceItem(QList<TqsAutoReplaceItem> &items, const TqsAutoReplaceItem &item, int editedRow)
{
    const auto same = std::find_if(items.begin(), items.end(), [&](const TqsAutoReplaceItem &existing) {
        return existing.abbreviation == item.abbreviation;
    });
    // When no row matches, this equals items.size(); it is only used when a row does match.
    int row = int(same - items.begin());
    if (same != items.end()) {
        same->replacement = item.replacement;
        // For example, with rows A, B, C, editing row 0 into C's abbreviation updates C's
        // replacement and removes row 0. The function then returns 1, because C has moved up one
        // place.
        if (editedRow >= 0 && editedRow < items.size() && editedRow != row) {
            items.removeAt(editedRow);
            if (editedRow < row)
                --row;
        }
        return row;
    }
    if (editedRow >= 0 && editedRow < items.size()) {
        // With no clash, the edited row is overwritten whole, so its abbreviation may change too.
        items[editedRow] = item;
        return editedRow;
    }
    items.append(item);
    return int(items.size()) - 1;
}

} // namespace skelmar
