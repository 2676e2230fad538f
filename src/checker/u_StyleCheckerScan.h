#pragma once

// The text scans of the style checker: comment blanking, balance tests, the
// rule finder and the small selector tests. Each is one forward pass over its
// text, so checking stays linear in the size of the sheet. Positions are
// 1-based character indexes into the checked text.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace skelmar {

// The text with every comment overwritten by blanks of the same length.
QString BlankComments(const QString &text);

// Counts of "/*" and "*/" (each counted left to right without overlap).
bool CommentsPaired(const QString &text);

// The braces differ in number once double-quoted strings are taken out (an
// escaped \" is no quote; with an odd number of quotes nothing is taken out).
bool BracesUnbalancedOutsideStrings(const QString &text);

// The number of double quotes other than escaped ones (\") is odd.
bool DoubleQuotesUnbalanced(const QString &text);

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
    // Nothing but blanks remains of the block once its inner blocks are out.
    bool Blank = true;
};

// Finds the blocks of a comment-blanked sheet in one pass with a stack of open
// braces. Unmatched braces are ignored.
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
