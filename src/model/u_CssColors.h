#pragma once

// Colour tests, parsing and writing in the user's notation, the name tables,
// the browser-safe palette and colour properties.

#include "model/CssColorTables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

using TqsColorArray = QList<TColor>;

// Colour notations (values of the setting ColorFormat and of ColorFormatOf).
enum TqsColorFormat : int
{
    cfUnchanged = 0,  // as a setting: means hexadecimal
    cfHex = 1,        // #RRGGBB
    cfRgb = 2,        // rgb(r, g, b)
    cfRgbPercent = 3, // rgb(r%, g%, b%)
    cfName = 4,       // a colour name when there is one
    cfNoColor = 5,    // not a colour (ColorFormatOf only; as a setting, hexadecimal)
};

// How the program writes colours until the user says otherwise. The settings
// ColorFormat, UseColorNames, LCaseColorNames and LCaseColorHex take these as
// their defaults (the settings table names them), so a run without settings
// and a fresh installation write alike.
inline constexpr int kDefaultColorFormat = cfHex;
inline constexpr bool kDefaultUseColorNames = true;
inline constexpr bool kDefaultLCaseColorNames = false;
inline constexpr bool kDefaultLCaseColorHex = false;

// The user's colour settings; the front ends fill it from ColorFormat,
// UseColorNames, LCaseColorNames and LCaseColorHex.
struct TqsColorOptions
{
    int colorFormat = kDefaultColorFormat;
    bool useColorNames = kDefaultUseColorNames;
    bool lcaseColorNames = kDefaultLCaseColorNames;
    bool lcaseColorHex = kDefaultLCaseColorHex;
};

// Where system colours get their current RGB value: the core knows the
// classic values; the GUI answers from its palette.
class ISystemColors
{
public:
    virtual ~ISystemColors() = default;
    virtual TColor SystemColorRgb(int index) const = 0;
};

class ClassicSystemColors : public ISystemColors
{
public:
    TColor SystemColorRgb(int index) const override;
};

// Installs the provider used from now on (not owned; null restores the
// classic values). Called once by a front end at start-up.
void SetSystemColors(const ISystemColors *provider);

inline bool IsSystemColor(TColor color)
{
    return (color & kSystemColorFlag) != 0;
}
// The RGB value of a colour, a system colour through the provider.
TColor ColorToRgb(TColor color);
inline int RedOf(TColor c)
{
    return int(ColorToRgb(c) & 0xFF);
}
inline int GreenOf(TColor c)
{
    return int((ColorToRgb(c) >> 8) & 0xFF);
}
inline int BlueOf(TColor c)
{
    return int((ColorToRgb(c) >> 16) & 0xFF);
}
inline TColor MakeColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

bool IsHexColor(const QString &text);
bool IsRgbColor(const QString &text);
bool IsStandardColorName(const QString &text);
bool IsColorName(const QString &text);
bool IsSystemColorName(const QString &text);
bool IsColorValue(const QString &text);
int ColorFormatOf(const QString &text);

// 0 (black) when the text is no colour.
TColor ColorFromText(const QString &text);
QString ColorToText(TColor color, const TqsColorOptions &options = {});
QString FormatColor(TColor color, int notation, bool useStandardNames, const TqsColorOptions &options = {});
// The colour's name from the named table ("Cyan" for #00FFFF, "Fuchsia" for
// #FF00FF), or empty.
QString ColorName(TColor color, bool lowerCase = false);
QString StandardColorName(TColor color, bool lowerCase = false);

bool IsSafeColor(TColor color);
// The 216 browser-safe colours in palette order.
const TqsColorArray &SafeColors();
const TqsColorArray &NamedColorValues();

bool IsColorProperty(const QString &property);
// Reads the colour properties from a file (one a line; blank lines and lines
// starting with an apostrophe skipped); false, keeping the built-in list,
// when the file does not exist.
bool LoadColorProperties(const QString &path);
// Forgets loaded colour properties: the built-in list applies again.
void RebuildColorTables();

} // namespace skelmar
