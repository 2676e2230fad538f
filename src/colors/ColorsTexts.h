/*
 * Holds the fixed English texts of the colour picker and the Style Palette as compile-time
 * QStringView constants over static UTF-16 literals, so other code can keep views of them in
 * constexpr tables without copying.
 */
#pragma once

// The texts of the colour picker and the Style Palette.

#include <QStringView>

namespace skelmar::texts {

// The colour picker.
inline constexpr QStringView sColorPickerCaption = u"Color Picker";
// The six set captions are read by ColorSets.cpp through kCaptions in this order, which is the
// drop-down order and the TqsCssColorListType order from standard to really safe.
inline constexpr QStringView sColorSetStandard = u"W3C 16-color palette";
inline constexpr QStringView sColorSetNamed = u"Named colors";
inline constexpr QStringView sColorSetSafe = u"Browser-safe palette";
inline constexpr QStringView sColorSetSystem = u"System colors";
inline constexpr QStringView sColorSetGray = u"Grayscale";
// The escaped quotes put literal double quotes around the word in the caption.
inline constexpr QStringView sColorSetReallySafe = u"\"Reallysafe\" palette";
inline constexpr QStringView sShowColorsAsList = u"Show colors as list";
inline constexpr QStringView sSystemColorDialog = u"Windows color dialog";
inline constexpr QStringView sEyeDropperHint = u"Click and drag";
// In Qt labels the ampersand marks the following letter as the keyboard mnemonic and is not itself
// shown.
inline constexpr QStringView sRedField = u"&Red:";
inline constexpr QStringView sGreenField = u"&Green:";
inline constexpr QStringView sBlueField = u"&Blue:";
inline constexpr QStringView sHueField = u"&Hue:";
inline constexpr QStringView sSatField = u"&Sat:";
inline constexpr QStringView sLumField = u"&Lum:";
// The range matches kHslFieldMax, the largest value HslFieldValue lets the hue, saturation and
// luminance fields hold.
inline constexpr QStringView sHslFieldHint = u"(0-240)";
inline constexpr QStringView sLuminanceHint = u"Luminance";
inline constexpr QStringView sSelectedColor = u"Selected Color:";
inline constexpr QStringView sNearestSafe = u"Nearest Safe:";
inline constexpr QStringView sCustomColorsLabel = u"Custom Colors:";
inline constexpr QStringView sCustomColorsHint = u"Custom colors";
inline constexpr QStringView sAddCustomColor = u"Add selected color to custom colors";
inline constexpr QStringView sRemoveCustomColor = u"Remove custom color";
inline constexpr QStringView sCreateCustomColors = u"Create custom colors from current style sheet";
inline constexpr QStringView sAddToCustomColors = u"Add to &Custom Colors";
inline constexpr QStringView sOK = u"OK";
inline constexpr QStringView sCancel = u"Cancel";
// %1: the most custom colours there may be.
inline constexpr QStringView sTooManyCustomColors = u"A maximum of %1 custom colors may be added.";
// CreateFromStyleSheet clears every stored custom colour before filling the list from the sheet,
// which is what this question warns about.
inline constexpr QStringView sReplaceCustomColors =
    u"This action will remove ALL existing custom colors.  Continue?";

// The Style Palette.
inline constexpr QStringView sPaletteColorColumn = u"Color";
inline constexpr QStringView sPaletteCountColumn = u"Count";
inline constexpr QStringView sPaletteConvert = u"Convert...";
inline constexpr QStringView sPaletteDarken = u"Darken...";
inline constexpr QStringView sPaletteLighten = u"Lighten...";
inline constexpr QStringView sPaletteReplace = u"Replace selected color...";
// The three conversion entries correspond to the Named, Safe and Grey members of
// TqsPaletteConversion.
inline constexpr QStringView sConvertNamed = u"Convert all to nearest named color";
inline constexpr QStringView sConvertSafe = u"Convert all to nearest browser-safe color";
inline constexpr QStringView sConvertGray = u"Convert all to grayscale";
// Each Darken and Lighten entry names a scope, all, foreground, background or border, which
// AdjustPaletteLuminance restricts through its property filter.
inline constexpr QStringView sDarkenAll = u"Darken all colors";
inline constexpr QStringView sDarkenForeground = u"Darken all foreground colors";
inline constexpr QStringView sDarkenBackground = u"Darken all background colors";
inline constexpr QStringView sDarkenBorder = u"Darken all border colors";
inline constexpr QStringView sLightenAll = u"Lighten all colors";
inline constexpr QStringView sLightenForeground = u"Lighten all foreground colors";
inline constexpr QStringView sLightenBackground = u"Lighten all background colors";
inline constexpr QStringView sLightenBorder = u"Lighten all border colors";
// With this option AdjustPaletteLuminance skips exact black and white and any colour that would
// become one of them.
inline constexpr QStringView sKeepBlackWhite = u"Don't adjust black and white";
// The replace entries differ only in which properties the replacement reaches, as
// ReplacePaletteColor's property filter does.
inline constexpr QStringView sReplaceAll = u"Replace in all properties...";
inline constexpr QStringView sReplaceForeground = u"Replace only in foreground properties...";
inline constexpr QStringView sReplaceBackground = u"Replace only in background properties...";
inline constexpr QStringView sReplaceBorder = u"Replace only in border properties...";
inline constexpr QStringView sExpandAll = u"&Expand All";
inline constexpr QStringView sCollapseAll = u"&Collapse All";

} // namespace skelmar::texts
