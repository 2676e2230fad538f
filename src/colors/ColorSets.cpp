/*
 * Builds the picker's colour sets as lists of named colours, from static tables or generated
 * values, and orders them for the grid; captions and box sizes are indexed by drop-down position,
 * which equals the TqsCssColorListType value of each of the six sets.
 */
#include "colors/ColorSets.h"

#include "colors/ColorsTexts.h"
#include "model/u_ColorProcs.h"

#include <algorithm>

namespace skelmar {

namespace {

constexpr QStringView kCaptions[kColorSetCount] = {
    texts::sColorSetStandard, texts::sColorSetNamed, texts::sColorSetSafe,
    texts::sColorSetSystem,   texts::sColorSetGray,  texts::sColorSetReallySafe,
};

// Index 3, the system set, is {0, 0}, which keeps the grid's current box size.
constexpr TqsBoxSize kBoxSizes[kColorSetCount] = {{28, 26}, {16, 16}, {13, 12}, {0, 0}, {13, 10}, {28, 26}};

constexpr std::uint32_t kReallySafe[] = {0xFFFFFF, 0x66FFFF, 0x33FFFF, 0x00FFFF, 0x66FFCC, 0xFFFF66,
                                         0x33FF66, 0x00FF66, 0xFFFF33, 0xCCFF33, 0x66FF33, 0x335533,
                                         0xFFFF00, 0xCCFF00, 0x66FF00, 0x00FF00, 0xFF00FF, 0x3300FF,
                                         0x0000FF, 0xFF0000, 0x330000, 0x000000};

template <typename Table> TqsNamedColorArray FromTable(const Table &table)
{
    TqsNamedColorArray entries;
    for (const TqsColorRec &rec : table)
        entries.append({rec.Name.toString(), rec.Color});
    return entries;
}

TqsNamedColor Named(TColor color)
{
    return {ColorName(color), color};
}

} // namespace

QStringView ColorSetCaption(int index)
{
    return kCaptions[ClampColorSetIndex(index)];
}

int ClampColorSetIndex(int index)
{
    // A stored 7 or -1 both become 0, so the caption and size arrays are never read out of range.
    return index < 0 || index >= kColorSetCount ? 0 : index;
}

TqsBoxSize ColorSetBoxSize(int index)
{
    return kBoxSizes[ClampColorSetIndex(index)];
}

TqsNamedColorArray ColorSetEntries(TqsCssColorListType type)
{
    TqsNamedColorArray entries;
    switch (type) {
    case qsclStandardColors:
        return FromTable(kStandardColors);
    case qsclNamedColors:
        return FromTable(kNamedColors);
    case qsclSystemColors:
        return FromTable(kSystemColors);
    case qsclSafetyColors:
        for (const TColor color : SafeColors())
            entries.append(Named(color));
        break;
    case qsclGrayScale:
        // The grey set has 256 entries, one for each equal red, green and blue level from 0 to
        // 255.
        for (int i = 0; i < 256; ++i)
            entries.append(Named(MakeColor(i, i, i)));
        break;
    case qsclReallySafeColors:
        for (const std::uint32_t rrggbb : kReallySafe)
            entries.append(Named(RgbHex(rrggbb)));
        break;
    // The custom set comes back empty here; its entries are supplied by the owner.
    case qsclCustomColors:
        break;
    }
    return entries;
}

TqsNamedColorArray ChooserOrder(TqsCssColorListType type, TqsNamedColorArray entries)
{
    if (type == qsclSystemColors || type == qsclCustomColors)
        return entries;
    // stable_sort keeps table order among colours of equal brightness, which plain sort would not
    // promise.
    std::stable_sort(entries.begin(), entries.end(), [](const TqsNamedColor &a, const TqsNamedColor &b) {
        return Brightness(a.Color) < Brightness(b.Color);
    });
    return entries;
}

QString HexRgb(TColor color)
{
    // Each component is padded to two lowercase hex digits and the whole text raised, so red 10,
    // green 255, blue 0 gives "#0AFF00".
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(color), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(color), 2, 16, QLatin1Char('0'))
        .toUpper();
}

int TypeAheadMatch(const QStringList &names, const QString &prefix)
{
    // Without this test an empty prefix would match the first name, since every string starts with
    // an empty one.
    if (prefix.isEmpty())
        return -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).startsWith(prefix, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

} // namespace skelmar
