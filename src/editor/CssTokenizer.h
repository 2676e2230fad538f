#pragma once

// Classifies the characters of style-sheet text into colour elements. It works
// on UTF-8 bytes (the editor's storage) and gives every byte an element, so a
// multi-byte character gets one element for all its bytes. The scan can start
// at any line start given the state at the end of the line before, which lets
// the editor re-colour only the lines an edit touched.

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

#include <vector>

namespace skelmar {

// The colour elements the tokenizer produces (numbers of the colour scheme).
namespace css_element {
inline constexpr quint8 Plain = 0;
inline constexpr quint8 Comment = 1;
inline constexpr quint8 String = 3;
inline constexpr quint8 Number = 4;
inline constexpr quint8 AtRule = 5;
inline constexpr quint8 Property = 10;
inline constexpr quint8 Url = 12;
inline constexpr quint8 Selector = 14;
inline constexpr quint8 Value = 15;
inline constexpr quint8 HexColor = 20;
inline constexpr quint8 Punctuation = 26;
inline constexpr quint8 Important = 28;
inline constexpr quint8 HtmlComment = 29;
inline constexpr quint8 Import = 35;
} // namespace css_element

// The scanner's state between lines, packed into the 32 bits the editor keeps
// per line. Start of text is 0.
struct TqsCssLexState
{
    enum Context : quint8
    {
        Selectors,
        Declarations,
        DeclValue,
        AtPrelude,
        ImportStatement
    };

    Context ctx = Selectors;
    bool inComment = false;
    quint8 depth = 0;                  // open braces
    quint16 ruleListBlocks = 0;        // bit d set: the block at depth d+1 holds rules (@media)
    bool preludeOpensRuleList = false; // the at-rule being read opens a block of rules

    quint32 Pack() const;
    static TqsCssLexState Unpack(quint32 packed);
};

struct TqsCssLexResult
{
    std::vector<quint8> elements;       // one per input byte
    std::vector<quint32> lineEndStates; // packed state after each LF, in order
    std::vector<int> lineStartDepths;   // brace depth at the start of each line scanned
    quint32 endState = 0;
};

// The property names a style definition knows, in lower case. Given to the
// scan, only names in the set are coloured as properties; other words of a
// declaration's name part get the plain element. A word is a run of ASCII
// letters, digits, "_" and "-"; names are matched without regard to case.
using TqsCssKeywordSet = QSet<QByteArray>;

// Scans text that starts at a line start in the given state. Without a
// keyword set (null) every declaration name is coloured as a property.
TqsCssLexResult LexCss(QByteArrayView text, quint32 startState = 0,
                       const TqsCssKeywordSet *knownProperties = nullptr);

} // namespace skelmar
