#include "model/u_CssColors.h"

#include "model/TextFile.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cmath>

namespace skelmar {

namespace {

const ISystemColors *g_systemColors = nullptr;

// Name look-ups ignore case: one hash per table from the lower-cased name.
struct NameTable
{
    QHash<QString, TColor> byName;

    template <size_t N> explicit NameTable(const TqsColorRec (&table)[N])
    {
        for (const TqsColorRec &rec : table)
            byName.insert(LowerCopy(rec.Name.toString()), rec.Color);
    }
    const TColor *Find(const QString &name) const
    {
        const auto it = byName.constFind(LowerCopy(name.trimmed()));
        return it == byName.constEnd() ? nullptr : &it.value();
    }
};

const NameTable &StandardTable()
{
    static const NameTable table(kStandardColors);
    return table;
}
const NameTable &NamedTable()
{
    static const NameTable table(kNamedColors);
    return table;
}
const NameTable &SystemTable()
{
    static const NameTable table(kSystemColors);
    return table;
}

// The bucket of a name in the program's name dictionary: the XOR of each
// upper-cased character rotated left by its index.
std::uint32_t NameBucket(QStringView name, std::uint32_t buckets)
{
    std::uint32_t hash = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const std::uint32_t c = name.at(i).toUpper().unicode();
        const unsigned r = unsigned(i) % 32;
        hash ^= r == 0 ? c : ((c << r) | (c >> (32 - r)));
    }
    return hash % buckets;
}

// Colour to name, choosing among equal colours as the dictionary's walk does:
// lowest bucket first, within a bucket the entry added last.
template <size_t N> QHash<TColor, QString> ReverseTable(const TqsColorRec (&table)[N], std::uint32_t buckets)
{
    QHash<TColor, std::pair<std::uint32_t, size_t>> best;
    for (size_t i = 0; i < N; ++i) {
        const std::uint32_t bucket = NameBucket(table[i].Name, buckets);
        const auto it = best.constFind(table[i].Color);
        if (it == best.constEnd() || bucket < it->first || (bucket == it->first && i > it->second))
            best.insert(table[i].Color, {bucket, i});
    }
    QHash<TColor, QString> names;
    for (auto it = best.cbegin(); it != best.cend(); ++it)
        names.insert(it.key(), table[it->second].Name.toString());
    return names;
}

const QHash<TColor, QString> &NamedReverse()
{
    static const QHash<TColor, QString> names = ReverseTable(kNamedColors, 139);
    return names;
}
const QHash<TColor, QString> &StandardReverse()
{
    static const QHash<TColor, QString> names = ReverseTable(kStandardColors, 15);
    return names;
}

bool IsHexDigit(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A percentage: digits with at most one decimal point before a final "%";
// the whole-number part, when it parses, lies from 0 to 100.
bool IsPercentPart(const QString &part)
{
    if (part.size() < 2 || !part.endsWith(u'%'))
        return false;
    const QString number = part.left(part.size() - 1);
    int points = 0;
    for (const QChar c : number) {
        if (c == u'.')
            ++points;
        else if (!c.isDigit())
            return false;
    }
    if (points > 1 || number == QLatin1String("."))
        return false;
    bool ok = false;
    const int whole = number.section(u'.', 0, 0).toInt(&ok);
    return !ok || (whole >= 0 && whole <= 100);
}

bool IsRgbPart(const QString &part)
{
    if (IsPercentPart(part))
        return true;
    if (part.size() == 3 && part.at(0) == u'#')
        return IsHexDigit(part.at(1)) && IsHexDigit(part.at(2));
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok && value >= 0 && value <= 255 && !part.startsWith(u'+');
}

int ParseRgbPart(QString part)
{
    part = part.trimmed();
    bool ok = false;
    int value = 0;
    if (part.contains(u'%')) {
        part.remove(u'%');
        const double number = part.toDouble(&ok);
        // x * 255 / 100 keeps 50% at exactly 127.5, which rounds to even.
        value = ok ? int(std::nearbyint(number * 255.0 / 100.0)) : 0;
    } else if (part.startsWith(u'#')) {
        value = part.mid(1).toInt(&ok, 16);
    } else {
        value = part.toInt(&ok);
    }
    if (!ok)
        return 0;
    return ((value % 256) + 256) % 256;
}

TColor ParseHex(const QString &digits)
{
    QString d = digits;
    if (d.size() == 3)
        d = QString(d.at(0)) + d.at(0) + d.at(1) + d.at(1) + d.at(2) + d.at(2);
    if (d.size() < 6)
        d = d.rightJustified(6, u'0');
    const auto pair = [&d](int at) {
        bool ok = false;
        const int v = d.mid(at, 2).toInt(&ok, 16);
        return ok && IsHexDigit(d.at(at)) && IsHexDigit(d.at(at + 1)) ? v : 0;
    };
    return MakeColor(pair(0), pair(2), pair(4));
}

QString PercentText(int component)
{
    QString text = QString::asprintf("%3.1f", component / 255.0 * 100.0).trimmed();
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

const QStringList &BuiltInColorProperties()
{
    static const QStringList list = {
        QStringLiteral("background"),
        QStringLiteral("background-color"),
        QStringLiteral("border"),
        QStringLiteral("border-bottom"),
        QStringLiteral("border-bottom-color"),
        QStringLiteral("border-color"),
        QStringLiteral("border-left"),
        QStringLiteral("border-left-color"),
        QStringLiteral("border-right"),
        QStringLiteral("border-right-color"),
        QStringLiteral("border-top"),
        QStringLiteral("border-top-color"),
        QStringLiteral("color"),
        QStringLiteral("outline"),
        QStringLiteral("outline-color"),
        QStringLiteral("text-shadow"),
        QStringLiteral("scrollbar-3dlight-color"),
        QStringLiteral("scrollbar-arrow-color"),
        QStringLiteral("scrollbar-base-color"),
        QStringLiteral("scrollbar-darkshadow-color"),
        QStringLiteral("scrollbar-face-color"),
        QStringLiteral("scrollbar-highlight-color"),
        QStringLiteral("scrollbar-shadow-color"),
        QStringLiteral("scrollbar-track-color"),
    };
    return list;
}

QSet<QString> &ColorPropertySet()
{
    static QSet<QString> set = [] {
        QSet<QString> s;
        for (const QString &name : BuiltInColorProperties())
            s.insert(name);
        return s;
    }();
    return set;
}

} // namespace

TColor ClassicSystemColors::SystemColorRgb(int index) const
{
    // The classic desktop scheme, indexed by system colour number.
    static constexpr TColor kClassic[] = {
        RgbHex(0xC0C0C0), RgbHex(0x008080), RgbHex(0x000080), RgbHex(0x808080), RgbHex(0xC0C0C0),
        RgbHex(0xFFFFFF), RgbHex(0x000000), RgbHex(0x000000), RgbHex(0x000000), RgbHex(0xFFFFFF),
        RgbHex(0xC0C0C0), RgbHex(0xC0C0C0), RgbHex(0x808080), RgbHex(0x000080), RgbHex(0xFFFFFF),
        RgbHex(0xC0C0C0), RgbHex(0x808080), RgbHex(0x808080), RgbHex(0x000000), RgbHex(0xC0C0C0),
        RgbHex(0xFFFFFF), RgbHex(0x000000), RgbHex(0xC0C0C0), RgbHex(0x000000), RgbHex(0xFFFFE1),
    };
    if (index < 0 || index >= int(std::size(kClassic)))
        return 0;
    return kClassic[index];
}

void SetSystemColors(const ISystemColors *provider)
{
    g_systemColors = provider;
}

TColor ColorToRgb(TColor color)
{
    if (!IsSystemColor(color))
        return color & 0xFFFFFF;
    static const ClassicSystemColors classic;
    const ISystemColors &provider = g_systemColors ? *g_systemColors : classic;
    return provider.SystemColorRgb(int(color & 0xFF)) & 0xFFFFFF;
}

bool IsHexColor(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(u'#') || (t.size() != 4 && t.size() != 7))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (!IsHexDigit(t.at(i)))
            return false;
    }
    return true;
}

bool IsRgbColor(const QString &text)
{
    QString t = LowerCopy(text.trimmed());
    if (!t.startsWith(QLatin1String("rgb")))
        return false;
    t = t.mid(3).trimmed();
    if (!t.startsWith(u'(') || !t.endsWith(u')') || t.size() < 2)
        return false;
    const QString inner = t.mid(1, t.size() - 2).trimmed();
    if (inner.isEmpty())
        return false;
    const QStringList parts = (inner + u',').split(u',');
    if (parts.size() != 4) // three parts and the empty one after the appended ","
        return false;
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty() || !IsRgbPart(part))
            return false;
    }
    return true;
}

bool IsStandardColorName(const QString &text)
{
    return StandardTable().Find(text) != nullptr;
}
bool IsColorName(const QString &text)
{
    return NamedTable().Find(text) != nullptr;
}
bool IsSystemColorName(const QString &text)
{
    return SystemTable().Find(text) != nullptr;
}

bool IsColorValue(const QString &text)
{
    return IsHexColor(text) || IsRgbColor(text) || IsStandardColorName(text) || IsColorName(text) ||
           IsSystemColorName(text);
}

int ColorFormatOf(const QString &text)
{
    if (IsStandardColorName(text) || IsColorName(text) || IsSystemColorName(text))
        return cfName;
    if (IsHexColor(text))
        return cfHex;
    if (!IsRgbColor(text))
        return cfNoColor;
    return text.contains(u'%') ? cfRgbPercent : cfRgb;
}

TColor ColorFromText(const QString &text)
{
    QString t = LowerCopy(text.trimmed());
    if (t.startsWith(u'#'))
        return ParseHex(t.mid(1).left(6));
    if (t.startsWith(QLatin1String("rgb"))) {
        t.remove(0, 3);
        t.remove(u'(').remove(u')');
        const qsizetype first = t.indexOf(u',');
        const qsizetype second = first < 0 ? -1 : t.indexOf(u',', first + 1);
        if (second < 0)
            return 0;
        return MakeColor(ParseRgbPart(t.left(first)), ParseRgbPart(t.mid(first + 1, second - first - 1)),
                         ParseRgbPart(t.mid(second + 1)));
    }
    if (const TColor *named = NamedTable().Find(t))
        return *named;
    if (const TColor *system = SystemTable().Find(t))
        return *system;
    return 0;
}

QString ColorName(TColor color, bool lowerCase)
{
    const QString name = NamedReverse().value(color);
    return lowerCase ? LowerCopy(name) : name;
}

QString StandardColorName(TColor color, bool lowerCase)
{
    const QString name = StandardReverse().value(color);
    return lowerCase ? LowerCopy(name) : name;
}

QString FormatColor(TColor color, int notation, bool useStandardNames, const TqsColorOptions &options)
{
    if (notation == cfUnchanged || notation == cfNoColor)
        return {};
    if (useStandardNames && !IsSystemColor(color)) {
        const QString standard = StandardColorName(color, options.lcaseColorNames);
        if (!standard.isEmpty())
            return standard;
    }
    if (notation == cfName) {
        const QString name = ColorName(color, options.lcaseColorNames);
        if (!name.isEmpty())
            return name;
        notation = cfHex;
    }
    const int r = RedOf(color);
    const int g = GreenOf(color);
    const int b = BlueOf(color);
    switch (notation) {
    case cfRgb:
        return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
    case cfRgbPercent:
        return QStringLiteral("rgb(%1%, %2%, %3%)").arg(PercentText(r), PercentText(g), PercentText(b));
    default: {
        const QString hex =
            QString::asprintf(options.lcaseColorHex ? "#%02x%02x%02x" : "#%02X%02X%02X", r, g, b);
        return hex;
    }
    }
}

QString ColorToText(TColor color, const TqsColorOptions &options)
{
    int notation = options.colorFormat;
    if (notation == cfUnchanged || notation == cfNoColor || notation < 0 || notation > cfNoColor)
        notation = cfHex;
    return FormatColor(color, notation, options.useColorNames, options);
}

const TqsColorArray &SafeColors()
{
    static const TqsColorArray colors = [] {
        static constexpr int kLevels[] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
        TqsColorArray list;
        for (int i = 0; i < 216; ++i)
            list << MakeColor(kLevels[(i / 6) % 6], kLevels[i / 36], kLevels[i % 6]);
        return list;
    }();
    return colors;
}

const TqsColorArray &NamedColorValues()
{
    static const TqsColorArray colors = [] {
        TqsColorArray list;
        for (const TqsColorRec &rec : kNamedColors)
            list << rec.Color;
        return list;
    }();
    return colors;
}

bool IsSafeColor(TColor color)
{
    return !IsSystemColor(color) && SafeColors().contains(color & 0xFFFFFF);
}

bool IsColorProperty(const QString &property)
{
    const QString name = LowerCopy(property.trimmed());
    return name.contains(QLatin1String("color")) || ColorPropertySet().contains(name);
}

bool LoadColorProperties(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const DecodedText decoded = DecodeText(file.readAll());
    QSet<QString> set;
    for (QString line : decoded.text.split(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'\''))
            set.insert(LowerCopy(line));
    }
    ColorPropertySet() = set;
    return true;
}

void RebuildColorTables()
{
    QSet<QString> set;
    for (const QString &name : BuiltInColorProperties())
        set.insert(name);
    ColorPropertySet() = set;
}

} // namespace skelmar
