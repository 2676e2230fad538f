#include "model/CssFilters.h"

#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_RegexProcs.h"

#include <utility>
#include <vector>

namespace skelmar {

namespace {

// 0-based [start, end) ranges in increasing order, not overlapping.
using Spans = std::vector<std::pair<qsizetype, qsizetype>>;

// Removes or blanks the spans in one pass: a string builder instead of
// deleting piece by piece, so whole documents stay linear.
void ApplySpans(QString &text, const Spans &spans, bool blank)
{
    if (spans.empty())
        return;
    if (blank) {
        QChar *data = text.data();
        for (const auto &[start, end] : spans) {
            for (qsizetype i = start; i < end; ++i)
                data[i] = u' ';
        }
        return;
    }
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (const auto &[start, end] : spans) {
        out += QStringView(text).mid(copied, start - copied);
        copied = end;
        // The text on either side must not join into a comment mark: "/"
        // and "*" that a comment stood between are two characters still.
        if (!out.isEmpty() && copied < text.size()) {
            const QChar before = out.back();
            const QChar after = text.at(copied);
            if ((before == u'/' && after == u'*') || (before == u'*' && after == u'/'))
                out += u' ';
        }
    }
    out += QStringView(text).mid(copied);
    text = out;
}

Spans MatchSpans(const QString &pattern, RegexMode mode, const QString &subject)
{
    Spans spans;
    for (const RegexMatch &m : TqsRegexObj(pattern, mode).SearchAll(subject)) {
        if (m.length > 0)
            spans.emplace_back(m.start - 1, m.start - 1 + m.length);
    }
    return spans;
}

bool ContainsCi(const QString &text, QStringView what)
{
    return text.contains(what, Qt::CaseInsensitive);
}

} // namespace

void StripComments(QString &text, bool blank)
{
    if (!text.contains(u'*'))
        return;
    Spans spans;
    qsizetype from = 0;
    const qsizetype close = text.indexOf(QLatin1String("*/"));
    const qsizetype open = text.indexOf(QLatin1String("/*"));
    if (close >= 0 && (open < 0 || close < open)) {
        // The end of a comment that began before this text, unless the "*/"
        // sits inside a string or url().
        if (ScanCss(text).at(close) == CssCharKind::Code) {
            from = close + 2;
            spans.emplace_back(0, from);
        }
    }
    const std::vector<CssCharKind> kinds = ScanCss(from == 0 ? text : text.mid(from));
    for (qsizetype i = 0; i < qsizetype(kinds.size());) {
        if (kinds[i] != CssCharKind::Comment) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < qsizetype(kinds.size()) && kinds[i] == CssCharKind::Comment)
            ++i;
        spans.emplace_back(from + start, from + i);
    }
    ApplySpans(text, spans, blank);
}

void StripAtStatements(QString &text, bool blank)
{
    if (!text.contains(u'@'))
        return;
    for (const QLatin1String keyword :
         {QLatin1String("@import"), QLatin1String("@namespace"), QLatin1String("@charset")}) {
        const QString masked = LowerCopy(MaskCss(text));
        Spans spans;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = masked.indexOf(keyword, from);
            if (at < 0)
                break;
            const qsizetype semicolon = masked.indexOf(u';', at + keyword.size());
            if (semicolon < 0)
                break;
            spans.emplace_back(at, semicolon + 1);
            from = semicolon + 1;
        }
        ApplySpans(text, spans, blank);
    }
}

void StripMediaWrappers(QString &text, bool blank)
{
    if (!ContainsCi(text, u"@media"))
        return;
    ApplySpans(
        text,
        MatchSpans(QStringLiteral("@[Mm][Ee][Dd][Ii][Aa][^\\{]*\\{"), RegexMode::Minimal, MaskCss(text)),
        blank);
    // A wrapper's closing brace is the "}" that follows another "}" with only
    // white space between; everything after the first brace of the pair goes.
    Spans spans = MatchSpans(QStringLiteral("\\}[\\t\\n\\r\\ ]*\\}"), RegexMode::Greedy, MaskCss(text));
    for (auto &span : spans)
        span.first = blank ? span.second - 1 : span.first + 1;
    ApplySpans(text, spans, blank);
}

void StripXmlStylesheets(QString &text, bool blank)
{
    ApplySpans(text, MatchSpans(QStringLiteral("<\\?xml\\-stylesheet[^>]*>"), RegexMode::Minimal, text),
               blank);
}

void StripStylesheetLinks(QString &text, bool blank)
{
    if (!ContainsCi(text, u"<link"))
        return;
    Spans spans;
    for (const auto &span : MatchSpans(QStringLiteral("<[Ll][Ii][Nn][Kk][^>]*>"), RegexMode::Minimal, text)) {
        const QString tag = text.mid(span.first, span.second - span.first);
        if (GetAttributeValue(tag, QStringLiteral("rel")).compare(u"stylesheet", Qt::CaseInsensitive) == 0)
            spans.push_back(span);
    }
    ApplySpans(text, spans, blank);
}

void StripBlocks(QString &text, bool blank)
{
    // Innermost blocks: a "{" whose next brace is a "}". One pass finds the
    // same blocks as matching "\{[^\}\{]*\}" from left to right.
    const QString masked = MaskCss(text);
    Spans spans;
    qsizetype open = -1;
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (masked.at(i) == u'{') {
            open = i;
        } else if (masked.at(i) == u'}' && open >= 0) {
            spans.emplace_back(open, i + 1);
            open = -1;
        }
    }
    ApplySpans(text, spans, blank);
}

void StripStyleElements(QString &text, bool blank)
{
    if (!ContainsCi(text, u"<style"))
        return;
    // Any character but NUL may stand inside a style element, non-Latin ones
    // included.
    ApplySpans(text,
               MatchSpans(QStringLiteral("\\<[Ss][Tt][Yy][Ll][Ee][^\\x00]*\\<\\/[Ss][Tt][Yy][Ll][Ee]*\\>"),
                          RegexMode::Minimal, text),
               blank);
}

void StripDelimited(QString &text, const QString &opening, const QString &closing,
                    bool caseInsensitiveOpening, bool blank)
{
    if (opening.isEmpty() || closing.isEmpty())
        return;
    const Qt::CaseSensitivity cs = caseInsensitiveOpening ? Qt::CaseInsensitive : Qt::CaseSensitive;
    Spans spans;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(opening, from, cs);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(closing, start + opening.size());
        if (end < 0)
            break;
        spans.emplace_back(start, end + closing.size());
        from = end + closing.size();
    }
    ApplySpans(text, spans, blank);
}

bool HasStyleElement(const QString &text)
{
    return ContainsCi(text, u"<style");
}

bool IsHtmlDocument(const QString &text)
{
    if (!text.contains(u'<'))
        return false;
    const bool page = ContainsCi(text, u"<html") && ContainsCi(text, u"<head") && ContainsCi(text, u"<body");
    return page || (ContainsCi(text, u"<style") && ContainsCi(text, u"</style"));
}

namespace {

// Drops the blanks and TABs that follow each line break.
QString RemoveIndentation(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool afterBreak = false;
    for (const QChar c : text) {
        if (afterBreak && (c == u' ' || c == u'\t'))
            continue;
        afterBreak = c == u'\n' || c == u'\r';
        out += c;
    }
    return out;
}

} // namespace

bool GetStyleBlocks(const QString &html, QStringList &list)
{
    list.clear();
    qsizetype start = html.indexOf(QLatin1String("<style"), 0, Qt::CaseInsensitive);
    while (start >= 0) {
        const qsizetype end = html.indexOf(QLatin1String("</style"), start + 6, Qt::CaseInsensitive);
        if (end < 0)
            break;
        QString block = html.mid(start, end - start);
        const qsizetype commentOpen = block.indexOf(QLatin1String("<!--"));
        if (commentOpen >= 0)
            block.remove(commentOpen, 4);
        const qsizetype commentClose = block.indexOf(QLatin1String("-->"));
        if (commentClose >= 0)
            block.remove(commentClose, 3);
        block.remove(0, block.indexOf(u'>') + 1);
        block = RemoveIndentation(block).trimmed();
        if (!block.isEmpty())
            list << block;
        start = html.indexOf(QLatin1String("<style"), end, Qt::CaseInsensitive);
    }
    return !list.isEmpty();
}

QString GetStyleBlocksText(const QString &html)
{
    QStringList list;
    GetStyleBlocks(html, list);
    return list.join(QString());
}

QString GetAttributeValue(const QString &tag, const QString &name)
{
    if (name.isEmpty() || !ContainsCi(tag, name))
        return {};
    QString copy = tag;
    copy.replace(QLatin1String("\r\n"), QLatin1String(" "));
    copy.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    while (copy.contains(QLatin1String(" =")))
        copy.replace(QLatin1String(" ="), QLatin1String("="));
    while (copy.contains(QLatin1String("= ")))
        copy.replace(QLatin1String("= "), QLatin1String("="));
    const qsizetype at = copy.indexOf(u' ' + name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype equals = at + 1 + name.size();
    if (equals >= copy.size() || copy.at(equals) != u'=')
        return {};
    qsizetype valueStart = equals + 1;
    qsizetype valueEnd = -1;
    if (valueStart < copy.size() && (copy.at(valueStart) == u'"' || copy.at(valueStart) == u'\'')) {
        const QChar quote = copy.at(valueStart++);
        valueEnd = copy.indexOf(quote, valueStart);
    } else {
        valueEnd = copy.indexOf(u' ', valueStart);
    }
    if (valueEnd < 0)
        valueEnd = copy.size() - 1; // up to the tag's closing ">"
    return copy.mid(valueStart, valueEnd - valueStart).trimmed();
}

} // namespace skelmar
