#include "sweeper/SweeperLayout.h"

#include "sweeper/SweeperLexer.h"

namespace skelmar::sweeper {

QStringView TrimWhite(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (IsWhite(text[start]) || text[start] == u'\r'))
        ++start;
    while (end > start && (IsWhite(text[end - 1]) || text[end - 1] == u'\r'))
        --end;
    return text.mid(start, end - start);
}

namespace {

// Runs of two or more blanks (spaces or tabs) directly before "{" become one
// blank. Copies
// untouched stretches whole: only the places that change are visited.
QString CollapseBlanksBeforeBrace(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype brace = text.indexOf(QLatin1Char('{')); brace >= 0;
         brace = text.indexOf(QLatin1Char('{'), brace + 1)) {
        qsizetype first = brace;
        while (first > copied && IsBlank(text[first - 1]))
            --first;
        if (brace - first < 2)
            continue;
        if (out.isEmpty())
            out.reserve(text.size());
        out += QStringView(text).mid(copied, first - copied);
        out += QLatin1Char(' ');
        copied = brace;
    }
    if (copied == 0)
        return text; // nothing changed: share the text instead of copying it
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace

QString NormaliseBreaks(const QString &text)
{
    const QString collapsed = CollapseBlanksBeforeBrace(text);
    QString out;
    const qsizetype n = collapsed.size();
    qsizetype copied = 0;
    for (qsizetype i = collapsed.indexOf(QLatin1Char('\n')); i >= 0 && i < n;
         i = collapsed.indexOf(QLatin1Char('\n'), i + 1)) {
        // A run of line breaks is one line break (empty lines go, and so do
        // lines of blanks, which removing extra spaces would empty) ...
        qsizetype j = i;
        for (qsizetype k = j + 1;; k = j + 1) {
            while (k < n && IsBlank(collapsed[k]))
                ++k;
            if (k >= n || collapsed[k] != u'\n')
                break;
            j = k;
        }
        // ... and a brace at the start of the next line, after any indent,
        // joins the line before it.
        qsizetype k = j + 1;
        while (k < n && IsBlank(collapsed[k]))
            ++k;
        const bool joins = k < n && collapsed[k] == u'{';
        if (!joins && j == i) {
            continue; // a single line break that stays
        }
        if (out.isEmpty())
            out.reserve(collapsed.size());
        out += QStringView(collapsed).mid(copied, i - copied);
        if (joins) {
            out += QLatin1Char(' ');
            copied = k;
            i = k - 1;
        } else {
            out += QLatin1Char('\n');
            copied = j + 1;
            i = j;
        }
    }
    if (copied == 0)
        return collapsed; // nothing joined or removed
    out += QStringView(collapsed).mid(copied);
    // Joining may leave "  {" again ("p \n{"); collapse once more so that a
    // second sweep finds nothing left to do.
    return CollapseBlanksBeforeBrace(out);
}

namespace {

// The block's content on one line: braces gone, line breaks and tabs as
// blanks, runs of blanks as one, no blank after "; " or after a comment.
QString CollapseBlock(QStringView block)
{
    QString flat;
    flat.reserve(block.size());
    bool pendingBlank = false;
    const qsizetype n = block.size();
    qsizetype i = 0;
    auto flushBlank = [&] {
        if (pendingBlank && !flat.isEmpty() && !flat.endsWith(QLatin1Char(';')))
            flat += QLatin1Char(' ');
        pendingBlank = false;
    };
    bool afterComment = false;
    while (i < n) {
        const QChar c = block[i];
        if (c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        if (IsWhite(c) || c == u'\r') {
            if (!afterComment)
                pendingBlank = true;
            ++i;
            continue;
        }
        flushBlank();
        if (c.unicode() == kCommentMark && i + kPlaceholderLength <= n) {
            flat += block.mid(i, kPlaceholderLength);
            i += kPlaceholderLength;
            afterComment = true;
            continue;
        }
        if (IsPlaceholderMark(c) && i + kPlaceholderLength <= n) {
            flat += block.mid(i, kPlaceholderLength);
            i += kPlaceholderLength;
        } else {
            flat += c;
            ++i;
        }
        afterComment = false;
    }
    return flat;
}

// Inserts `after` behind every ";" and every comment placeholder.
QString BreakAfterSeparators(const QString &flat, const QString &after)
{
    QString out;
    out.reserve(flat.size() + flat.size() / 4);
    const qsizetype n = flat.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = flat[i];
        if (IsPlaceholderMark(c) && i + kPlaceholderLength <= n) {
            out += QStringView(flat).mid(i, kPlaceholderLength);
            i += kPlaceholderLength;
            // A ";" right after a comment stays on the comment's line.
            if (c.unicode() == kCommentMark && !(i < n && flat[i] == u';'))
                out += after;
            continue;
        }
        out += c;
        if (c == u';')
            out += after;
        ++i;
    }
    return out;
}

QString SingleLine(const QString &flat)
{
    const QString broken = BreakAfterSeparators(flat, QStringLiteral(" "));
    return QStringLiteral("{ ") + TrimWhite(broken).toString() + QStringLiteral(" }");
}

QString MultipleLines(const QString &flat, const QString &indent)
{
    const QString breakIndent = QLatin1Char('\n') + indent;
    const QString broken = BreakAfterSeparators(flat, breakIndent);
    return QLatin1Char('{') + breakIndent + TrimWhite(broken).toString() + QStringLiteral("\n}");
}

} // namespace

QString LayoutBlock(QStringView block, const LayoutOptions &options)
{
    const QString flat = CollapseBlock(TrimWhite(block));
    switch (options.layout) {
    case RuleLayout::SingleLine:
        return SingleLine(flat);
    case RuleLayout::SingleLineIfShort: {
        const QString single = SingleLine(flat);
        QString measured = options.measureWithoutExtraSpaces ? RemoveExtraSpaces(single) : single;
        if (options.measureWithoutOptionalSemicolons)
            measured = RemoveOptionalSemicolons(measured, options.measureWithoutExtraSpaces);
        const qsizetype length = options.realLength ? options.realLength(measured) : measured.size();
        if (length < options.conditionalLineLength)
            return single;
        return MultipleLines(flat, options.indent);
    }
    case RuleLayout::MultipleLines:
    default:
        return MultipleLines(flat, options.indent);
    }
}

namespace {

bool IsSpaceEater(QChar c)
{
    return c == u':' || c == u';' || c == u',' || c == u'{' || c == u'}';
}

// For every position, whether it lies in a selector or at-rule prelude (text
// that runs up to a "{" rather than to a ";" or "}").
std::vector<bool> PreludeMap(const QString &text)
{
    std::vector<bool> prelude(size_t(text.size()), false);
    const qsizetype n = text.size();
    qsizetype start = 0;
    int parens = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        const QChar c = i < n ? text[i] : QChar(u';');
        if (c == u'(')
            ++parens;
        else if (c == u')' && parens > 0)
            --parens;
        if (c != u'{' && c != u'}' && !(c == u';' && parens == 0))
            continue;
        if (c == u'{') {
            for (qsizetype k = start; k < i; ++k)
                prelude[size_t(k)] = true;
        }
        parens = 0;
        start = i + 1;
    }
    return prelude;
}

QString StripLineIndentAndBlankLines(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype lineStart = 0;
    while (lineStart < n) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        const bool hasBreak = lineEnd >= 0;
        if (!hasBreak)
            lineEnd = n;
        qsizetype first = lineStart;
        while (first < lineEnd && IsBlank(text[first]))
            ++first;
        if (first < lineEnd) {
            out += QStringView(text).mid(first, lineEnd - first);
            if (hasBreak)
                out += QLatin1Char('\n');
        }
        lineStart = lineEnd + 1;
    }
    return out;
}

} // namespace

QString RemoveExtraSpaces(const QString &text)
{
    const std::vector<bool> prelude = PreludeMap(text);
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!IsBlank(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype j = i;
        while (j < n && IsBlank(text[j]))
            ++j;
        const bool afterEater = !out.isEmpty() && IsSpaceEater(out.back());
        const QChar next = j < n ? text[j] : QChar();
        bool drop = afterEater || (j < n && IsSpaceEater(next));
        // "div :hover" is not "div:hover".
        if (drop && !afterEater && next == u':' && prelude[size_t(j)])
            drop = false;
        if (!drop)
            out += QStringView(text).mid(i, j - i);
        i = j;
    }
    return StripLineIndentAndBlankLines(out);
}

namespace {

// Whether the ";" at `semi` is optional: only white space, comments and
// further ";" stand between it and a "}". A run such as ";;" goes whole, so
// that a second sweep finds no ";" left to remove.
bool IsOptionalSemicolon(const QString &text, qsizetype semi)
{
    const qsizetype n = text.size();
    qsizetype j = semi + 1;
    while (j < n) {
        if (IsWhite(text[j]) || text[j] == u';')
            ++j;
        else if (IsCommentPlaceholder(text, j))
            j += kPlaceholderLength;
        else
            break;
    }
    return j < n && text[j] == u'}';
}

// Drops the ";" at `i` from the text being copied into `out`, leaving the
// white space around it as the block layout would lay out the rest: returns
// the index of the last character consumed.
qsizetype DropSemicolon(const QString &text, qsizetype i, bool blankLinesGo, QString &out)
{
    const qsizetype n = text.size();
    qsizetype next = i + 1; // the first character after the white space
    qsizetype lineBreak = -1;
    while (next < n && IsWhite(text[next])) {
        if (text[next] == u'\n' && lineBreak < 0)
            lineBreak = next;
        ++next;
    }
    const bool outEndsWhite = !out.isEmpty() && IsWhite(out.back());
    // Comments after it join the declaration's line: without the ";" a later
    // sweep reads them as the value's trailing comments and lays them out
    // there. Another ";" to drop takes the white space with this one.
    if (IsCommentPlaceholder(text, next)) {
        if (!out.isEmpty() && !outEndsWhite)
            out += QLatin1Char(' ');
        return next - 1;
    }
    if (next < n && text[next] == u';')
        return next - 1;
    // What stands before the ";" on its line, blanks left out.
    qsizetype lineEnd = out.size();
    while (lineEnd > 0 && IsBlank(out[lineEnd - 1]))
        --lineEnd;
    const bool aloneOnLine = lineEnd == 0 || out[lineEnd - 1] == u'\n';
    if (lineBreak >= 0) {
        // No blank stays at the end of a declaration's line. A ";" alone on
        // its line takes the line with it, unless it was all an empty block
        // held: its line stays as empty blocks are laid out.
        if (!aloneOnLine) {
            out.truncate(lineEnd);
            return lineBreak - 1;
        }
        qsizetype before = lineEnd;
        while (before > 0 && IsWhite(out[before - 1]))
            --before;
        if (!blankLinesGo && before > 0 && out[before - 1] == u'{')
            return lineBreak - 1;
        // Only a "}" follows: the empty line a rule leaves before other text
        // goes too, and so does the indent of the "}", as the next sweep
        // lays them out.
        out.truncate(lineEnd);
        while (out.endsWith(QLatin1String("\n\n")))
            out.chop(1);
        if (!out.isEmpty() && out.back() != u'\n')
            out += QLatin1Char('\n');
        return next - 1;
    }
    // A ";" that begins its line before the "}": the "}" takes its place,
    // without the empty line a rule leaves before other text.
    if (aloneOnLine) {
        out.truncate(lineEnd);
        while (out.endsWith(QLatin1String("\n\n")))
            out.chop(1);
        return next - 1;
    }
    // "*/ ; }" does not leave two blanks behind, but "{ ; }" becomes "{  }",
    // the layout of an empty block.
    if (lineEnd > 0 && out[lineEnd - 1] == u'{')
        return i;
    return outEndsWhite ? next - 1 : i;
}

} // namespace

QString RemoveOptionalSemicolons(const QString &text, bool blankLinesGo)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u';' && IsOptionalSemicolon(text, i))
            i = DropSemicolon(text, i, blankLinesGo, out);
        else
            out += text[i];
    }
    return out;
}

} // namespace skelmar::sweeper
