#pragma once

// Where a preview ruler draws its ticks and numbers: a pure function of the
// units, the scale and the ruler's size, so the widget only paints.

#include <QList>

namespace skelmar {

enum class TqsRulerUnits
{
    Centimeters = 0,
    Inches = 1,
    InchesTenths = 2, // per inch, ten subdivisions
    Pixels = 3,
};

struct TqsRulerTick
{
    int Position = 0; // along the ruler, in logical pixels
    int Length = 0;   // across the ruler, from the edge it grows from
};

struct TqsRulerLabel
{
    int Position = 0;
    int Number = 0;
};

struct TqsRulerInput
{
    TqsRulerUnits Units = TqsRulerUnits::Inches;
    // Pixels per inch along the ruler; 96 at a zoom of 1. Pixels units are
    // scaled by Dpi / 96, so both follow the page's zoom.
    double Dpi = 96;
    int Start = 0;  // offset subtracted from every position
    int Length = 0; // the ruler's length
    int Thickness = 18;
    bool Toward = true; // ticks grow from the edge next to the page
};

struct TqsRulerGeometry
{
    QList<TqsRulerLabel> Labels;
    QList<TqsRulerTick> Ticks;
};

TqsRulerGeometry ComputeRulerGeometry(const TqsRulerInput &input);

// The stored RulerUnit (0 pixels, 1 inches, 2 centimetres) as ruler units, and back.
TqsRulerUnits RulerUnitsFromSetting(int rulerUnit);
int RulerUnitSetting(TqsRulerUnits units);

} // namespace skelmar
