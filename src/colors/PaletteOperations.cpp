/*
 * Computes colour changes over a style sheet's extracted colours and hands them to the replacement
 * routines in one call, so each new value comes from the sheet as it was; also orders palette
 * rows, steps through a colour's occurrences and locates an occurrence's text span.
 */
#include "colors/PaletteOperations.h"

#include "model/u_ColorProcs.h"

#include <algorithm>

namespace skelmar {

namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;

bool IsBlackOrWhite(TColor color)
{
    // Only the exact values 0x000000 and 0xFFFFFF count; near-black and near-white colours are
    // adjusted.
    return color == kBlack || color == kWhite;
}

TqsColorArray SheetColors(const QString &styleSheet)
{
    TqsColorArray colors;
    ExtractColorList(styleSheet, colors);
    return colors;
}

} // namespace

bool AdjustPaletteLuminance(QString &styleSheet, int step, int propertyFilter, bool keepBlackWhite,
                            const TqsColorOptions &options)
{
    TqsColorChangeArray changes;
    for (const TColor color : SheetColors(styleSheet)) {
        if (keepBlackWhite && IsBlackOrWhite(color))
            continue;
        // The luminance is clamped to the 0..240 scale: 230 lightened by 20 gives 240, not 250.
        const int luminance = std::clamp(GetLuminance(color) + step, 0, 240);
        const TColor adjusted = SetLuminance(color, luminance);
        // A colour pushed to the end of the scale may come out as black or white, and is then left
        // unchanged.
        if (keepBlackWhite && IsBlackOrWhite(adjusted))
            continue;
        if (adjusted != color)
            changes.append({color, adjusted});
    }
    return ReplaceColors(styleSheet, changes, false, propertyFilter, options);
}

bool ConvertPaletteColors(QString &styleSheet, TqsPaletteConversion conversion,
                          const TqsColorOptions &options)
{
    TqsColorChangeArray changes;
    for (const TColor color : SheetColors(styleSheet)) {
        TColor target = color;
        switch (conversion) {
        case TqsPaletteConversion::Named:
            target = NearestNamedColor(color);
            break;
        case TqsPaletteConversion::Safe:
            target = NearestSafeColor(color);
            break;
        case TqsPaletteConversion::Grey:
            target = ToGrey(color);
            break;
        }
        if (target != color)
            changes.append({color, target});
    }
    return ReplaceColors(styleSheet, changes, conversion == TqsPaletteConversion::Named, cpfAll, options);
}

bool ReplacePaletteColor(QString &styleSheet, TColor oldColor, TColor newColor, int propertyFilter,
                         const TqsColorOptions &options)
{
    if (oldColor == newColor)
        return false;
    return ReplaceColor(styleSheet, newColor, oldColor, false, propertyFilter, options);
}

bool PaletteColorLess(TColor a, TColor b)
{
    const TqsHsl ha = ColorToHSL(a);
    const TqsHsl hb = ColorToHSL(b);
    if (ha.luminance != hb.luminance)
        return ha.luminance < hb.luminance;
    // Colours of equal luminance and hue compare equal, whatever their saturation.
    return ha.hue < hb.hue;
}

int TqsOccurrenceStepper::Click(TColor color, int count)
{
    if (count <= 0) {
        Reset();
        return -1;
    }
    // A click on a new colour starts its count over: with count 3 the same colour's clicks give 0,
    // 1, 2, then 0 again.
    if (!m_hasColor || m_color != color) {
        m_hasColor = true;
        m_color = color;
        m_clicks = 0;
    }
    return m_clicks++ % count;
}

} // namespace skelmar

namespace skelmar {

TqsTextSpan OccurrenceSpan(const QString &styleSheet, int rulePos, const QString &property,
                           const QString &value)
{
    // rulePos is 1-based, so open is the 0-based index of the rule's "{"; without a closing "}"
    // the rule runs to the sheet's last character.
    const qsizetype open = std::clamp<qsizetype>(rulePos - 1, 0, styleSheet.size());
    qsizetype close = styleSheet.indexOf(u'}', open + 1);
    if (close < 0)
        close = styleSheet.size() - 1;
    const TqsTextSpan wholeRule{int(open) + 1, int(close - open) + 1};
    qsizetype at = open;
    while (!property.isEmpty()) {
        at = styleSheet.indexOf(property, at + 1, Qt::CaseInsensitive);
        if (at < 0 || at >= close)
            break;
        // The property must follow whitespace, "{" or ";", so a search for "color" skips the one
        // inside "background-color".
        const QChar before = styleSheet.at(at - 1);
        if (!(before.isSpace() || before == u'{' || before == u';'))
            continue;
        qsizetype colon = at + property.size();
        while (colon < close && styleSheet.at(colon).isSpace())
            ++colon;
        if (colon >= close || styleSheet.at(colon) != u':')
            continue;
        // For "p{color:red}" with rulePos 2, the value "red" is found at index 8 and the span is
        // {9, 3}; this search is case-sensitive, unlike the property search.
        const qsizetype found = styleSheet.indexOf(value, colon + 1);
        if (found < 0 || found + value.size() > close)
            continue;
        return {int(found) + 1, int(value.size())};
    }
    return wholeRule;
}

} // namespace skelmar
