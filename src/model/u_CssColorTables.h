#pragma once

// The colour name tables and the browser-safe palette (data only).

#include <QStringView>

#include <cstdint>

namespace skelmar {

using TColor = std::uint32_t; // 0x00BBGGRR, or kSystemColorFlag + index

inline constexpr TColor kSystemColorFlag = 0x80000000u;

// A colour written as #RRGGBB in the tables below.
constexpr TColor RgbHex(std::uint32_t rrggbb)
{
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

struct TqsColorRec
{
    QStringView Name;
    TColor Color;
};

inline constexpr TqsColorRec kStandardColors[] = {
    {u"Aqua", RgbHex(0x00FFFF)},   {u"Black", RgbHex(0x000000)},  {u"Blue", RgbHex(0x0000FF)},
    {u"Fuchsia", RgbHex(0xFF00FF)}, {u"Gray", RgbHex(0x808080)},   {u"Green", RgbHex(0x008000)},
    {u"Lime", RgbHex(0x00FF00)},   {u"Maroon", RgbHex(0x800000)}, {u"Navy", RgbHex(0x000080)},
    {u"Olive", RgbHex(0x808000)},  {u"Purple", RgbHex(0x800080)}, {u"Red", RgbHex(0xFF0000)},
    {u"Silver", RgbHex(0xC0C0C0)}, {u"Teal", RgbHex(0x008080)},   {u"White", RgbHex(0xFFFFFF)},
    {u"Yellow", RgbHex(0xFFFF00)},
};

inline constexpr TqsColorRec kNamedColors[] = {
    {u"AliceBlue", RgbHex(0xF0F8FF)},       {u"AntiqueWhite", RgbHex(0xFAEBD7)},
    {u"Aqua", RgbHex(0x00FFFF)},            {u"Aquamarine", RgbHex(0x7FFFD4)},
    {u"Azure", RgbHex(0xF0FFFF)},           {u"Beige", RgbHex(0xF5F5DC)},
    {u"Bisque", RgbHex(0xFFE4C4)},          {u"Black", RgbHex(0x000000)},
    {u"BlanchedAlmond", RgbHex(0xFFEBCD)},  {u"Blue", RgbHex(0x0000FF)},
    {u"BlueViolet", RgbHex(0x8A2BE2)},      {u"Brown", RgbHex(0xA52A2A)},
    {u"BurlyWood", RgbHex(0xDEB887)},       {u"CadetBlue", RgbHex(0x5F9EA0)},
    {u"Chartreuse", RgbHex(0x7FFF00)},      {u"Chocolate", RgbHex(0xD2691E)},
    {u"Coral", RgbHex(0xFF7F50)},           {u"CornflowerBlue", RgbHex(0x6495ED)},
    {u"Cornsilk", RgbHex(0xFFF8DC)},        {u"Crimson", RgbHex(0xDC143C)},
    {u"Cyan", RgbHex(0x00FFFF)},            {u"DarkBlue", RgbHex(0x00008B)},
    {u"DarkCyan", RgbHex(0x008B8B)},        {u"DarkGoldenrod", RgbHex(0xB8860B)},
    {u"DarkGray", RgbHex(0xA9A9A9)},        {u"DarkGreen", RgbHex(0x006400)},
    {u"DarkKhaki", RgbHex(0xBDB76B)},       {u"DarkMagenta", RgbHex(0x8B008B)},
    {u"DarkOliveGreen", RgbHex(0x556B2F)},  {u"DarkOrange", RgbHex(0xFF8C00)},
    {u"DarkOrchid", RgbHex(0x9932CC)},      {u"DarkRed", RgbHex(0x8B0000)},
    {u"DarkSalmon", RgbHex(0xE9967A)},      {u"DarkSeaGreen", RgbHex(0x8FBC8F)},
    {u"DarkSlateBlue", RgbHex(0x483D8B)},   {u"DarkSlateGray", RgbHex(0x2F4F4F)},
    {u"DarkTurquoise", RgbHex(0x00CED1)},   {u"DarkViolet", RgbHex(0x9400D3)},
    {u"DeepPink", RgbHex(0xFF1493)},        {u"DeepSkyBlue", RgbHex(0x00BFFF)},
    {u"DimGray", RgbHex(0x696969)},         {u"DodgerBlue", RgbHex(0x1E90FF)},
    {u"FireBrick", RgbHex(0xB22222)},       {u"FloralWhite", RgbHex(0xFFFAF0)},
    {u"ForestGreen", RgbHex(0x228B22)},     {u"Fuchsia", RgbHex(0xFF00FF)},
    {u"Gainsboro", RgbHex(0xDCDCDC)},       {u"GhostWhite", RgbHex(0xF8F8FF)},
    {u"Gold", RgbHex(0xFFD700)},            {u"Goldenrod", RgbHex(0xDAA520)},
    {u"Gray", RgbHex(0x808080)},            {u"Green", RgbHex(0x008000)},
    {u"GreenYellow", RgbHex(0xADFF2F)},     {u"Honeydew", RgbHex(0xF0FFF0)},
    {u"HotPink", RgbHex(0xFF69B4)},         {u"IndianRed", RgbHex(0xCD5C5C)},
    {u"Indigo", RgbHex(0x4B0082)},          {u"Ivory", RgbHex(0xFFFFF0)},
    {u"Khaki", RgbHex(0xF0E68C)},           {u"Lavender", RgbHex(0xE6E6FA)},
    {u"LavenderBlush", RgbHex(0xFFF0F5)},   {u"LawnGreen", RgbHex(0x7CFC00)},
    {u"LemonChiffon", RgbHex(0xFFFACD)},    {u"LightBlue", RgbHex(0xADD8E6)},
    {u"LightCoral", RgbHex(0xF08080)},      {u"LightCyan", RgbHex(0xE0FFFF)},
    {u"LightGoldenrodYellow", RgbHex(0xFAFAD2)}, {u"LightGreen", RgbHex(0x90EE90)},
    {u"LightGrey", RgbHex(0xD3D3D3)},       {u"LightPink", RgbHex(0xFFB6C1)},
    {u"LightSalmon", RgbHex(0xFFA07A)},     {u"LightSeaGreen", RgbHex(0x20B2AA)},
    {u"LightSkyBlue", RgbHex(0x87CEFA)},    {u"LightSlateGray", RgbHex(0x778899)},
    {u"LightSteelBlue", RgbHex(0xB0C4DE)},  {u"LightYellow", RgbHex(0xFFFFE0)},
    {u"Lime", RgbHex(0x00FF00)},            {u"LimeGreen", RgbHex(0x32CD32)},
    {u"Linen", RgbHex(0xFAF0E6)},           {u"Magenta", RgbHex(0xFF00FF)},
    {u"Maroon", RgbHex(0x800000)},          {u"MediumAquamarine", RgbHex(0x66CDAA)},
    {u"MediumBlue", RgbHex(0x0000CD)},      {u"MediumOrchid", RgbHex(0xBA55D3)},
    {u"MediumPurple", RgbHex(0x9370DB)},    {u"MediumSeaGreen", RgbHex(0x3CB371)},
    {u"MediumSlateBlue", RgbHex(0x7B68EE)}, {u"MediumSpringGreen", RgbHex(0x00FA9A)},
    {u"MediumTurquoise", RgbHex(0x48D1CC)}, {u"MediumVioletRed", RgbHex(0xC71585)},
    {u"MidnightBlue", RgbHex(0x191970)},    {u"MintCream", RgbHex(0xF5FFFA)},
    {u"MistyRose", RgbHex(0xFFE4E1)},       {u"Moccasin", RgbHex(0xFFE4B5)},
    {u"NavajoWhite", RgbHex(0xFFDEAD)},     {u"Navy", RgbHex(0x000080)},
    {u"OldLace", RgbHex(0xFDF5E6)},         {u"Olive", RgbHex(0x808000)},
    {u"OliveDrab", RgbHex(0x6B8E23)},       {u"Orange", RgbHex(0xFFA500)},
    {u"OrangeRed", RgbHex(0xFF4500)},       {u"Orchid", RgbHex(0xDA70D6)},
    {u"PaleGoldenrod", RgbHex(0xEEE8AA)},   {u"PaleGreen", RgbHex(0x98FB98)},
    {u"PaleTurquoise", RgbHex(0xAFEEEE)},   {u"PaleVioletRed", RgbHex(0xDB7093)},
    {u"PapayaWhip", RgbHex(0xFFEFD5)},      {u"PeachPuff", RgbHex(0xFFDAB9)},
    {u"Peru", RgbHex(0xCD853F)},            {u"Pink", RgbHex(0xFFC0CB)},
    {u"Plum", RgbHex(0xDDA0DD)},            {u"PowderBlue", RgbHex(0xB0E0E6)},
    {u"Purple", RgbHex(0x800080)},          {u"Red", RgbHex(0xFF0000)},
    {u"RosyBrown", RgbHex(0xBC8F8F)},       {u"RoyalBlue", RgbHex(0x4169E1)},
    {u"SaddleBrown", RgbHex(0x8B4513)},     {u"Salmon", RgbHex(0xFA8072)},
    {u"SandyBrown", RgbHex(0xF4A460)},      {u"SeaGreen", RgbHex(0x2E8B57)},
    {u"Seashell", RgbHex(0xFFF5EE)},        {u"Sienna", RgbHex(0xA0522D)},
    {u"Silver", RgbHex(0xC0C0C0)},          {u"SkyBlue", RgbHex(0x87CEEB)},
    {u"SlateBlue", RgbHex(0x6A5ACD)},       {u"SlateGray", RgbHex(0x708090)},
    {u"Snow", RgbHex(0xFFFAFA)},            {u"SpringGreen", RgbHex(0x00FF7F)},
    {u"SteelBlue", RgbHex(0x4682B4)},       {u"Tan", RgbHex(0xD2B48C)},
    {u"Teal", RgbHex(0x008080)},            {u"Thistle", RgbHex(0xD8BFD8)},
    {u"Tomato", RgbHex(0xFF6347)},          {u"Turquoise", RgbHex(0x40E0D0)},
    {u"Violet", RgbHex(0xEE82EE)},          {u"Wheat", RgbHex(0xF5DEB3)},
    {u"White", RgbHex(0xFFFFFF)},           {u"WhiteSmoke", RgbHex(0xF5F5F5)},
    {u"Yellow", RgbHex(0xFFFF00)},          {u"YellowGreen", RgbHex(0x9ACD32)},
};

inline constexpr TqsColorRec kSystemColors[] = {
    {u"ActiveBorder", kSystemColorFlag + 10},     {u"ActiveCaption", kSystemColorFlag + 2},
    {u"AppWorkspace", kSystemColorFlag + 12},     {u"Background", kSystemColorFlag + 1},
    {u"ButtonFace", kSystemColorFlag + 15},       {u"ButtonHighlight", kSystemColorFlag + 20},
    {u"ButtonShadow", kSystemColorFlag + 16},     {u"ButtonText", kSystemColorFlag + 18},
    {u"CaptionText", kSystemColorFlag + 9},       {u"GrayText", kSystemColorFlag + 17},
    {u"Highlight", kSystemColorFlag + 13},        {u"HighlightText", kSystemColorFlag + 14},
    {u"InactiveBorder", kSystemColorFlag + 11},   {u"InactiveCaption", kSystemColorFlag + 3},
    {u"InactiveCaptionText", kSystemColorFlag + 19}, {u"InfoBackground", kSystemColorFlag + 24},
    {u"InfoText", kSystemColorFlag + 23},         {u"Menu", kSystemColorFlag + 4},
    {u"MenuText", kSystemColorFlag + 7},          {u"Scrollbar", kSystemColorFlag + 0},
    {u"ThreedDarkShadow", kSystemColorFlag + 21}, {u"ThreedFace", kSystemColorFlag + 15},
    {u"ThreedHighlight", kSystemColorFlag + 20},  {u"ThreedLightShadow", kSystemColorFlag + 22},
    {u"ThreedShadow", kSystemColorFlag + 16},     {u"Window", kSystemColorFlag + 5},
    {u"WindowFrame", kSystemColorFlag + 6},       {u"WindowText", kSystemColorFlag + 8},
};

} // namespace skelmar
