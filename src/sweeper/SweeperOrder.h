#pragma once

// Selector steps of the Style Sweeper: the logical order of the rules and the
// case of selectors. Both work on protected text (see u_SweeperLexer.h).

#include <QString>

namespace skelmar {
class SweepSource;
}

namespace skelmar::sweeper {

// Puts the rules of a sheet in logical order: leading comments first, then
// @import and the other at-rule statements, element rules, class rules, ID
// rules, then at-rules with blocks (@media, @page ...), each group sorted by
// selector and anchors in link order (link, visited, hover, active, focus).
// A nested block such as @media moves as one entry with everything in it.
// On a misplaced brace or an unclosed comment, returns false with the message
// in `errorMessage`, and `text` is left alone.
bool SortSelectorsLogically(QString &text, const SweepSource &source, QString *errorMessage);

// Upper-cases (1) or lower-cases (2) the letters of every selector, in place.
// At-rule preludes (@media, @keyframes names) and strings in selectors stay
// as written.
void ChangeSelectorCase(QString &text, int selectorCase);

} // namespace skelmar::sweeper
