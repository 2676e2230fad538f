#pragma once

// Matches of a compiled search in a text (the editor's LF text; positions are
// editor offsets). Every step of every loop here advances by at least one
// character, so an expression that can match empty text ends like any other.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace skelmar {

struct TqsTextMatch
{
    int Start = 0;
    int End = 0;        // one past the match
    QStringList Groups; // the texts of groups 1..n, for the replacement
    int Length() const { return End - Start; }
};

// Where the search after a match starts: at its end, or one character on
// (a whole surrogate pair) when the match was empty.
int PositionAfterMatch(const QString &text, int start, int end);

// The first match starting at or after from; std::nullopt-like false when
// none. skipEmptyAtFrom: an empty match exactly at from counts as the one
// already found, so the search goes on from the next character.
bool FindMatch(const QString &text, const QRegularExpression &pattern, int from, bool skipEmptyAtFrom,
               TqsTextMatch &match, bool withGroups = false);

// Every match from offset from on, without overlaps, in one pass. After an
// empty match, a non-empty match at the same place comes next if there is
// one, else the search moves on by one character.
std::vector<TqsTextMatch> FindAllMatches(const QString &text, const QRegularExpression &pattern, int from = 0,
                                         bool withGroups = false);

// A replacement text for one match: "%" and a group number from 1 to 255
// inserts that group's text (empty when the expression has no such group),
// "%%" a percent sign; \n, \t, \r\n, \r (a line break) and \\ are the
// escapes. Only regular-expression replacements are expanded.
QString ExpandReplacement(const QString &replacement, const QStringList &groups);

} // namespace skelmar
