#pragma once

// The find text and the check boxes of the find dialog made into one compiled
// expression, so plain and regular-expression searches run the same way over
// the editor's text (LF line breaks, positions are editor offsets).

#include <QRegularExpression>
#include <QString>

namespace skelmar {

// The editor's search option bits, as the find dialog builds them.
namespace search_option {
inline constexpr int Programmatic = 0x08;
inline constexpr int MatchCase = 0x10;
inline constexpr int RegExp = 0x20;
inline constexpr int WholeWords = 0x40;
inline constexpr int Backward = 0x80;
} // namespace search_option

// The option bits of the three check boxes, always with the programmatic bit.
int SearchOptionsFor(bool matchCase, bool wholeWords, bool regularExpression);

// The editor's text holds single LF line breaks, so a typed CR LF, a lone CR
// and (in an expression) the escapes \r\n and \r all stand for one LF.
QString MapLineBreaks(const QString &findText, bool regularExpression);

// The compiled search; invalid when the expression does not compile (the
// search then finds nothing). A whole word has no letter, digit or
// underscore on either side.
QRegularExpression BuildSearchPattern(const QString &findText, int options);

// Whether a selection already holds the find text, so a forward search must
// step one character past its start (which lets matches overlap).
bool SelectionIsMatch(const QString &selected, const QString &findText, int options);

} // namespace skelmar
