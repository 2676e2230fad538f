#include "model/CssScan.h"

#include <QStringList>

namespace skelmar {

namespace {

constexpr char16_t kFirstPlaceholder = u'\uE000';
constexpr char16_t kLastPlaceholder = u'\uF8FF';

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// The kinds of a text being filled in, and what was left open.
struct Scan
{
    const QString &text;
    std::vector<CssCharKind> &kinds;
    CssScanOpenings *openings;

    void NoteOpen(qsizetype &first, qsizetype at) const
    {
        if (openings && first < 0)
            first = at;
    }
};

// Marks a quoted string starting at `i` (its opening quote) and returns the
// index just past it.
qsizetype ScanString(const Scan &scan, qsizetype i, CssCharKind kind)
{
    const QString &text = scan.text;
    const qsizetype open = i;
    const QChar quote = text.at(i);
    scan.kinds[i++] = kind;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (IsLineBreak(c))
            break; // an unclosed string ends with its line
        scan.kinds[i] = kind;
        if (c == u'\\' && i + 1 < text.size()) {
            scan.kinds[i + 1] = kind;
            i += 2;
            continue;
        }
        ++i;
        if (c == quote)
            return i;
    }
    if (scan.openings) {
        scan.NoteOpen(quote == u'"' ? scan.openings->unclosedDoubleQuote : scan.openings->unclosedSingleQuote,
                      open);
        scan.openings->unclosedStrings.emplace_back(open, i);
    }
    return i;
}

// Marks the comment that starts at `i` ("/*") through its "*/", or to the
// end of the text when it is not closed; returns the index just past it.
qsizetype ScanComment(const Scan &scan, qsizetype i)
{
    const qsizetype close = scan.text.indexOf(QLatin1String("*/"), i + 2);
    if (close < 0 && scan.openings)
        scan.NoteOpen(scan.openings->unclosedComment, i);
    const qsizetype end = close < 0 ? scan.text.size() : close + 2;
    for (; i < end; ++i)
        scan.kinds[i] = CssCharKind::Comment;
    return end;
}

bool FollowsUrl(const QString &text, qsizetype paren)
{
    return paren >= 3 && QStringView(text).mid(paren - 3, 3).compare(u"url", Qt::CaseInsensitive) == 0;
}

// Unquoted url(...): everything up to the ")" is the address, braces and
// semicolons included; a line break ends a broken one.
qsizetype ScanRawUrl(const Scan &scan, qsizetype i)
{
    const QString &text = scan.text;
    std::vector<CssCharKind> &kinds = scan.kinds;
    while (i < text.size() && text.at(i) != u')' && !IsLineBreak(text.at(i)))
        kinds[i++] = CssCharKind::InParen;
    return i < text.size() && text.at(i) == u')' ? i + 1 : i;
}

// Parenthesised contents after the "(" at `open`; returns the index just past
// the closing ")" (or of the brace or end that cut an unclosed one short).
qsizetype ScanParens(const Scan &scan, qsizetype open)
{
    const QString &text = scan.text;
    std::vector<CssCharKind> &kinds = scan.kinds;
    qsizetype i = open + 1;
    if (FollowsUrl(text, open)) {
        qsizetype j = i;
        while (j < text.size() && (text.at(j) == u' ' || text.at(j) == u'\t'))
            ++j;
        if (j >= text.size() || !IsQuote(text.at(j)))
            return ScanRawUrl(scan, i);
    }
    int depth = 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (IsQuote(c)) {
            i = ScanString(scan, i, CssCharKind::InParen);
            continue;
        }
        // A comment is a comment inside a function's parentheses too: the
        // quotes and parentheses it holds count for nothing.
        if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            i = ScanComment(scan, i);
            continue;
        }
        if (c == u'{' || c == u'}')
            return i; // an unclosed parenthesis does not swallow blocks
        if (c == u')' && --depth == 0)
            return i + 1;
        if (c == u'(')
            ++depth;
        kinds[i++] = CssCharKind::InParen;
    }
    return i;
}

} // namespace

std::vector<CssCharKind> ScanCss(const QString &text, CssScanOpenings *openings)
{
    std::vector<CssCharKind> kinds(size_t(text.size()), CssCharKind::Code);
    if (openings)
        *openings = {};
    const Scan scan{text, kinds, openings};
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            i = ScanComment(scan, i);
        } else if (IsQuote(c)) {
            i = ScanString(scan, i, CssCharKind::Quoted);
        } else if (c == u'(') {
            i = ScanParens(scan, i);
        } else {
            ++i;
        }
    }
    return kinds;
}

QString MaskCss(const QString &text, bool maskParens)
{
    const std::vector<CssCharKind> kinds = ScanCss(text);
    QString masked = text;
    QChar *data = masked.data();
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (kinds[i] == CssCharKind::Comment)
            data[i] = u' ';
        else if (kinds[i] == CssCharKind::Quoted || (maskParens && kinds[i] == CssCharKind::InParen))
            data[i] = kMaskChar;
    }
    return masked;
}

bool IsLiteralPlaceholder(QChar c)
{
    return c.unicode() >= kFirstPlaceholder && c.unicode() <= kLastPlaceholder;
}

ProtectedText ProtectLiterals(const QString &text, bool ordered)
{
    ProtectedText result;
    result.ordered = ordered;
    const std::vector<CssCharKind> kinds = ScanCss(text);
    const qsizetype limit = kLastPlaceholder - kFirstPlaceholder + 1;
    qsizetype i = 0;
    while (i < text.size()) {
        const CssCharKind kind = kinds[i];
        const bool literal = kind == CssCharKind::Quoted || kind == CssCharKind::InParen;
        // A character that looks like a placeholder must not be taken for one.
        const bool clash =
            ordered ? text.at(i) == QChar(kFirstPlaceholder) : IsLiteralPlaceholder(text.at(i));
        if (!literal && !clash) {
            result.text += text.at(i++);
            continue;
        }
        qsizetype end = i + 1;
        while (literal && end < text.size() && kinds[end] == kind)
            ++end;
        const QString piece = text.mid(i, end - i);
        if (!ordered && result.literals.size() >= limit) {
            result.text += piece; // more literals than placeholders: left as they are
        } else {
            result.text += ordered ? QChar(kFirstPlaceholder)
                                   : QChar(char16_t(kFirstPlaceholder + result.literals.size()));
            result.literals << piece;
        }
        i = end;
    }
    return result;
}

QString LiteralOf(QChar c, const ProtectedText &source)
{
    if (source.ordered || !IsLiteralPlaceholder(c))
        return {};
    const qsizetype index = c.unicode() - kFirstPlaceholder;
    return index < source.literals.size() ? source.literals.at(index) : QString();
}

QString RestoreLiterals(const QString &text, const ProtectedText &source)
{
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (const QChar c : text) {
        if (source.ordered && c == QChar(kFirstPlaceholder) && next < source.literals.size())
            out += source.literals.at(next++);
        else if (!source.ordered && IsLiteralPlaceholder(c) &&
                 c.unicode() - kFirstPlaceholder < source.literals.size())
            out += source.literals.at(c.unicode() - kFirstPlaceholder);
        else
            out += c;
    }
    return out;
}

} // namespace skelmar
