/*
 * Reads and rewrites the number-plus-unit text of value fields. ReadLeadingNumber splits a text
 * into its leading run of number characters and the rest, and reads that run as a double. The
 * spin, unit and step helpers change that value and write it back through FormatNumber with the
 * run's own number of decimals, then attach a unit. The percentage helpers treat "%" as the unit.
 */
#include "boxes/LengthValues.h"

#include <cmath>

namespace skelmar {

bool IsNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

TqsLeadingNumber ReadLeadingNumber(const QString &text)
{
    TqsLeadingNumber number;
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // The run stops at the first other character: " 12.5em " is trimmed to "12.5em", giving text
    // "12.5" and rest "em".
    while (end < trimmed.size() && IsNumberChar(trimmed.at(end)))
        ++end;
    number.text = trimmed.left(end);
    number.rest = trimmed.mid(end);
    bool ok = false;
    const double value = number.text.toDouble(&ok);
    // A run that does not parse, such as "+" or "1.2.3", leaves value 0, decimals 0 and valid
    // false.
    if (ok && std::isfinite(value)) {
        number.value = value;
        number.valid = true;
        const qsizetype point = number.text.indexOf(u'.');
        // Counts the digits after the first point: "1.50" gives 2, while "3" and "3." give 0.
        number.decimals = point < 0 ? 0 : int(number.text.size() - point - 1);
    }
    return number;
}

QString FormatNumber(double value, int decimals)
{
    // The decimals are clamped to 0 through 10 before formatting.
    QString text = QString::number(value, 'f', qBound(0, decimals, 10));
    // A value that rounds to zero is written without a sign.
    bool ok = false;
    // For example, -0.04 with 1 decimal formats as "-0.0". The rest reads as 0, so the sign is
    // dropped, giving "0.0".
    if (text.startsWith(u'-') && text.mid(1).toDouble(&ok) == 0 && ok)
        text.remove(0, 1);
    return text;
}

QString SpinLengthText(const QString &text, int delta, const QStringList &units, const QString &defaultUnit,
                       bool allowNegative)
{
    const TqsLeadingNumber number = ReadLeadingNumber(text);
    const QString rest = number.rest.trimmed();
    QString unit = defaultUnit;
    // The field's own unit is kept only when it is recognised. Otherwise defaultUnit replaces it,
    // so "5foo" spun by 1 with default "px" gives "6px".
    if (rest == QLatin1String("%") || (!rest.isEmpty() && units.contains(rest, Qt::CaseInsensitive)))
        unit = rest;
    double value = number.value + delta;
    // The clamp comes after the step: "0.5px" spun by -1 without negatives gives -0.5, clamped to
    // 0 and written "0.0px".
    if (value < 0 && !allowNegative)
        value = 0;
    return FormatNumber(value, number.decimals) + unit;
}

QString ApplyUnitText(const QString &text, const QString &unit)
{
    const TqsLeadingNumber number = ReadLeadingNumber(text);
    // The old unit is dropped entirely: "1.5em" with "px" gives "1.5px", and a text with no number
    // gives "0px".
    return FormatNumber(number.value, number.decimals) + unit;
}

bool SplitLengthValue(const QString &value, QString &number, QString &unit)
{
    const QString trimmed = value.trimmed();
    // Only a value whose first character is a number character is split, so "auto" returns false.
    // A lone "-" passes and gives the number "-".
    if (trimmed.isEmpty() || !IsNumberChar(trimmed.at(0)))
        return false;
    const TqsLeadingNumber leading = ReadLeadingNumber(trimmed);
    number = leading.text;
    unit = leading.rest.trimmed();
    return true;
}

QString LengthResult(const QString &number, const QString &unit)
{
    const QString n = number.trimmed();
    // A unit without a number gives empty, so the dialog returns nothing rather than a bare unit.
    return n.isEmpty() ? QString() : n + unit.trimmed();
}

QString StepNumberText(const QString &text, int delta)
{
    const TqsLeadingNumber number = ReadLeadingNumber(text);
    return FormatNumber(number.value + delta, number.decimals);
}

bool IsPercentageChar(QChar c)
{
    return c == u'%' || IsNumberChar(c);
}

QString PercentageShownText(const QString &value)
{
    QString text = value.trimmed();
    if (text.isEmpty())
        return {};
    // The "%" is added before the check, so "50" shows as "50%", while "abc" and "5px" give empty.
    if (!text.endsWith(u'%'))
        text += u'%';
    for (const QChar c : std::as_const(text)) {
        if (!IsPercentageChar(c))
            return {};
    }
    return text;
}

QString StepPercentageText(const QString &text, int delta)
{
    QString number = text.trimmed();
    if (number.endsWith(u'%'))
        number.chop(1);
    // "12.5%" stepped by 1 gives "13.5%"; "%" alone gives "0%".
    return StepNumberText(number, delta) + u'%';
}

QString PercentageResult(const QString &text)
{
    QString result = text.trimmed();
    // An empty text stays empty and never becomes "%" alone.
    if (!result.isEmpty() && !result.endsWith(u'%'))
        result += u'%';
    return result;
}

} // namespace skelmar
