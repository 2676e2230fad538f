#include "editor/qsStyleMemoParser.h"

#include "editor/EditorTexts.h"

namespace skelmar {

namespace {

// The elements that differ between the predefined schemes; every other
// element is black on white with no flags in all of them. A cell is
// "foreground/background" in hex 0x00BBGGRR, then the flags "df" (use the
// default foreground), "db" (use the default background) and the style
// letters b, i, u.
struct SchemeRow
{
    int element;
    const char *cells[5]; // Default, Midnight, Deep Blue, Charcoal, Black and White
};

constexpr SchemeRow kSchemeRows[] = {
    {0, {"000000/FFFFFF", "FFFFFF/000000", "FFFFFF/800000", "000000/C0C0C0", "000000/FFFFFF"}},
    {1,
     {"008000/FFFFFF db", "FF8000/000000 db i", "FF0000/FFFFFF db i", "FF0000/FFFFFF db i",
      "008000/FFFFFF df db"}},
    {3,
     {"800080/FFFFFF db", "C080FF/000000 db", "C080FF/FFFFFF db", "FFFFFF/FFFFFF db", "800080/FFFFFF df db"}},
    {4,
     {"FF0000/FFFFFF db", "FFFF00/000000 db", "FFFF80/FFFFFF db", "808080/FFFFFF db", "FF0000/FFFFFF df db"}},
    {5,
     {"800000/FFFFFF db b", "FFFF00/000000 db b", "FFFF00/FFFFFF db b", "000000/FFFFFF db b",
      "800000/FFFFFF df db b"}},
    {10,
     {"000000/FFFFFF df db", "FFFFFF/000000 df db", "FFFFFF/FFFFFF df db", "000000/FFFFFF df db",
      "000000/FFFFFF df db"}},
    {11,
     {"FF0000/FFFFFF db u", "FFFF00/000000 db u", "FF0000/FFFFFF db u", "FF0000/FFFFFF db u",
      "FF0000/FFFFFF db u"}},
    {12,
     {"FF0000/FFFFFF db", "FFFF00/000000 db", "FF0000/FFFFFF db", "FFFFFF/FFFFFF db i",
      "FF0000/FFFFFF df db"}},
    {13,
     {"FF0000/FFFFFF db u", "0000FF/000000 db u", "0000FF/FFFFFF db u", "0000FF/FFFFFF db u",
      "0000FF/FFFFFF df db u"}},
    {14,
     {"000080/FFFFFF db b", "8080FF/000000 db b", "FF8000/FFFFFF db b", "000000/FFFFFF db b",
      "000080/FFFFFF df db b"}},
    {15,
     {"0000FF/FFFFFF db", "0000FF/000000 db", "8080FF/FFFFFF db", "0000FF/FFFFFF db", "0000FF/FFFFFF db"}},
    {20,
     {"FF0000/FFFFFF db", "FFFF00/000000 db", "FFFF00/FFFFFF db", "FFFFFF/FFFFFF db", "FF0000/FFFFFF df db"}},
    {26,
     {"FF0000/FFFFFF db b", "FFFF00/FFFFFF db b", "FFFF00/FFFFFF db b", "000000/FFFFFF df db b",
      "000000/FFFFFF df db b"}},
    {28,
     {"0000FF/FFFFFF db b", "0000FF/000000 db b", "0000FF/FFFFFF db b", "0000FF/FFFFFF db b",
      "0000FF/FFFFFF db b"}},
    {29,
     {"808080/FFFFFF db i", "C0C0C0/000000 db i", "C0C0C0/FFFFFF db i", "808080/FFFFFF db i",
      "808080/FFFFFF db i"}},
    {35,
     {"808000/FFFFFF db bi", "808000/FFFFFF db bi", "808000/FFFFFF db bi", "808000/FFFFFF df db bi",
      "808000/FFFFFF df db bi"}},
    {36,
     {"808000/FFFFFF db bu", "808000/FFFFFF db bu", "808000/FFFFFF db bu", "000000/FFFFFF", "000000/FFFFFF"}},
    {40,
     {"000000/FFFFFF df db bu", "000000/FFFFFF df db bu", "000000/FFFFFF df db bu", "000000/FFFFFF df db bu",
      "000000/FFFFFF df db bu"}},
};

TqsColorElementRec ParseCell(const char *cell)
{
    const QStringList parts = QString::fromLatin1(cell).split(u' ', Qt::SkipEmptyParts);
    TqsColorElementRec e;
    const QStringList colours = parts.value(0).split(u'/');
    e.Foreground = colours.value(0).toUInt(nullptr, 16);
    e.Background = colours.value(1).toUInt(nullptr, 16);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &flag = parts.at(i);
        if (flag == u"df")
            e.UseDefaultForeground = true;
        else if (flag == u"db")
            e.UseDefaultBackground = true;
        else {
            e.Bold = flag.contains(u'b');
            e.Italic = flag.contains(u'i');
            e.Underline = flag.contains(u'u');
        }
    }
    return e;
}

QString SchemeTextOf(int column)
{
    TqsStyleMemoParser parser;
    for (int i = 0; i < kColorElementCount; ++i)
        parser.SetElement(i, TqsColorElementRec{});
    for (const SchemeRow &row : kSchemeRows)
        parser.SetElement(row.element, ParseCell(row.cells[column]));
    return parser.GetSchemeText();
}

// The value of key in one entry: the text after the first "key=" up to the
// next ";" or the end of the entry. The first occurrence counts even inside a
// longer key ("df=" also holds "f="), which is why writers put "f=" first.
bool ValueOf(QStringView entry, QStringView key, QStringView *value)
{
    const QString needle = key.toString() + u'=';
    const qsizetype at = entry.indexOf(needle);
    if (at < 0)
        return false;
    const qsizetype from = at + needle.size();
    const qsizetype semi = entry.indexOf(u';', from);
    *value = semi < 0 ? entry.sliced(from) : entry.sliced(from, semi - from);
    return true;
}

} // namespace

TqsStyleMemoParser::TqsStyleMemoParser()
{
    for (const SchemeRow &row : kSchemeRows)
        m_elements[row.element] = ParseCell(row.cells[0]);
}

void TqsStyleMemoParser::SetElement(int index, const TqsColorElementRec &element)
{
    if (index < 0 || index >= kColorElementCount)
        return;
    m_elements[index] = element;
    ++m_revision;
}

QString TqsStyleMemoParser::GetSchemeText() const
{
    QString text;
    for (int i = 0; i < kColorElementCount; ++i) {
        const TqsColorElementRec &e = m_elements[i];
        // Colours are written as signed 32-bit integers (system colours are negative).
        text += QStringLiteral("e=%1;f=%2;b=%3;").arg(i).arg(qint32(e.Foreground)).arg(qint32(e.Background));
        if (e.UseDefaultForeground)
            text += QStringLiteral("df=1;");
        if (e.UseDefaultBackground)
            text += QStringLiteral("db=1;");
        if (e.Bold || e.Italic || e.Underline) {
            text += QStringLiteral("s=");
            if (e.Bold)
                text += u'b';
            if (e.Italic)
                text += u'i';
            if (e.Underline)
                text += u'u';
            text += u';';
        }
        text += u'|';
    }
    return text;
}

void TqsStyleMemoParser::SetSchemeText(const QString &text)
{
    QStringView rest(text);
    for (qsizetype bar = rest.indexOf(u'|'); bar >= 0; bar = rest.indexOf(u'|')) {
        const QStringView entry = rest.first(bar);
        rest = rest.sliced(bar + 1);
        QStringView value;
        if (!ValueOf(entry, u"e", &value))
            continue;
        const int index = value.toInt();
        if (index < 0 || index >= kColorElementCount)
            continue;
        TqsColorElementRec e = m_elements[index];
        if (ValueOf(entry, u"f", &value))
            e.Foreground = TColor(value.toInt());
        if (ValueOf(entry, u"b", &value))
            e.Background = TColor(value.toInt());
        e.UseDefaultForeground = ValueOf(entry, u"df", &value) && value == u"1";
        e.UseDefaultBackground = ValueOf(entry, u"db", &value) && value == u"1";
        QStringView style;
        const bool hasStyle = ValueOf(entry, u"s", &style);
        e.Bold = hasStyle && style.contains(u'b');
        e.Italic = hasStyle && style.contains(u'i');
        e.Underline = hasStyle && style.contains(u'u');
        SetElement(index, e);
    }
}

const std::array<TqsStyleMemoColorScheme, 5> &PredefinedColorSchemes()
{
    using namespace editortext;
    static const std::array<TqsStyleMemoColorScheme, 5> schemes = {{
        {sSchemeDefault.toString(), SchemeTextOf(0), 0x000000, 0xFFFFFF, 0x8000000E, 0x8000000D, 0x80000018},
        {sSchemeMidnight.toString(), SchemeTextOf(1), 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0x808080},
        {sSchemeDeepBlue.toString(), SchemeTextOf(2), 0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF, 0xFF8000},
        {sSchemeCharcoal.toString(), SchemeTextOf(3), 0x000000, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080},
        {sSchemeBlackAndWhite.toString(), SchemeTextOf(4), 0x000000, 0xFFFFFF, 0xFFFFFF, 0x800000, 0xFFD5AA},
    }};
    return schemes;
}

QString FindColorScheme(const QString &name)
{
    for (const TqsStyleMemoColorScheme &scheme : PredefinedColorSchemes())
        if (scheme.Name.compare(name, Qt::CaseInsensitive) == 0)
            return scheme.Scheme;
    return {};
}

const QStringList &ColorElementNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (int i = 0; i < kColorElementCount; ++i)
            list << QStringLiteral("Element %1").arg(i);
        const std::pair<int, const char *> named[] = {
            {0, "Plain text"},     {1, "Comment"},       {3, "String"},
            {4, "Number"},         {5, "At-rule"},       {10, "Property"},
            {11, "Property link"}, {12, "URL"},          {13, "URL link"},
            {14, "Selector"},      {15, "Value"},        {20, "Hex colour"},
            {26, "Punctuation"},   {28, "!important"},   {29, "HTML comment marker"},
            {35, "@import"},       {36, "@import link"}, {40, "Matching brace"},
        };
        for (const auto &[index, name] : named)
            list[index] = QString::fromLatin1(name);
        return list;
    }();
    return names;
}

} // namespace skelmar
