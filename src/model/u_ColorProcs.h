#pragma once

// Colour arithmetic: distances and nearest colours, hue/saturation/luminance
// on a 0..240 scale (hue 0..239), brightness.

#include "model/u_CssColors.h"

namespace skelmar {

int ColorDistance(TColor a, TColor b);
// The nearest entry (the first on a tie); the colour itself for an empty array.
TColor NearestColor(TColor color, const TqsColorArray &colors);
TColor NearestNamedColor(TColor color);
TColor NearestSafeColor(TColor color);

struct TqsHsl
{
    int hue = 0;        // 0..239
    int saturation = 0; // 0..240
    int luminance = 0;  // 0..240
    bool operator==(const TqsHsl &) const = default;
};

TqsHsl ColorToHSL(TColor color);
TColor HSLToColor(const TqsHsl &hsl);
int GetHue(TColor color);
int GetLuminance(TColor color);
TColor SetHue(TColor color, int hue);
TColor SetSaturation(TColor color, int saturation);
TColor SetLuminance(TColor color, int luminance);
TColor ToGrey(TColor color);

double Brightness(TColor color);
void SortByBrightness(TqsColorArray &colors, bool descending);

} // namespace skelmar
