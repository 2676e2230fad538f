/*
 * Computes where a preview ruler puts its numbered major marks and the ticks between them from its
 * units, scale, offset and size; the majors are found first, then each interval between
 * neighbouring majors is cut into equal tick parts.
 */
#include "preview/RulerGeometry.h"

#include <cmath>

namespace skelmar {

namespace {

// Bounds how many major marks are kept when positions grow slowly.
constexpr int kMaxMajors = 1000;

// Pixel offset of major n: centimetres at Dpi 96 give round(96 / 2.54) = 38 for n = 1; pixels
// units scale by Dpi / 96, so n = 50 at Dpi 192 lands at 100.
double MajorPosition(const TqsRulerInput &in, int n)
{
    switch (in.Units) {
    case TqsRulerUnits::Centimeters:
        return std::round(n * in.Dpi / 2.54);
    case TqsRulerUnits::Inches:
    case TqsRulerUnits::InchesTenths:
        return n * in.Dpi;
    case TqsRulerUnits::Pixels:
        break;
    }
    return std::round(n * in.Dpi / 96.0);
}

// With Thickness 18, Inches ticks are 9 at the inch, 6 at the half (k = 8 of 16), 4 at quarters
// and 3 elsewhere; other units split in ten, giving 16, 9 and 6 when Toward.
int TickLength(const TqsRulerInput &in, int k)
{
    const int t = in.Thickness;
    if (in.Units == TqsRulerUnits::Inches) {
        if (k == 0)
            return t / 2;
        if (k == 4 || k == 12)
            return t / 4;
        if (k == 8)
            return t / 4 + 2;
        return t / 6;
    }
    if (k == 0)
        return in.Toward ? t - 2 : t / 2;
    if (k == 5)
        return in.Toward ? t / 2 : t / 4;
    return in.Toward ? t / 3 : t / 6;
}

} // namespace

TqsRulerGeometry ComputeRulerGeometry(const TqsRulerInput &in)
{
    TqsRulerGeometry g;
    if (in.Dpi <= 0 || in.Length <= 0)
        return g;
    const int step = in.Units == TqsRulerUnits::Pixels ? 50 : 1;
    QList<int> majors;
    for (int n = 0; majors.size() < kMaxMajors; n += step) {
        const int pos = int(MajorPosition(in, n)) - in.Start;
        // Keeps a major up to one inch before the start, so ticks still fill the interval the
        // ruler opens in.
        if (pos >= -in.Dpi) {
            majors.append(pos);
            if (pos <= in.Length)
                g.Labels.append({pos, n});
        }
        // One more major closes the last interval.
        if (pos > in.Length)
            break;
    }
    const int parts = in.Units == TqsRulerUnits::Inches ? 16 : 10;
    for (qsizetype i = 0; i + 1 < majors.size(); ++i) {
        const int from = majors.at(i);
        const int span = majors.at(i + 1) - from;
        for (int k = 0; k < parts; ++k)
            g.Ticks.append({from + span * k / parts - 1, TickLength(in, k)});
    }
    return g;
}

TqsRulerUnits RulerUnitsFromSetting(int rulerUnit)
{
    switch (rulerUnit) {
    case 1:
        return TqsRulerUnits::Inches;
    case 2:
        return TqsRulerUnits::Centimeters;
    default:
        return TqsRulerUnits::Pixels;
    }
}

int RulerUnitSetting(TqsRulerUnits units)
{
    switch (units) {
    case TqsRulerUnits::Inches:
    case TqsRulerUnits::InchesTenths:
        return 1;
    case TqsRulerUnits::Centimeters:
        return 2;
    case TqsRulerUnits::Pixels:
        break;
    }
    return 0;
}

} // namespace skelmar
