/*
 * Finds matches of a compiled expression in a text and builds replacement texts. FindMatch serves
 * single-step searches and FindAllMatches serves whole-document runs. PositionAfterMatch gives
 * them and their callers a next start that always moves forward. ExpandReplacement turns the typed
 * replacement and one match's group texts into the text to insert.
 */
#include "search/SearchMatches.h"

namespace skelmar {

int PositionAfterMatch(const QString &text, int start, int end)
{
    // A non-empty match continues at its end; only an empty one needs a forced step.
    if (end > start)
        return end;
    // Stepping over the whole pair keeps the next search from starting between its halves. For
    // example, an empty match at 4 in front of a pair at 4..5 continues at 6.
    if (start + 1 < text.size() && text[start].isHighSurrogate() && text[start + 1].isLowSurrogate())
        return start + 2;
    return start + 1;
}

namespace {

void Fill(const QRegularExpressionMatch &found, bool withGroups, TqsTextMatch &match)
{
    match.Start = int(found.capturedStart(0));
    match.End = int(found.capturedEnd(0));
    match.Groups.clear();
    // Groups after the last one that captured are not appended, so ExpandReplacement's value()
    // gives an empty text for them.
    if (withGroups)
        for (int g = 1; g <= found.lastCapturedIndex(); ++g)
            match.Groups.append(found.captured(g));
}

} // namespace

bool FindMatch(const QString &text, const QRegularExpression &pattern, int from, bool skipEmptyAtFrom,
               TqsTextMatch &match, bool withGroups)
{
    // Rejects an invalid pattern and a start outside 0..size. The size itself is allowed, and
    // there only an empty match can be found.
    if (!pattern.isValid() || from < 0 || from > text.size())
        return false;
    QRegularExpressionMatch found = pattern.match(text, from);
    if (found.hasMatch() && skipEmptyAtFrom && found.capturedLength(0) == 0 &&
        found.capturedStart(0) == from) {
        const int next = PositionAfterMatch(text, from, from);
        // When from is at the end of the text there is no next character to try, so the search
        // ends with no match.
        if (next > text.size())
            return false;
        found = pattern.match(text, next);
    }
    if (!found.hasMatch())
        return false;
    Fill(found, withGroups, match);
    return true;
}

std::vector<TqsTextMatch> FindAllMatches(const QString &text, const QRegularExpression &pattern, int from,
                                         bool withGroups)
{
    std::vector<TqsTextMatch> matches;
    if (!pattern.isValid() || from < 0 || from > text.size())
        return matches;
    // One pass: the iterator checks the subject once, where a match() per
    // step would check the whole text again each time. After an empty match
    // it tries a non-empty one at the same place, then moves on by one
    // character, so every step advances.
    QRegularExpressionMatchIterator it = pattern.globalMatch(text, from);
    while (it.hasNext()) {
        TqsTextMatch match;
        Fill(it.next(), withGroups, match);
        matches.push_back(std::move(match));
    }
    return matches;
}

namespace {

// Reads a group number of at most three digits and at most 255 at i; 0 when
// there is none.
int GroupNumberAt(const QString &text, qsizetype &i)
{
    int value = 0;
    qsizetype j = i;
    // Reads at most three digits and stops before the value would pass 255. For example, "%300"
    // reads group 30 and leaves the last "0" as plain text.
    while (j < text.size() && j - i < 3 && text[j].isDigit()) {
        const int next = value * 10 + text[j].digitValue();
        if (next > 255)
            break;
        value = next;
        ++j;
    }
    // With no digits, or only zeros, i stays where it was and the caller copies the "%" as it
    // stands.
    if (value < 1)
        return 0;
    i = j;
    return value;
}

} // namespace

QString ExpandReplacement(const QString &replacement, const QStringList &groups)
{
    QString result;
    result.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c == QLatin1Char('%')) {
            if (next == QLatin1Char('%')) {
                result += QLatin1Char('%');
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            if (const int group = GroupNumberAt(replacement, j)) {
                result += groups.value(group - 1);
                // The minus one is there because the loop's own ++i then lands on j.
                i = j - 1;
                continue;
            }
            result += c;
        } else if (c == QLatin1Char('\\')) {
            if (next == QLatin1Char('n')) {
                result += QLatin1Char('\n');
            } else if (next == QLatin1Char('t')) {
                result += QLatin1Char('\t');
            } else if (next == QLatin1Char('\\')) {
                result += QLatin1Char('\\');
            } else if (next == QLatin1Char('r')) {
                // Both \r and \r\n give one LF, matching the LF-only editor text. A \n escape
                // right after \r is consumed so it does not add a second break.
                result += QLatin1Char('\n');
                if (replacement.mid(i + 2, 2) == QLatin1String("\\n"))
                    i += 2;
            } else {
                // A backslash before any other character, or at the end, is copied alone; the
                // character after it is read on the next pass.
                result += c;
                continue;
            }
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace skelmar
