#include "model/u_CssProcs.h"

#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_RegexProcs.h"

namespace skelmar {

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The name must stand after a character that cannot be part of a name:
// "color" is not found in "border-color", nor "order" in "border". A "_" or
// "*" before it (hacks for old browsers) still counts as the property.
QString PropertyPattern(const QString &property)
{
    return QStringLiteral("[^\\-a-zA-Z0-9]") + MakeCaseInsensitivePattern(property) +
           QStringLiteral("\\s*\\:");
}

// A block without its braces may begin with the property itself; the
// pattern above needs a character before the name and so misses it. The
// name must end there: "col" is not the start of "color".
TextExtent PropertyAtStart(const QString &masked, const QString &property)
{
    if (masked.size() < property.size() ||
        QStringView(masked).left(property.size()).compare(property, Qt::CaseInsensitive) != 0)
        return {};
    if (!QStringView(masked).mid(property.size()).trimmed().startsWith(u':'))
        return {};
    const qsizetype colon = masked.indexOf(u':');
    if (colon < 0)
        return {};
    return {true, 1, int(colon)};
}

TextExtent PropertyIn(const QString &masked, const QString &property)
{
    const RegexMatch m = TqsRegexObj(PropertyPattern(property)).Search(masked);
    if (m.Found())
        return {true, m.start + 1, m.length - 1};
    return PropertyAtStart(masked, property);
}

// 0-based index of the first ";" or "}" at or after `from`, or the length.
qsizetype ValueEnd(const QString &masked, qsizetype from)
{
    for (qsizetype i = from; i < masked.size(); ++i) {
        if (masked.at(i) == u';' || masked.at(i) == u'}')
            return i;
    }
    return masked.size();
}

// The declaration found at `property` if its value equals `value`.
TextExtent MatchDeclaration(const QString &block, const QString &masked, const TextExtent &property,
                            const QString &value, qsizetype *valueEnd)
{
    const qsizetype valueStart = property.start - 1 + property.length;
    *valueEnd = ValueEnd(masked, valueStart);
    QString found = block.mid(valueStart, *valueEnd - valueStart);
    if (found.startsWith(u':'))
        found.remove(0, 1);
    if (LowerCopy(found.trimmed()) != LowerCopy(value.trimmed()))
        return {};
    qsizetype end = *valueEnd;
    if (end < masked.size() && masked.at(end) != u'}')
        ++end;
    while (end < block.size() && IsLineBreak(block.at(end)))
        ++end;
    return {true, property.start, int(end - (property.start - 1))};
}

} // namespace

QString MakeCaseInsensitivePattern(const QString &name)
{
    return CaseInsensitivePattern(name);
}

TextExtent FindProperty(const QString &block, const QString &property)
{
    if (property.isEmpty())
        return {};
    return PropertyIn(MaskCss(block), property);
}

TextExtent FindDeclaration(const QString &block, const QString &property, const QString &value)
{
    if (property.isEmpty())
        return {};
    // One forward pass over the declarations of the property; declarations
    // whose value differs are passed over and never looked at again. Only
    // when none matches does a block that begins with the property count.
    const QString masked = MaskCss(block);
    const TqsRegexObj pattern(PropertyPattern(property));
    std::vector<std::pair<qsizetype, qsizetype>> passed; // 0-based [start, end)
    int from = 1;
    while (true) {
        const RegexMatch m = pattern.Search(masked, from);
        if (!m.Found())
            break;
        qsizetype valueEnd = 0;
        const TextExtent name{true, m.start + 1, m.length - 1};
        const TextExtent extent = MatchDeclaration(block, masked, name, value, &valueEnd);
        if (extent.found)
            return extent;
        passed.emplace_back(name.start - 1, valueEnd);
        from = int(valueEnd) + 1;
    }
    if (!PropertyAtStart(masked, property).found)
        return {};
    // The name ends at the first ":" outside the declarations passed over.
    qsizetype colon = masked.indexOf(u':');
    for (const auto &[start, end] : passed) {
        if (colon >= start && colon < end)
            colon = masked.indexOf(u':', end);
    }
    if (colon < 0)
        return {};
    qsizetype valueEnd = 0;
    return MatchDeclaration(block, masked, {true, 1, int(colon)}, value, &valueEnd);
}

bool DeleteDeclaration(const QString &property, const QString &value, QString &block)
{
    const TextExtent extent = FindDeclaration(block, property, value);
    if (!extent.found)
        return false;
    block.remove(extent.start - 1, extent.length);
    return true;
}

void DeleteProperty(const QString &property, QString &block)
{
    if (property.isEmpty())
        return;
    const QString masked = MaskCss(block);
    const RegexMatch m =
        TqsRegexObj(PropertyPattern(property) + QStringLiteral("[^\\;\\}]*[\\;\\}]")).Search(masked);
    if (!m.Found())
        return;
    const qsizetype start = m.start; // 0-based index of the name
    qsizetype end = m.End() - 1;     // 0-based, just past the terminator
    if (masked.at(end - 1) == u'}')
        --end; // the closing brace stays
    while (end < block.size() && (block.at(end) == u'\t' || IsLineBreak(block.at(end))))
        ++end;
    block.remove(start, end - start);
}

bool SetPropertyValue(const QString &property, const QString &value, QString &block,
                      const TqsRuleFormat &format)
{
    if (property.isEmpty())
        return false;
    if (value.isEmpty()) {
        DeleteProperty(property, block);
        return true;
    }
    QString bare = block;
    bare.remove(u'\t').remove(u'\r').remove(u'\n').remove(u' ');
    if (bare == QLatin1String("{}")) {
        block = QStringLiteral("{\r\n\t") + property + format.colonStr + value + QStringLiteral(";\r\n}");
        return true;
    }
    const QString masked = MaskCss(block);
    const TextExtent found = PropertyIn(masked, property);
    if (!found.found)
        return AppendDeclaration(property, value, block, format);
    const qsizetype colon = masked.indexOf(u':', found.start - 1);
    if (colon < 0)
        return false;
    const qsizetype terminator = ValueEnd(masked, colon + 1);
    if (terminator >= masked.size())
        return false;
    QString inserted = u' ' + value;
    if (masked.at(terminator) == u'}')
        inserted += QLatin1String(";\r\n");
    block.replace(colon + 1, terminator - colon - 1, inserted);
    return true;
}

namespace {

// The longest run of TABs (else of blanks) that begins a line; one blank when
// there is none.
QString BlockIndentation(const QString &block)
{
    qsizetype bestTabs = 0;
    qsizetype bestBlanks = 0;
    bool lineStart = true;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (lineStart) {
            qsizetype tabs = 0;
            while (i + tabs < block.size() && block.at(i + tabs) == u'\t')
                ++tabs;
            qsizetype blanks = 0;
            while (i + blanks < block.size() && block.at(i + blanks) == u' ')
                ++blanks;
            bestTabs = qMax(bestTabs, tabs);
            bestBlanks = qMax(bestBlanks, blanks);
        }
        lineStart = IsLineBreak(block.at(i));
    }
    if (bestTabs > 0)
        return QString(bestTabs, u'\t');
    return QString(qMax<qsizetype>(bestBlanks, 1), u' ');
}

// The block's own line break, or a blank for a block on one line.
QString BlockSeparator(const QString &block)
{
    if (block.contains(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    if (block.contains(u'\n'))
        return QStringLiteral("\n");
    if (block.contains(u'\r'))
        return QStringLiteral("\r");
    return QStringLiteral(" ");
}

void TrimRight(QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
}

} // namespace

bool AppendDeclaration(const QString &property, const QString &value, QString &block,
                       const TqsRuleFormat &format)
{
    TrimRight(block);
    const QString indentation = BlockIndentation(block);
    const QString declaration = indentation + property + format.colonStr + value + u';';
    QString inner = block;
    const QString innerMasked = MaskCss(inner);
    // Braces are removed only where they are syntax.
    for (qsizetype i = innerMasked.size() - 1; i >= 0; --i) {
        if (innerMasked.at(i) == u'{' || innerMasked.at(i) == u'}')
            inner.remove(i, 1);
    }
    if (inner.trimmed().isEmpty()) {
        block = QStringLiteral("{\r\n") + declaration + QStringLiteral("\r\n}");
        return true;
    }
    const QString separator = BlockSeparator(block);
    const qsizetype close = MaskCss(block).indexOf(u'}');
    if (close >= 0)
        block.truncate(close);
    qsizetype closingStart = block.size();
    while (closingStart > 0 && (block.at(closingStart - 1) == u'\t' || block.at(closingStart - 1) == u' '))
        --closingStart;
    const QString closing = block.mid(closingStart) + u'}';
    TrimRight(block);
    const QString masked = MaskCss(block);
    if (!masked.endsWith(u';') && !block.endsWith(QLatin1String("*/")))
        block += u';';
    block += separator + declaration + separator + closing;
    return true;
}

bool FormatRule(QString &block, bool multipleLines, const TqsRuleFormat &format)
{
    const QString original = block;
    // Strings and parenthesised contents are set aside so that none of the
    // layout changes below can touch them.
    const ProtectedText guarded = ProtectLiterals(block.trimmed(), true);
    // A TAB or line break may be all that separates two words of a value
    // ("87%)" CR LF TAB "repeat"): it becomes a blank, which the collapsing
    // below removes again wherever it only laid the block out.
    static const TqsRegexObj layout(QStringLiteral("[\\t\\r\\n]+"));
    QString text = layout.ReplaceAll(guarded.text, QStringLiteral(" "));
    text.remove(u'{').remove(u'}');
    text = text.trimmed();
    static const TqsRegexObj blanks(QStringLiteral(" {2,}"));
    text = blanks.ReplaceAll(text, QStringLiteral(" "));
    text.replace(QLatin1String("; "), QLatin1String(";")).replace(QLatin1String("*/ "), QLatin1String("*/"));
    text = text.trimmed();
    if (multipleLines) {
        const QString indentation =
            format.useTabs ? QStringLiteral("\t") : QString(qMax(format.tabWidth, 0), u' ');
        text.replace(u';', QStringLiteral(";\r\n") + indentation);
        text.replace(QLatin1String("*/"), QStringLiteral("*/\r\n") + indentation);
        text = QStringLiteral("{\r\n") + indentation + text.trimmed() + QStringLiteral("\r\n}");
    } else {
        text.replace(u';', QLatin1String("; "));
        text.replace(QLatin1String("*/"), QLatin1String("*/ "));
        text = QStringLiteral("{ ") + text.trimmed() + QStringLiteral(" }");
    }
    block = RestoreLiterals(text, guarded);
    return block != original;
}

void RemoveLastSemicolons(QString &text)
{
    const QString masked = MaskCss(text);
    const QList<RegexMatch> matches = TqsRegexObj(QStringLiteral("\\;[\\ \\n\\r]*\\}")).SearchAll(masked);
    for (auto it = matches.crbegin(); it != matches.crend(); ++it)
        text.remove(it->start - 1, 1);
}

bool HasImportant(const QString &value)
{
    return value.contains(QLatin1String("!important"), Qt::CaseInsensitive);
}

bool RemoveImportant(QString &value)
{
    if (!value.contains(u'!'))
        return false;
    const ProtectedText guarded = ProtectLiterals(value, true);
    QString text = guarded.text;
    while (text.contains(QLatin1String("! ")))
        text.replace(QLatin1String("! "), QLatin1String("!"));
    const qsizetype at = text.indexOf(QLatin1String("!important"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return false; // the value is left exactly as it was
    text.remove(at, 10);
    value = RestoreLiterals(text, guarded).trimmed();
    return true;
}

bool ExtractUrl(const QString &value, QString &address)
{
    address.clear();
    if (!value.contains(QLatin1String("url"), Qt::CaseInsensitive))
        return false;
    const QString text = value.trimmed();
    const QString masked = LowerCopy(MaskCss(text));
    const qsizetype open = masked.indexOf(QLatin1String("url("));
    if (open < 0)
        return false;
    const qsizetype inner = open + 4;
    const qsizetype close = masked.indexOf(u')', inner);
    if (close < 0)
        return false;
    // Only the quotes around the address go; a data URL keeps its own.
    QString found = text.mid(inner, close - inner).trimmed();
    if (found.size() >= 2 && (found.front() == u'"' || found.front() == u'\'') &&
        found.back() == found.front())
        found = found.mid(1, found.size() - 2);
    else if (!found.isEmpty() && (found.front() == u'"' || found.front() == u'\''))
        found.remove(0, 1);
    address = found;
    return !address.isEmpty();
}

} // namespace skelmar
