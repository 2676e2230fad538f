#pragma once

// The text scans of the style checker: comment blanking, balance tests, the
// rule finder and the small selector tests. Each is one forward pass over its
// text, so checking stays linear in the size of the sheet. Positions are
// 1-based character indexes into the checked text.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace skelmar {

// The text with every comment overwritten by blanks of the same length.
QString BlankComments(const QString &text);

// What the checks that stop a document need to know of its structure, from
// the model's one scan that knows comments, strings and their escapes and
// url(...): a "*/" that closes a comment is not also the start of a "/*",
// and "\\" before a quote escapes the backslash, not the quote. Indexes are
// 0-based; -1 when there is none.
struct TqsSheetStructure
{
    // A "/*" the text never closes, else the first "*/" outside any comment.
    qsizetype unpairedComment = -1;
    // Whether the numbers of "{" and "}" outside comments, strings and
    // url(...) differ, and the first of them left over once every pair is
    // matched (an unmatched "{", else an unmatched "}").
    bool bracesDiffer = false;
    qsizetype unpairedBrace = -1;
    // The opening quote of the first double-quoted string that is not closed.
    qsizetype unclosedQuote = -1;
    // The first "<!--" and the first ";;" outside comments and strings.
    qsizetype htmlComment = -1;
    qsizetype doubleSemicolon = -1;
};

TqsSheetStructure ScanSheetStructure(const QString &text);

// One brace block of the sheet, innermost blocks first, each block reported
// when its closing brace is met (the order of repeatedly searching the text
// for the first block without inner braces and blanking it).
struct TqsCheckedBlock
{
    int Pos = 0; // 1-based position of "{"
    int Len = 0; // through the matching "}"
    QString
        Selector; // the text before "{" back to the nearest ";", "{" or "}", trimmed, no tabs or line breaks
    // The block's own text with its braces: blocks inside it are each replaced
    // by one blank, so a wrapper such as "@media print { ... }" keeps only
    // what lies around its inner rules.
    QString Text;
    bool HasInnerBlocks = false;
    // The selector of the block around this one; empty at the top level.
    QString Parent;
    // Nothing but blanks remains of the block once its inner blocks are out.
    bool Blank = true;
};

// Finds the blocks of a comment-blanked sheet in one pass with a stack of open
// braces, handing each to `visit` as its closing brace is met (so a sheet of
// a million rules never holds them all twice). Unmatched braces are ignored.
void VisitBlocks(const QString &blanked, const std::function<void(TqsCheckedBlock &&)> &visit);
QList<TqsCheckedBlock> FindBlocks(const QString &blanked);

// Whether a selector names an element: lower-cased and trimmed, the selector
// equals it, or it occurs with a blank, "+" or "," (or the selector's edge) on
// both sides.
bool SelectorNamesElement(const QString &selector, const QString &element);

// The pseudo-classes and pseudo-elements of a selector, with their colons, in
// order.
QStringList SelectorPseudoClasses(const QString &selector);

// The selector kinds a selector text uses (the 16-bit set of the definitions).
std::uint16_t SelectorKindsOf(const QString &selector);

} // namespace skelmar
