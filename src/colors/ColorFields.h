#pragma once

// What the picker's fields accept and show: the hexadecimal red, green and
// blue fields, the hue, saturation and luminance fields, and the labels under
// the two swatches.

#include "colors/ColorSets.h"

namespace skelmar {

inline constexpr int kHslFieldMax = 240;

// Keys the hexadecimal fields take (the letter is then made upper case).
bool IsHexFieldKey(QChar c);
// A field's component: trimmed, one leading "#" removed, read as hexadecimal,
// 0 when empty or not a number, at most 255.
int HexFieldValue(const QString &text);
// The field's text when it is left: one digit gets a leading "0".
QString HexFieldOnLeave(const QString &text);

// A hue, saturation or luminance field's number: 0 when not a number, at
// most 240. `rewrite` is set when the field must show the limited number.
int HslFieldValue(const QString &text, bool *rewrite = nullptr);
// The field's text when it is left: empty becomes "0", above 240 "240".
QString HslFieldOnLeave(const QString &text);

// "Name (#RRGGBB)" for a colour of the named table, else "#RRGGBB".
QString ColorLabelText(TColor color);
// The "Selected Color:" label: a system colour by its name.
QString SelectedLabelText(const TqsNamedColor &rec);
// What a caller writes for a chosen colour: a system colour's name, any
// other colour in the user's notation.
QString PickedColorText(const TqsNamedColor &rec, const TqsColorOptions &options);
// A record whose name is a system colour name takes that system colour.
TqsNamedColor ResolveSystemName(TqsNamedColor rec);
// The record of a colour text at the caret: a system colour by its name,
// anything else through its value and named-table name.
TqsNamedColor NamedColorFromText(const QString &text);

} // namespace skelmar
