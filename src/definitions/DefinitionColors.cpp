#include "definitions/DefinitionColors.h"

#include <QHash>

namespace skelmar::defcolors {

namespace {

QHash<QString, std::uint32_t> LowerCaseIndex(std::span<const DefinitionColorRec> table)
{
    QHash<QString, std::uint32_t> index;
    for (const DefinitionColorRec &rec : table)
        index.insert(rec.name.toString().toLower(), rec.color);
    return index;
}

bool InTable(const QHash<QString, std::uint32_t> &index, const QString &text)
{
    return index.contains(text.trimmed().toLower());
}

// A percentage is digits with at most one decimal point before a final "%";
// its whole-number part, when it parses, lies from 0 to 100.
bool IsPercentagePart(const QString &part)
{
    if (part.size() < 2 || !part.endsWith(QLatin1Char('%')))
        return false;
    const QString number = part.chopped(1);
    if (number.count(QLatin1Char('.')) > 1)
        return false;
    for (QChar c : number)
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    bool ok = false;
    const int whole = number.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return !ok || (whole >= 0 && whole <= 100);
}

bool IsHexPart(const QString &part)
{
    if (part.size() != 3 || !part.startsWith(QLatin1Char('#')))
        return false;
    bool ok = false;
    part.mid(1).toInt(&ok, 16);
    return ok;
}

bool IsIntegerPart(const QString &part)
{
    for (QChar c : part)
        if (!c.isDigit())
            return false;
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok && value >= 0 && value <= 255;
}

} // namespace

std::span<const DefinitionColorRec> StandardColors()
{
    return kStandardColors;
}
std::span<const DefinitionColorRec> NamedColors()
{
    return kNamedColors;
}
std::span<const DefinitionColorRec> SystemColors()
{
    return kSystemColors;
}

bool IsRgbColor(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    if (!lower.startsWith(QLatin1String("rgb")))
        return false;
    const QString rest = lower.mid(3).trimmed();
    if (!rest.startsWith(QLatin1Char('(')) || !rest.endsWith(QLatin1Char(')')) || rest.size() < 2)
        return false;
    const QString inside = rest.mid(1, rest.size() - 2).trimmed();
    if (inside.isEmpty())
        return false;
    const QStringList parts = (inside + QLatin1Char(',')).split(QLatin1Char(','));
    // The appended comma leaves one empty piece at the end.
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty() || !(IsPercentagePart(part) || IsHexPart(part) || IsIntegerPart(part)))
            return false;
    }
    return true;
}

bool IsHexColor(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('#')) || (t.size() != 4 && t.size() != 7))
        return false;
    for (int i = 1; i < t.size(); ++i)
        if (!isxdigit(t.at(i).toLatin1()) || t.at(i).unicode() > 127)
            return false;
    return true;
}

bool IsStandardColorName(const QString &text)
{
    static const auto index = LowerCaseIndex(kStandardColors);
    return InTable(index, text);
}

bool IsNamedColorName(const QString &text)
{
    static const auto index = LowerCaseIndex(kNamedColors);
    return InTable(index, text);
}

bool IsSystemColorName(const QString &text)
{
    static const auto index = LowerCaseIndex(kSystemColors);
    return InTable(index, text);
}

} // namespace skelmar::defcolors
