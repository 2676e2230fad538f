#pragma once

// The Style Palette's whole-sheet colour operations, text in and text out.
// Each returns true when the text changed; the caller puts the new text into
// the editor as one undo step.

#include "model/u_CssColorExtract.h"

namespace skelmar {

enum class TqsPaletteConversion
{
    Named, // nearest named colour, written by name
    Safe,  // nearest browser-safe colour
    Grey,  // the grey of the same luminance
};

// Lightens (step > 0) or darkens (step < 0) every colour of the sheet in the
// properties the filter (TqsColorPropertyFilter) admits, on the luminance
// scale 0..240. With keepBlackWhite, black and white are left alone and no
// colour is turned into either. Every new value is computed from the sheet
// as it was, so a colour whose result equals another colour of the sheet
// still changes only once.
bool AdjustPaletteLuminance(QString &styleSheet, int step, int propertyFilter, bool keepBlackWhite,
                            const TqsColorOptions &options);

// Converts every colour of every colour property.
bool ConvertPaletteColors(QString &styleSheet, TqsPaletteConversion conversion,
                          const TqsColorOptions &options);

// Replaces one colour by another in the properties the filter admits,
// written in the user's notation; false when the two are the same colour.
bool ReplacePaletteColor(QString &styleSheet, TColor oldColor, TColor newColor, int propertyFilter,
                         const TqsColorOptions &options);

// The palette's "Color" order: by luminance, then by hue.
bool PaletteColorLess(TColor a, TColor b);

// Stepping through a colour's occurrences by clicking its row again: the
// first click on a colour goes to its first occurrence, each further click on
// the same colour to the next, wrapping after the last.
class TqsOccurrenceStepper
{
public:
    // The 0-based occurrence to show for a click on `color` with `count`
    // occurrences; -1 when it has none.
    int Click(TColor color, int count);
    void Reset() { m_hasColor = false; }

private:
    bool m_hasColor = false;
    TColor m_color = 0;
    int m_clicks = 0;
};

} // namespace skelmar

namespace skelmar {

// Where an occurrence sits in the sheet: the value of the declaration with
// that property and value in the rule whose "{" is at rulePos (1-based), or
// the whole rule when the declaration is not found. start is 1-based.
struct TqsTextSpan
{
    int start = 0;
    int length = 0;
};
TqsTextSpan OccurrenceSpan(const QString &styleSheet, int rulePos, const QString &property,
                           const QString &value);

} // namespace skelmar
