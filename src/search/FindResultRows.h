#pragma once

// The rows of the results list as data: one per match, built in one pass over
// a document's text, and the text of a replace-all computed with its rows.

#include "search/SearchMatches.h"

#include <QString>

#include <vector>

namespace skelmar {

// One row of the results list: a match, or the header of a document.
struct TqsFindResultObj
{
    QString FileName; // full path; empty for an untitled document
    int SelStart = 0; // editor offsets of the match (after a replacement: of the inserted text)
    int SelEnd = 0;
    int Line = 0;        // 0-based line of the match
    int Column = 0;      // 0-based column of the match start in its line
    QString MatchText;   // after a replacement: the replacement text
    QString LineText;    // after a replacement: the line as it reads afterwards
    int MatchCount = -1; // header rows: matches or replacements; -1 = not known
    bool IsMatch = false;
    QString Note; // header rows: why the document was left alone (empty when it was not)
};

// Match rows for matches in ascending order, lines counted as the scan moves.
std::vector<TqsFindResultObj> MatchRows(const QString &text, const QString &fileName,
                                        const std::vector<TqsTextMatch> &matches);

struct TqsReplaceAllResult
{
    QString NewText;
    std::vector<QString> Replacements;  // per match, in match order
    std::vector<TqsFindResultObj> Rows; // positions and lines in NewText
};

// Replaces every match (ascending, not overlapping) with the replacement,
// expanded per match when it is a regular expression's.
TqsReplaceAllResult ReplaceAllInText(const QString &text, const QString &fileName,
                                     const std::vector<TqsTextMatch> &matches, const QString &replacement,
                                     bool regularExpression);

// What a match row shows of its line: tabs and CRs as spaces, LFs removed,
// and at most 70 characters, starting 36 before the match when the match
// column is beyond 36. CutLeft: characters left out at the start.
struct TqsShownLine
{
    QString Text;
    int CutLeft = 0;
};
TqsShownLine ShownLineText(const QString &lineText, int column);
QString CleanForDisplay(const QString &text);

} // namespace skelmar

namespace skelmar {

// UTF-8 byte positions of ascending editor offsets in text, in one pass (the
// editor stores UTF-8; this lets a bulk edit address it without converting
// each offset on its own).
std::vector<int> Utf8Positions(const QString &text, const std::vector<int> &ascendingOffsets);

} // namespace skelmar
