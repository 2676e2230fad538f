/*
 * Turns text matches into result rows carrying line, column, matched text and the whole line, both
 * for plain finds and after a replace-all, and trims lines for display. A LineCursor moves forward
 * once through the text, so matches must come in ascending order. ReplaceAllInText first builds
 * the new text, then makes its rows from the spans it inserted. Utf8Positions converts UTF-16
 * offsets to UTF-8 byte offsets in the same forward-only way.
 */
#include "search/FindResultRows.h"

namespace skelmar {

namespace {

// Walks line starts forward only, so rows of a whole document cost one pass.
class LineCursor
{
public:
    explicit LineCursor(const QString &text) : m_text(text) {}

    // Moves to the line holding offset (offsets never go backwards).
    void MoveTo(int offset)
    {
        for (int i = m_scanned; i < offset && i < m_text.size(); ++i) {
            if (m_text[i] == QLatin1Char('\n')) {
                ++m_line;
                m_lineStart = i + 1;
            }
        }
        m_scanned = std::max(m_scanned, offset);
    }
    int Line() const { return m_line; }
    int LineStart() const { return m_lineStart; }
    QString LineText() const
    {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_lineStart);
        if (end < 0)
            end = m_text.size();
        return m_text.mid(m_lineStart, end - m_lineStart);
    }

private:
    const QString &m_text;
    int m_scanned = 0;
    int m_line = 0;
    int m_lineStart = 0;
};

// Lines count from 0, and the column is in UTF-16 units from the line start.
TqsFindResultObj RowAt(LineCursor &lines, const QString &text, const QString &fileName, int start, int end)
{
    lines.MoveTo(start);
    TqsFindResultObj row;
    row.FileName = fileName;
    row.SelStart = start;
    row.SelEnd = end;
    row.Line = lines.Line();
    row.Column = start - lines.LineStart();
    row.MatchText = text.mid(start, end - start);
    row.LineText = lines.LineText();
    row.IsMatch = true;
    return row;
}

} // namespace

std::vector<TqsFindResultObj> MatchRows(const QString &text, const QString &fileName,
                                        const std::vector<TqsTextMatch> &matches)
{
    std::vector<TqsFindResultObj> rows;
    rows.reserve(matches.size());
    LineCursor lines(text);
    for (const TqsTextMatch &match : matches)
        rows.push_back(RowAt(lines, text, fileName, match.Start, match.End));
    return rows;
}

TqsReplaceAllResult ReplaceAllInText(const QString &text, const QString &fileName,
                                     const std::vector<TqsTextMatch> &matches, const QString &replacement,
                                     bool regularExpression)
{
    TqsReplaceAllResult result;
    result.Replacements.reserve(matches.size());
    std::vector<std::pair<int, int>> inserted;
    inserted.reserve(matches.size());
    result.NewText.reserve(text.size());
    int copied = 0;
    for (const TqsTextMatch &match : matches) {
        // Example: "a-b-c" with matches on both dashes and replacement "--" gives "a--b--c", with
        // inserted spans 1..3 and 4..6, which become the rows.
        result.NewText += QStringView(text).mid(copied, match.Start - copied);
        // With regular expressions, each match's groups expand the replacement.
        const QString with = regularExpression ? ExpandReplacement(replacement, match.Groups) : replacement;
        const int at = int(result.NewText.size());
        result.NewText += with;
        inserted.emplace_back(at, at + int(with.size()));
        result.Replacements.push_back(with);
        copied = match.End;
    }
    result.NewText += QStringView(text).mid(copied);

    result.Rows.reserve(inserted.size());
    // Rows refer to the new text, so their offsets and lines show where the replacements now
    // stand.
    LineCursor lines(result.NewText);
    for (const auto &[start, end] : inserted)
        result.Rows.push_back(RowAt(lines, result.NewText, fileName, start, end));
    return result;
}

QString CleanForDisplay(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            continue;
        // Newlines are dropped, and tabs and carriage returns become spaces.
        result += (c == QLatin1Char('\t') || c == QLatin1Char('\r')) ? QLatin1Char(' ') : c;
    }
    return result;
}

TqsShownLine ShownLineText(const QString &lineText, int column)
{
    constexpr int kShown = 70;
    constexpr int kBefore = 36;
    TqsShownLine shown;
    const QString clean = CleanForDisplay(lineText);
    if (clean.size() <= kShown) {
        shown.Text = clean;
        return shown;
    }
    // Longer lines show 70 characters starting 36 before the column: column 50 cuts 14 and shows
    // 14 to 83, while column 20 cuts nothing.
    shown.CutLeft = column > kBefore ? column - kBefore : 0;
    shown.Text = clean.mid(shown.CutLeft, kShown);
    return shown;
}

} // namespace skelmar

namespace skelmar {

std::vector<int> Utf8Positions(const QString &text, const std::vector<int> &ascendingOffsets)
{
    std::vector<int> positions;
    positions.reserve(ascendingOffsets.size());
    int offset = 0;
    int bytes = 0;
    for (const int target : ascendingOffsets) {
        while (offset < target && offset < text.size()) {
            const char16_t c = text[offset].unicode();
            // A valid surrogate pair is one character of four bytes; a lone surrogate falls
            // through and counts as three.
            if (QChar::isHighSurrogate(c) && offset + 1 < text.size() && text[offset + 1].isLowSurrogate()) {
                bytes += 4;
                offset += 2;
                continue;
            }
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
            ++offset;
        }
        // Each offset gets the bytes counted so far: for "é😀a" and offsets 1 and 3 that is 2 and
        // 6. A target inside a pair is stepped past, and targets beyond the end stop at the text's
        // length.
        positions.push_back(bytes);
    }
    return positions;
}

} // namespace skelmar
