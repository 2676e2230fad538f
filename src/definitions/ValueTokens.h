#pragma once

// Splitting a declaration value into the tokens that validation checks one by
// one. Parenthesised groups ("url(a b)", "rgb(1, 2, 3)") and quoted strings
// stay whole; the order is groups, then double-quoted strings, then
// single-quoted strings, then the other words. A parenthesis inside a string
// is text, and a group or string that is never closed runs to the end of the
// value.

#include <QString>
#include <QStringList>

namespace skelmar {

// With `splitCommas` commas separate tokens (font lists); otherwise they
// count as spaces. "/" always counts as a space.
QStringList SplitValueTokens(const QString &value, bool splitCommas);

// Trims, collapses "! " to "!" and deletes the first "!important" (any case).
QString RemoveImportantFlag(const QString &value);

} // namespace skelmar
