#include "sweeper/SweeperLexer.h"

namespace skelmar {

namespace {

constexpr char16_t kDigitBase = u'\uE100';

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Index just past a quoted string that starts at `start` (the quote). An
// unclosed string ends before the line break, as browsers read it.
qsizetype StringEnd(const QString &s, qsizetype start, bool &unclosed)
{
    const QChar quote = s[start];
    const qsizetype n = s.size();
    qsizetype j = start + 1;
    while (j < n) {
        const QChar c = s[j];
        if (c == u'\\') {
            // An escaped line break continues the string.
            if (j + 2 < n && s[j + 1] == u'\r' && s[j + 2] == u'\n')
                j += 3;
            else
                j += 2;
            continue;
        }
        if (c == quote)
            return j + 1;
        if (IsLineBreak(c)) {
            unclosed = true;
            return j;
        }
        ++j;
    }
    unclosed = true;
    return n;
}

// Index just past url( ... ) starting at `start` ("url(" already checked).
qsizetype UrlEnd(const QString &s, qsizetype start, bool &unclosedString)
{
    const qsizetype n = s.size();
    qsizetype j = start + 4;
    while (j < n) {
        const QChar c = s[j];
        if (c == u')')
            return j + 1;
        if (c == u'"' || c == u'\'') {
            j = StringEnd(s, j, unclosedString);
            continue;
        }
        if (c == u'\\') {
            j += 2;
            continue;
        }
        // An unclosed url( ends at the line break rather than swallowing the
        // sheet. The line break goes with it: were the lines joined, the url
        // would run on into the next line's text at the next sweep.
        if (IsLineBreak(c))
            return j + ((c == u'\r' && j + 1 < n && s[j + 1] == u'\n') ? 2 : 1);
        ++j;
    }
    return n;
}

bool StartsUrl(const QString &s, qsizetype i)
{
    if (i + 4 > s.size() || s[i + 3] != u'(')
        return false;
    if (QStringView(s).mid(i, 3).compare(u"url", Qt::CaseInsensitive) != 0)
        return false;
    return i == 0 || !IsIdentChar(s[i - 1]);
}

// Index just past a backslash escape at `start`, or start + 1 when the
// backslash escapes nothing (a line break or the end of the text).
qsizetype EscapeEnd(const QString &s, qsizetype start)
{
    const qsizetype n = s.size();
    qsizetype j = start + 1;
    if (j >= n || IsLineBreak(s[j]))
        return start + 1;
    if (!IsHexDigit(s[j]))
        return j + 1;
    const qsizetype limit = qMin(n, j + 6);
    while (j < limit && IsHexDigit(s[j]))
        ++j;
    // The white space that may end a hex escape stays outside the piece: the
    // layout steps keep at least one blank between two words, and remove
    // blanks only beside punctuation, which a hex escape can never run into.
    return j;
}

} // namespace

SweepSource::SweepSource(const QString &original) : m_original(original)
{
    const QString &s = m_original;
    const qsizetype n = s.size();
    m_protected.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const char16_t u = c.unicode();
        if (u == u'/' && i + 1 < n && s[i + 1] == u'*') {
            qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
            qsizetype end = close < 0 ? n : close + 2;
            if (close < 0)
                m_unclosedComment = true;
            AddPiece(kCommentMark, i, end);
            i = end;
        } else if (u == u'"' || u == u'\'') {
            const qsizetype end = StringEnd(s, i, m_unclosedString);
            AddPiece(kLiteralMark, i, end);
            i = end;
        } else if ((u == u'u' || u == u'U') && StartsUrl(s, i)) {
            const qsizetype end = UrlEnd(s, i, m_unclosedString);
            AddPiece(kLiteralMark, i, end);
            i = end;
        } else if (u == u'\\' && EscapeEnd(s, i) > i + 1) {
            const qsizetype end = EscapeEnd(s, i);
            AddPiece(kLiteralMark, i, end);
            i = end;
        } else if (u == u'\\' && i + 1 < n && IsLineBreak(s[i + 1])) {
            // A backslash before a line break escapes nothing; it keeps its
            // line break, or joined to the next line it would escape what
            // stands there.
            const qsizetype end = i + ((s[i + 1] == u'\r' && i + 2 < n && s[i + 2] == u'\n') ? 3 : 2);
            AddPiece(kLiteralMark, i, end);
            i = end;
        } else if (u >= 0xE000 && u <= 0xF8FF) {
            // A private-use character of the sheet itself must not pass for a placeholder.
            AddPiece(kLiteralMark, i, i + 1);
            ++i;
        } else if (u == u'\r') {
            m_protected += QLatin1Char('\n');
            const bool crlf = i + 1 < n && s[i + 1] == u'\n';
            if (m_lineBreak.isEmpty())
                m_lineBreak = crlf ? QStringLiteral("\r\n") : QStringLiteral("\r");
            i += crlf ? 2 : 1;
        } else {
            // A run of ordinary characters is copied at once.
            qsizetype j = i;
            while (j < n) {
                const char16_t v = s[j].unicode();
                if (v == u'\n' && m_lineBreak.isEmpty())
                    m_lineBreak = QStringLiteral("\n");
                if (v == u'{')
                    ++m_openBraces;
                else if (v == u'}')
                    ++m_closeBraces;
                else if (v == u'/' || v == u'"' || v == u'\'' || v == u'u' || v == u'U' || v == u'\\' ||
                         v == u'\r' || (v >= 0xE000 && v <= 0xF8FF))
                    break;
                ++j;
            }
            if (j == i) {
                // A special character that starts nothing ("/" alone, "u" of a word).
                m_protected += c;
                ++j;
            } else {
                m_protected += QStringView(s).mid(i, j - i);
            }
            i = j;
        }
    }
}

void SweepSource::AddPiece(char16_t mark, qsizetype start, qsizetype end)
{
    const qsizetype index = qsizetype(m_pieces.size());
    m_pieces.emplace_back(start, end - start);
    const QChar placeholder[kPlaceholderLength] = {
        QChar(mark), QChar(char16_t(kDigitBase + ((index >> 16) & 0xFF))),
        QChar(char16_t(kDigitBase + ((index >> 8) & 0xFF))), QChar(char16_t(kDigitBase + (index & 0xFF)))};
    m_protected.append(placeholder, kPlaceholderLength);
}

QString SweepSource::LineBreak(const QString &fallback) const
{
    return m_lineBreak.isEmpty() ? fallback : m_lineBreak;
}

QStringView SweepSource::PieceAt(QStringView text, qsizetype pos) const
{
    if (pos < 0 || pos + kPlaceholderLength > text.size() || !IsPlaceholderMark(text[pos]))
        return {};
    const qsizetype index = (qsizetype(text[pos + 1].unicode() - kDigitBase) << 16) |
                            (qsizetype(text[pos + 2].unicode() - kDigitBase) << 8) |
                            qsizetype(text[pos + 3].unicode() - kDigitBase);
    if (index < 0 || index >= qsizetype(m_pieces.size()))
        return {};
    return QStringView(m_original).mid(m_pieces[index].first, m_pieces[index].second);
}

QString SweepSource::Restore(QStringView text, const QString &lineBreak) const
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype run = 0; // start of the ordinary characters not yet copied
    while (i < n) {
        const QChar c = text[i];
        if (IsPlaceholderMark(c)) {
            const QStringView piece = PieceAt(text, i);
            if (!piece.isNull()) {
                out += text.mid(run, i - run);
                out += piece;
                i += kPlaceholderLength;
                run = i;
                continue;
            }
        }
        if (c == u'\n') {
            out += text.mid(run, i - run);
            out += lineBreak;
            run = i + 1;
        }
        ++i;
    }
    out += text.mid(run, n - run);
    return out;
}

} // namespace skelmar
