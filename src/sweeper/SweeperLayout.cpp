#include "sweeper/SweeperLayout.h"

#include "sweeper/SweeperInPlace.h"
#include "sweeper/SweeperLexer.h"

#include <optional>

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
// blank, in the text's own buffer. A text that needs no change is not
// touched (and so not copied when it is shared).
void CollapseBlanksBeforeBrace(QString &text)
{
    std::optional<InPlaceWriter> out; // opened at the first change
    const QString &in = text;
    qsizetype copied = 0; // read up to here
    for (qsizetype brace = in.indexOf(QLatin1Char('{')); brace >= 0;
         brace = in.indexOf(QLatin1Char('{'), brace + 1)) {
        qsizetype first = brace;
        while (first > copied && IsBlank(in[first - 1]))
            --first;
        if (brace - first < 2)
            continue;
        if (!out)
            out.emplace(text);
        out->append(QStringView(in).mid(copied, first - copied));
        out->append(QLatin1Char(' '));
        copied = brace;
    }
    if (!out)
        return;
    out->append(QStringView(in).mid(copied));
    out->Finish();
}

// Runs of line breaks become one, and a brace at the start of a line joins
// the line before it; true when anything changed.
bool JoinBreaks(QString &text)
{
    std::optional<InPlaceWriter> out; // opened at the first change
    const QString &in = text;
    const qsizetype n = in.size();
    qsizetype copied = 0; // read up to here
    for (qsizetype i = in.indexOf(QLatin1Char('\n')); i >= 0 && i < n;
         i = in.indexOf(QLatin1Char('\n'), i + 1)) {
        // A run of line breaks is one line break (empty lines go, and so do
        // lines of blanks, which removing extra spaces would empty) ...
        qsizetype j = i;
        for (qsizetype k = j + 1;; k = j + 1) {
            while (k < n && IsBlank(in[k]))
                ++k;
            if (k >= n || in[k] != u'\n')
                break;
            j = k;
        }
        // ... and a brace at the start of the next line, after any indent,
        // joins the line before it.
        qsizetype k = j + 1;
        while (k < n && IsBlank(in[k]))
            ++k;
        const bool joins = k < n && in[k] == u'{';
        if (!joins && j == i)
            continue; // a single line break that stays
        if (!out)
            out.emplace(text);
        out->append(QStringView(in).mid(copied, i - copied));
        if (joins) {
            out->append(QLatin1Char(' '));
            copied = k;
            i = k - 1;
        } else {
            out->append(QLatin1Char('\n'));
            copied = j + 1;
            i = j;
        }
    }
    if (!out)
        return false;
    out->append(QStringView(in).mid(copied));
    out->Finish();
    return true;
}

} // namespace

QString NormaliseBreaks(QString text)
{
    CollapseBlanksBeforeBrace(text);
    // Joining may leave "  {" again ("p \n{"); collapse once more so that a
    // second sweep finds nothing left to do.
    if (JoinBreaks(text))
        CollapseBlanksBeforeBrace(text);
    return text;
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
            measured = RemoveOptionalSemicolons(std::move(measured), options.measureWithoutExtraSpaces);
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

void StripLineIndentAndBlankLines(QString &text)
{
    InPlaceWriter out(text);
    const QString &in = text;
    const qsizetype n = in.size();
    qsizetype lineStart = 0;
    while (lineStart < n) {
        qsizetype lineEnd = in.indexOf(QLatin1Char('\n'), lineStart);
        const bool hasBreak = lineEnd >= 0;
        if (!hasBreak)
            lineEnd = n;
        qsizetype first = lineStart;
        while (first < lineEnd && IsBlank(in[first]))
            ++first;
        if (first < lineEnd) {
            out.append(QStringView(in).mid(first, lineEnd - first));
            if (hasBreak)
                out.append(QLatin1Char('\n'));
        }
        lineStart = lineEnd + 1;
    }
    out.Finish();
}

} // namespace

QString RemoveExtraSpaces(QString text)
{
    const std::vector<bool> prelude = PreludeMap(text);
    InPlaceWriter out(text);
    const QString &in = text;
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        if (!IsBlank(in[i])) {
            out.append(in[i++]);
            continue;
        }
        qsizetype j = i;
        while (j < n && IsBlank(in[j]))
            ++j;
        const bool afterEater = !out.isEmpty() && IsSpaceEater(out.back());
        const QChar next = j < n ? in[j] : QChar();
        bool drop = afterEater || (j < n && IsSpaceEater(next));
        // "div :hover" is not "div:hover".
        if (drop && !afterEater && next == u':' && prelude[size_t(j)])
            drop = false;
        if (!drop)
            out.append(QStringView(in).mid(i, j - i));
        i = j;
    }
    out.Finish();
    StripLineIndentAndBlankLines(text);
    return text;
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
qsizetype DropSemicolon(const QString &text, qsizetype i, bool blankLinesGo, InPlaceWriter &out)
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
            out.append(QLatin1Char(' '));
        return next - 1;
    }
    if (next < n && text[next] == u';')
        return next - 1;
    // What stands before the ";" on its line, blanks left out.
    qsizetype lineEnd = out.size();
    while (lineEnd > 0 && IsBlank(out.at(lineEnd - 1)))
        --lineEnd;
    const bool aloneOnLine = lineEnd == 0 || out.at(lineEnd - 1) == u'\n';
    if (lineBreak >= 0) {
        // No blank stays at the end of a declaration's line. A ";" alone on
        // its line takes the line with it, unless it was all an empty block
        // held: its line stays as empty blocks are laid out.
        if (!aloneOnLine) {
            out.truncate(lineEnd);
            return lineBreak - 1;
        }
        qsizetype before = lineEnd;
        while (before > 0 && IsWhite(out.at(before - 1)))
            --before;
        if (!blankLinesGo && before > 0 && out.at(before - 1) == u'{')
            return lineBreak - 1;
        // Only a "}" follows: the empty line a rule leaves before other text
        // goes too, and so does the indent of the "}", as the next sweep
        // lays them out.
        out.truncate(lineEnd);
        while (out.endsWith(u"\n\n"))
            out.chop(1);
        if (!out.isEmpty() && out.back() != u'\n')
            out.append(QLatin1Char('\n'));
        return next - 1;
    }
    // A ";" that begins its line before the "}": the "}" takes its place,
    // without the empty line a rule leaves before other text.
    if (aloneOnLine) {
        out.truncate(lineEnd);
        while (out.endsWith(u"\n\n"))
            out.chop(1);
        return next - 1;
    }
    // "*/ ; }" does not leave two blanks behind, but "{ ; }" becomes "{  }",
    // the layout of an empty block.
    if (lineEnd > 0 && out.at(lineEnd - 1) == u'{')
        return i;
    return outEndsWhite ? next - 1 : i;
}

} // namespace

QString RemoveOptionalSemicolons(QString text, bool blankLinesGo)
{
    InPlaceWriter out(text);
    const QString &in = text;
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] == u';' && IsOptionalSemicolon(in, i))
            i = DropSemicolon(in, i, blankLinesGo, out);
        else
            out.append(in[i]);
    }
    out.Finish();
    return text;
}

} // namespace skelmar::sweeper
