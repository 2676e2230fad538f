/*
 * Turns the picker's field texts into component numbers and back, and builds swatch labels and
 * caret-text records from TColor values through the named and system colour lookups, so a record
 * carrying a system colour name is shown and written by that name.
 */
#include "colors/ColorFields.h"

#include "model/u_ColorProcs.h"

namespace skelmar {

bool IsHexFieldKey(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int HexFieldValue(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    bool ok = false;
    // For example "#1ff" reads as 511 and is limited to 255; text such as "zz" fails and gives 0.
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok)
        return 0;
    return value > 255 ? 255 : int(value);
}

QString HexFieldOnLeave(const QString &text)
{
    // Only one hex digit is padded, so "a" becomes "0a"; a single non-digit such as "g", and
    // longer texts, are returned as typed.
    return text.size() == 1 && IsHexFieldKey(text.at(0)) ? QLatin1Char('0') + text : text;
}

int HslFieldValue(const QString &text, bool *rewrite)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    const bool tooLarge = ok && value > kHslFieldMax;
    if (rewrite)
        *rewrite = tooLarge;
    if (!ok)
        return 0;
    return tooLarge ? kHslFieldMax : int(value);
}

QString HslFieldOnLeave(const QString &text)
{
    // Only an empty field or a number above 240 is rewritten, so "300" leaves as "240" while other
    // non-numeric text stays as typed.
    if (text.trimmed().isEmpty())
        return QStringLiteral("0");
    bool tooLarge = false;
    const int value = HslFieldValue(text, &tooLarge);
    return tooLarge ? QString::number(value) : text;
}

QString ColorLabelText(TColor color)
{
    const QString name = ColorName(color);
    const QString hex = HexRgb(color);
    return name.isEmpty() ? hex : QStringLiteral("%1 (%2)").arg(name, hex);
}

QString SelectedLabelText(const TqsNamedColor &rec)
{
    // Both tests are needed: a system name on a record whose colour is not a system colour is
    // labelled by its value.
    if (IsSystemColor(rec.Color) && IsSystemColorName(rec.Name))
        return rec.Name;
    return ColorLabelText(rec.Color);
}

QString PickedColorText(const TqsNamedColor &rec, const TqsColorOptions &options)
{
    if (IsSystemColorName(rec.Name))
        return rec.Name;
    return ColorToText(rec.Color, options);
}

TqsNamedColor ResolveSystemName(TqsNamedColor rec)
{
    if (IsSystemColorName(rec.Name))
        rec.Color = ColorFromText(rec.Name);
    return rec;
}

TqsNamedColor NamedColorFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (IsSystemColorName(trimmed))
        return ResolveSystemName({trimmed, 0});
    const TColor color = ColorFromText(trimmed);
    return {ColorName(color), color};
}

} // namespace skelmar
