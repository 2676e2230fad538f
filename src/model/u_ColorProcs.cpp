#include "model/u_ColorProcs.h"

#include <algorithm>
#include <cmath>

namespace skelmar {

namespace {

int RoundEven(double x)
{
    return int(std::nearbyint(x));
}

double HueToComponent(double lo, double hi, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return lo + (hi - lo) * 6 * t;
    if (2 * t < 1)
        return hi;
    if (3 * t < 2)
        return lo + (hi - lo) * (2.0 / 3.0 - t) * 6;
    return lo;
}

} // namespace

int ColorDistance(TColor a, TColor b)
{
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

TColor NearestColor(TColor color, const TqsColorArray &colors)
{
    TColor nearest = color;
    int best = 0x1000000;
    for (const TColor candidate : colors) {
        const int distance = ColorDistance(color, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

TColor NearestNamedColor(TColor color)
{
    if (!ColorName(color).isEmpty())
        return color;
    return NearestColor(color, NamedColorValues());
}

TColor NearestSafeColor(TColor color)
{
    if (IsSafeColor(color))
        return color;
    return NearestColor(color, SafeColors());
}

TqsHsl ColorToHSL(TColor color)
{
    const double r = RedOf(color) / 255.0;
    const double g = GreenOf(color) / 255.0;
    const double b = BlueOf(color) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2;
    double h = 0;
    double s = 0;
    if (max != min) {
        const double d = max - min;
        s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
        if (r == max)
            h = (g - b) / d;
        else if (g == max)
            h = 2 + (b - r) / d;
        else
            h = 4 + (r - g) / d;
        h /= 6;
        if (h < 0)
            h += 1;
    }
    return {RoundEven(239 * h), RoundEven(240 * s), RoundEven(240 * l)};
}

TColor HSLToColor(const TqsHsl &hsl)
{
    const double l = hsl.luminance / 240.0;
    const double s = hsl.saturation / 240.0;
    const double h = hsl.hue / 239.0;
    if (s == 0) {
        const int v = RoundEven(l * 255);
        return MakeColor(v, v, v);
    }
    const double hi = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double lo = 2 * l - hi;
    const auto component = [&](double t) {
        return std::clamp(RoundEven(HueToComponent(lo, hi, t) * 255), 0, 255);
    };
    return MakeColor(component(h + 1.0 / 3.0), component(h), component(h - 1.0 / 3.0));
}

int GetHue(TColor color)
{
    return ColorToHSL(color).hue;
}
int GetLuminance(TColor color)
{
    return ColorToHSL(color).luminance;
}

TColor SetHue(TColor color, int hue)
{
    TqsHsl hsl = ColorToHSL(color);
    hsl.hue = hue;
    return HSLToColor(hsl);
}

TColor SetSaturation(TColor color, int saturation)
{
    TqsHsl hsl = ColorToHSL(color);
    hsl.saturation = saturation;
    return HSLToColor(hsl);
}

TColor SetLuminance(TColor color, int luminance)
{
    TqsHsl hsl = ColorToHSL(color);
    hsl.luminance = luminance;
    return HSLToColor(hsl);
}

TColor ToGrey(TColor color)
{
    return HSLToColor({0, 0, ColorToHSL(color).luminance});
}

double Brightness(TColor color)
{
    return 0.299 * RedOf(color) + 0.587 * GreenOf(color) + 0.114 * BlueOf(color);
}

void SortByBrightness(TqsColorArray &colors, bool descending)
{
    // Equal brightness keeps the order, as with an exchange sort of
    // neighbours.
    std::stable_sort(colors.begin(), colors.end(), [descending](TColor a, TColor b) {
        return descending ? Brightness(a) > Brightness(b) : Brightness(a) < Brightness(b);
    });
}

} // namespace skelmar
