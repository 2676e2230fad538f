/*
 * Gives every byte of style-sheet text a colour element in one forward pass. LexCss unpacks the
 * start state into a Lexer. The Lexer's Run loop handles line ends and open comments itself and
 * passes every other byte to Step, which picks a helper by the current context. Each helper marks
 * a span and moves m_i past it. Strings and url() stop at a line end, so TqsCssLexState alone
 * carries the scan from one line to the next, and its packed form is recorded after each LF.
 */
#include "editor/CssTokenizer.h"

#include <QByteArray>

#include <algorithm>

namespace skelmar {

namespace {

namespace el = css_element;

// Sixteen is the bit count of ruleListBlocks; the block at depth d uses bit d-1.
constexpr int kMaxTrackedDepth = 16; // deeper blocks count as declaration blocks

// Bytes from 0x80 up count as name characters, so all bytes of a multi-byte UTF-8 character stay
// inside the name that holds them.
bool IsNameChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '\\' || c >= 0x80;
}

// Characters of a property name matched against the definition's names;
// anything else ends the word.
bool IsKeywordChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexOrName(unsigned char c)
{
    return IsNameChar(c);
}

// The bounds check comes first, so a word that would run past the text's end does not match.
bool StartsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at + word.size() > text.size())
        return false;
    return text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// At-rules whose block holds rules rather than declarations.
bool OpensRuleList(QByteArrayView keyword)
{
    static constexpr const char *kRuleListAtRules[] = {"media", "supports",  "document", "-moz-document",
                                                       "layer", "container", "scope"};
    return std::any_of(std::begin(kRuleListAtRules), std::end(kRuleListAtRules), [&](const char *name) {
        return keyword.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0;
    });
}

class Lexer
{
public:
    Lexer(QByteArrayView text, TqsCssLexState state, const TqsCssKeywordSet *known, TqsCssLexResult &out)
        : m_text(text), m_n(text.size()), m_s(state), m_known(known), m_out(out)
    {
        m_out.elements.assign(size_t(m_n), el::Plain);
    }

    void Run()
    {
        // One start depth for the first line and one after each LF that has text after it, so a
        // text ending in LF has as many start depths as end states.
        m_out.lineStartDepths.push_back(m_s.depth);
        while (m_i < m_n) {
            const auto c = At(m_i);
            if (c == '\n') {
                // An LF inside an open comment gets the comment colour, so the comment runs
                // unbroken across lines.
                Mark(m_i, 1, m_s.inComment ? el::Comment : el::Plain);
                ++m_i;
                m_out.lineEndStates.push_back(m_s.Pack());
                if (m_i < m_n)
                    m_out.lineStartDepths.push_back(m_s.depth);
                continue;
            }
            if (m_s.inComment) {
                ScanCommentBody();
                continue;
            }
            Step(c);
        }
        m_out.endState = m_s.Pack();
    }

private:
    unsigned char At(qsizetype i) const { return i < m_n ? static_cast<unsigned char>(m_text[i]) : 0; }

    void Mark(qsizetype from, qsizetype len, quint8 element)
    {
        // The length is clipped at the text's end.
        std::fill_n(m_out.elements.begin() + from, std::min(len, m_n - from), element);
    }

    // Marks [m_i, end) and moves past it.
    void Take(qsizetype end, quint8 element)
    {
        Mark(m_i, end - m_i, element);
        m_i = end;
    }

    void ScanCommentBody()
    {
        qsizetype j = m_i;
        while (j < m_n && At(j) != '\n') {
            if (At(j) == '*' && At(j + 1) == '/') {
                j += 2;
                m_s.inComment = false;
                break;
            }
            ++j;
        }
        Take(j, el::Comment);
    }

    qsizetype NameEnd(qsizetype from) const
    {
        while (from < m_n && IsNameChar(At(from)))
            ++from;
        return from;
    }

    // End of a quoted string starting at from (the quote); stops at a line end.
    qsizetype StringEnd(qsizetype from) const
    {
        const auto quote = At(from);
        qsizetype j = from + 1;
        while (j < m_n && At(j) != '\n') {
            // A backslash skips the next byte, so an escaped quote does not end the string; an
            // escaped LF is not skipped, so the string still ends at the line.
            if (At(j) == '\\' && j + 1 < m_n && At(j + 1) != '\n') {
                j += 2;
                continue;
            }
            if (At(j++) == quote)
                break;
        }
        return j;
    }

    TqsCssLexState::Context EnclosingContext() const
    {
        if (m_s.depth == 0)
            return TqsCssLexState::Selectors;
        // Example: in "@media x { a { } }" the inner "}" leaves depth 1 with bit 0 set, so the
        // context returns to Selectors rather than Declarations.
        if (m_s.depth <= kMaxTrackedDepth && (m_s.ruleListBlocks >> (m_s.depth - 1)) & 1)
            return TqsCssLexState::Selectors;
        return TqsCssLexState::Declarations;
    }

    void OpenBrace()
    {
        // A block opened from any context other than an at-rule prelude that opens a rule list
        // holds declarations.
        const bool ruleList = m_s.ctx == TqsCssLexState::AtPrelude && m_s.preludeOpensRuleList;
        Take(m_i + 1, el::Punctuation);
        // Depth saturates at 255. The bit of the new depth is rewritten on every open, so a bit
        // left by an earlier block at that depth never carries over.
        if (m_s.depth < 255)
            ++m_s.depth;
        if (m_s.depth <= kMaxTrackedDepth) {
            const quint16 bit = quint16(1u << (m_s.depth - 1));
            m_s.ruleListBlocks = ruleList ? (m_s.ruleListBlocks | bit) : (m_s.ruleListBlocks & ~bit);
        }
        m_s.preludeOpensRuleList = false;
        m_s.ctx = ruleList ? TqsCssLexState::Selectors : TqsCssLexState::Declarations;
    }

    void CloseBrace()
    {
        Take(m_i + 1, el::Punctuation);
        if (m_s.depth > 0)
            --m_s.depth;
        m_s.ctx = EnclosingContext();
    }

    void AtKeyword()
    {
        const qsizetype end = NameEnd(m_i + 1);
        const QByteArrayView keyword = m_text.sliced(m_i + 1, end - m_i - 1);
        if (keyword.compare(QByteArrayView("import"), Qt::CaseInsensitive) == 0) {
            m_s.ctx = TqsCssLexState::ImportStatement;
            Take(end, el::Import);
            return;
        }
        m_s.ctx = TqsCssLexState::AtPrelude;
        // Kept until the "{" or ";" that ends the prelude; OpenBrace reads it to choose the new
        // block's context.
        m_s.preludeOpensRuleList = OpensRuleList(keyword);
        Take(end, el::AtRule);
    }

    // An @import statement is one element up to its ";".
    void ImportChar(unsigned char c)
    {
        if (c == '"' || c == '\'') {
            // A quoted part is taken whole, so a ";" inside the quotes does not end the statement.
            Take(StringEnd(m_i), el::Import);
        } else if (c == ';') {
            Take(m_i + 1, el::Import);
            // Returns to the enclosing block's context, so an @import inside @media goes back to
            // Selectors.
            m_s.ctx = EnclosingContext();
        } else {
            Take(m_i + 1, el::Import);
        }
    }

    // A word of a declaration's name part, looked up among the known names.
    void DeclarationWord()
    {
        qsizetype end = m_i;
        // The word stops before "-->" so Step can colour the HTML comment close on its own.
        while (end < m_n && IsKeywordChar(At(end)) &&
               !(At(end) == '-' && StartsWithNoCase(m_text, end, "-->")))
            ++end;
        // Non-ASCII bytes and backslashes end a word at once; each is taken alone as Plain.
        if (end == m_i) { // a delimiter: never part of a name
            Take(m_i + 1, el::Plain);
            return;
        }
        m_key.resize(end - m_i);
        // ASCII upper case is folded into the reused m_key, so "Color" is looked up as "color".
        for (qsizetype k = m_i; k < end; ++k) {
            const unsigned char c = At(k);
            m_key[k - m_i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        Take(end, m_known->contains(m_key) ? el::Property : el::Plain);
    }

    void ValueToken(unsigned char c)
    {
        // The url span runs to ")" on the same line, stepping over quoted parts so a ")" in quotes
        // does not end it; an unclosed url stops at the line end.
        if (StartsWithNoCase(m_text, m_i, "url(")) {
            qsizetype j = m_i + 4;
            while (j < m_n && At(j) != '\n' && At(j) != ')')
                j = (At(j) == '"' || At(j) == '\'') ? StringEnd(j) : j + 1;
            Take(j < m_n && At(j) == ')' ? j + 1 : j, el::Url);
        } else if (c == '#' && IsHexOrName(At(m_i + 1))) {
            Take(NameEnd(m_i + 1), el::HexColor);
        } else if (IsDigit(c) || ((c == '.' || c == '-' || c == '+') && IsDigit(At(m_i + 1))) ||
                   (c == '.' && IsDigit(At(m_i + 1)))) {
            // Digits and dots, then a unit name, then an optional "%". "-1.5em" is one Number
            // span, and so is "12%", since "%" is not a name character.
            qsizetype j = m_i + 1;
            while (j < m_n && (IsDigit(At(j)) || At(j) == '.'))
                ++j;
            j = NameEnd(j); // unit
            if (At(j) == '%')
                ++j;
            Take(j, el::Number);
        } else if (c == '!') {
            // Blanks and tabs may stand between "!" and "important". A bare "!" is Plain.
            qsizetype j = m_i + 1;
            while (At(j) == ' ' || At(j) == '\t')
                ++j;
            if (StartsWithNoCase(m_text, j, "important"))
                Take(j + 9, el::Important);
            else
                Take(m_i + 1, el::Plain);
        } else if (IsNameChar(c)) {
            Take(NameEnd(m_i), el::Value);
        } else {
            Take(m_i + 1, el::Plain);
        }
    }

    void Step(unsigned char c)
    {
        if (c == '/' && At(m_i + 1) == '*') {
            m_s.inComment = true;
            Take(m_i + 2, el::Comment);
            return;
        }
        if (c == '<' && StartsWithNoCase(m_text, m_i, "<!--")) {
            Take(m_i + 4, el::HtmlComment);
            return;
        }
        if (c == '-' && StartsWithNoCase(m_text, m_i, "-->")) {
            Take(m_i + 3, el::HtmlComment);
            return;
        }
        // Blanks are handled before any context check, so they are Plain everywhere, inside an
        // @import too.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
            Take(m_i + 1, el::Plain);
            return;
        }
        // Checked before braces and at-keywords, so a "{" or "@" inside an @import statement stays
        // part of it.
        if (m_s.ctx == TqsCssLexState::ImportStatement) {
            ImportChar(c);
            return;
        }
        if (c == '{') {
            OpenBrace();
            return;
        }
        if (c == '}') {
            CloseBrace();
            return;
        }
        // Inside a value, "@" followed by a name is not an at-rule and goes to ValueToken.
        if (c == '@' && m_s.ctx != TqsCssLexState::DeclValue && IsNameChar(At(m_i + 1))) {
            AtKeyword();
            return;
        }
        if (c == '"' || c == '\'') {
            const bool inSelector = m_s.ctx == TqsCssLexState::Selectors;
            Take(StringEnd(m_i), inSelector ? el::Selector : el::String);
            return;
        }
        switch (m_s.ctx) {
        case TqsCssLexState::Selectors:
            Take(m_i + 1, c == ',' || c == ';' ? el::Punctuation : el::Selector);
            break;
        case TqsCssLexState::Declarations:
            if (c == ':') {
                m_s.ctx = TqsCssLexState::DeclValue;
                Take(m_i + 1, el::Punctuation);
            } else if (c == ';') {
                Take(m_i + 1, el::Punctuation);
            } else if (m_known) {
                DeclarationWord();
            } else {
                Take(m_i + 1, el::Property);
            }
            break;
        case TqsCssLexState::DeclValue:
            if (c == ';') {
                m_s.ctx = TqsCssLexState::Declarations;
                Take(m_i + 1, el::Punctuation);
            } else {
                ValueToken(c);
            }
            break;
        case TqsCssLexState::AtPrelude:
            if (c == ';') {
                // A ";" ends an at-rule that has no block and returns to the enclosing block's
                // context.
                m_s.ctx = EnclosingContext();
                m_s.preludeOpensRuleList = false;
                Take(m_i + 1, el::Punctuation);
            } else if (IsDigit(c)) {
                ValueToken(c);
            } else {
                Take(IsNameChar(c) ? NameEnd(m_i) : m_i + 1, el::Plain);
            }
            break;
        case TqsCssLexState::ImportStatement:
            break;
        }
    }

    QByteArrayView m_text;
    qsizetype m_n;
    qsizetype m_i = 0;
    TqsCssLexState m_s;
    const TqsCssKeywordSet *m_known; // null: every name is a property
    QByteArray m_key;                // the word being looked up, lower-cased
    TqsCssLexResult &m_out;
};

} // namespace

quint32 TqsCssLexState::Pack() const
{
    // Bits 0-2 hold ctx, bit 3 inComment, bit 4 preludeOpensRuleList, bits 8-15 depth and bits
    // 16-31 ruleListBlocks; the default state packs to 0.
    return quint32(ctx) | (quint32(inComment) << 3) | (quint32(preludeOpensRuleList) << 4) |
           (quint32(depth) << 8) | (quint32(ruleListBlocks) << 16);
}

TqsCssLexState TqsCssLexState::Unpack(quint32 packed)
{
    TqsCssLexState s;
    // A context field of 5 to 7 is clamped to ImportStatement.
    s.ctx = Context(std::min<quint32>(packed & 7u, ImportStatement));
    s.inComment = (packed >> 3) & 1u;
    s.preludeOpensRuleList = (packed >> 4) & 1u;
    s.depth = quint8((packed >> 8) & 0xFFu);
    s.ruleListBlocks = quint16(packed >> 16);
    return s;
}

TqsCssLexResult LexCss(QByteArrayView text, quint32 startState, const TqsCssKeywordSet *knownProperties)
{
    TqsCssLexResult result;
    Lexer(text, TqsCssLexState::Unpack(startState), knownProperties, result).Run();
    return result;
}

} // namespace skelmar
