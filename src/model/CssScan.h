#pragma once

// Lexical view of style sheet text shared by every operation that cuts or
// rebuilds rules: which characters are comments, which belong to a quoted
// string and which lie inside parentheses (url(...), rgb(...)). A ";", "{",
// "}", "," or ":" in a string or inside url(...) is data, never syntax, so the
// scans look for syntax in a masked copy and apply the positions they find to
// the original text.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace skelmar {

enum class CssCharKind : unsigned char
{
    Code,    // syntax and plain words
    Comment, // "/*" through "*/" (or to the end of the text)
    Quoted,  // a quoted string with its quotes
    InParen, // between "(" and its ")" (the parentheses themselves are code)
};

// Stands for a masked character: not blank, not syntax, not a letter.
inline constexpr char16_t kMaskChar = u'\uE000';

// What the scan found left open, for the checks that a sheet's comments and
// strings are closed. Indexes are 0-based; -1 when there is none.
struct CssScanOpenings
{
    qsizetype unclosedComment = -1; // the "/*" of a comment the text never closes
    // The opening quote of the first string of each kind that ends at a line
    // break or at the end of the text instead of at its closing quote.
    qsizetype unclosedDoubleQuote = -1;
    qsizetype unclosedSingleQuote = -1;
    // Every such string, from its quote to where it ended (exclusive).
    std::vector<std::pair<qsizetype, qsizetype>> unclosedStrings;
};

// One kind per character. Strings end at their own closing quote (a quote of
// the other kind does not close them), after a backslash escape they go on,
// and an unclosed string ends at the line break, as browsers read it. An
// unquoted url( runs to its ")" or the line break; other parentheses nest and
// end at their ")" or, when unclosed, at the next brace. With `openings`, the
// comment and strings left open are noted as well.
std::vector<CssCharKind> ScanCss(const QString &text, CssScanOpenings *openings = nullptr);

// Same length as `text`: comments become blanks, strings and parenthesised
// contents become kMaskChar (with `maskParens` off, only strings outside
// parentheses); everything else is kept.
QString MaskCss(const QString &text, bool maskParens = true);

// Replaces literals (strings and parenthesised contents) by placeholder
// characters so that plain text operations cannot touch them, and puts them
// back afterwards. `ordered` placeholders are all the same character and are
// restored in order (for operations that never reorder or drop them); otherwise
// each literal gets its own character from the private-use area.
struct ProtectedText
{
    QString text;
    QStringList literals;
    bool ordered = true;
};
ProtectedText ProtectLiterals(const QString &text, bool ordered);
QString RestoreLiterals(const QString &text, const ProtectedText &source);
// Whether a character is a placeholder of ProtectLiterals.
bool IsLiteralPlaceholder(QChar c);
// The literal a placeholder stands for (distinct mode only); empty when none.
QString LiteralOf(QChar c, const ProtectedText &source);

} // namespace skelmar
