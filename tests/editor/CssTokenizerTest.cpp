// The colour coding of style-sheet text, element by element.
#include "editor/CssTokenizer.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;
namespace el = skelmar::css_element;

namespace {

// The element of the first byte of `needle` (its occurrence number `nth`) in `text`.
int ElementOf(const QByteArray &text, const TqsCssLexResult &r, const char *needle, int nth = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = text.indexOf(needle, at + 1);
    EXPECT_GE(at, 0) << needle;
    return at < 0 ? -1 : r.elements[size_t(at)];
}

struct TokenRow
{
    const char *name;
    const char *css;
    const char *needle;
    int nth;
    int element;
};

class CssTokenizerTable : public ::testing::TestWithParam<TokenRow>
{
};

TEST_P(CssTokenizerTable, ElementOfToken)
{
    const TokenRow &row = GetParam();
    const QByteArray text(row.css);
    const TqsCssLexResult r = LexCss(text);
    ASSERT_EQ(r.elements.size(), size_t(text.size()));
    EXPECT_EQ(ElementOf(text, r, row.needle, row.nth), row.element);
}

const TokenRow kRows[] = {
    {"selector", "h1.big > a { }", "h1", 0, el::Selector},
    {"selector class part", "h1.big > a { }", ".big", 0, el::Selector},
    {"selector after comma", "a, b:hover { }", "b:hover", 0, el::Selector},
    {"comma in group", "a, b { }", ",", 0, el::Punctuation},
    {"brace", "a { }", "{", 0, el::Punctuation},
    {"property", "a { color: red }", "color", 0, el::Property},
    {"colon", "a { color: red }", ":", 0, el::Punctuation},
    {"value keyword", "a { color: red }", "red", 0, el::Value},
    {"hex colour", "a { color: #ff0000; }", "#ff0000", 0, el::HexColor},
    {"number with unit", "a { margin: 12px }", "12px", 0, el::Number},
    {"negative decimal", "a { margin: -0.5em }", "-0.5em", 0, el::Number},
    {"percentage", "a { width: 50% }", "%", 0, el::Number},
    {"string value", "a { content: \"x;y\" }", "\"x;y\"", 0, el::String},
    {"semicolon inside string keeps the value", "a { content: \"x;y\"; color: red }", "color", 0,
     el::Property},
    {"url", "a { background: url(img/a.png) }", "url(", 0, el::Url},
    {"url body", "a { background: url(img/a.png) }", "a.png", 0, el::Url},
    {"url closing paren", "a { background: url('b).png') no-repeat }", "no-repeat", 0, el::Value},
    {"important", "a { color: red ! important }", "!", 0, el::Important},
    {"comment", "/* a { } */ b { }", "a {", 0, el::Comment},
    {"after comment", "/* a */ b { }", "b", 0, el::Selector},
    {"comment in declarations", "a { /* c: d */ e: f }", "c: d", 0, el::Comment},
    {"html comment markers", "<!-- a { } -->", "<!--", 0, el::HtmlComment},
    {"import statement", "@import url(\"x.css\") screen; a { }", "screen", 0, el::Import},
    {"after import", "@import \"x.css\"; a { }", "a {", 0, el::Selector},
    {"at-rule keyword", "@media print { a { color: red } }", "@media", 0, el::AtRule},
    {"rule inside media", "@media print { a { color: red } }", "a {", 0, el::Selector},
    {"property inside media rule", "@media print { a { color: red } }", "color", 0, el::Property},
    {"font-face holds declarations", "@font-face { font-family: x }", "font-family", 0, el::Property},
    {"after media block", "@media print { a { } } b { c: d }", "c", 0, el::Property},
    {"stray close brace", "} a { b: c }", "b", 0, el::Property},
    {"non-ASCII selector", "p.caf\xC3\xA9 { }", "\xC3\xA9", 0, el::Selector},
    {"non-ASCII value", "a { content: \"\xF0\x9F\x98\x80\" }", "\xF0\x9F\x98\x80", 0, el::String},
    {"second property", "a { color: red; margin: 0 }", "margin", 0, el::Property},
};

INSTANTIATE_TEST_SUITE_P(Tokens, CssTokenizerTable, ::testing::ValuesIn(kRows), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Lexing line by line from the stored line states equals lexing the whole
// text at once: the editor re-colours from the edited line on.
TEST(CssTokenizer, IncrementalEqualsWhole)
{
    const QByteArray text = test::ReadAll(test::CorpusPath("css/normalize.css")) +
                            "\n@media print {\n  a { color: red; /* x\n y */ }\n}\n@import \"a\nb\";\n";
    ASSERT_FALSE(text.isEmpty());
    const TqsCssLexResult whole = LexCss(text);
    quint32 state = 0;
    qsizetype lineStart = 0;
    size_t line = 0;
    while (lineStart < text.size()) {
        qsizetype end = text.indexOf('\n', lineStart);
        end = end < 0 ? text.size() : end + 1;
        const TqsCssLexResult part = LexCss(QByteArrayView(text).sliced(lineStart, end - lineStart), state);
        for (qsizetype i = lineStart; i < end; ++i)
            ASSERT_EQ(part.elements[size_t(i - lineStart)], whole.elements[size_t(i)]) << "byte " << i;
        ASSERT_EQ(part.lineStartDepths.front(), whole.lineStartDepths[line]);
        state = part.endState;
        if (line < whole.lineEndStates.size())
            ASSERT_EQ(state, whole.lineEndStates[line]) << "line " << line;
        lineStart = end;
        ++line;
    }
}

TEST(CssTokenizer, DepthAndStatesPackRoundTrip)
{
    TqsCssLexState s;
    s.ctx = TqsCssLexState::DeclValue;
    s.inComment = true;
    s.depth = 17;
    s.ruleListBlocks = 0xA5A5;
    s.preludeOpensRuleList = true;
    const TqsCssLexState back = TqsCssLexState::Unpack(s.Pack());
    EXPECT_EQ(back.ctx, s.ctx);
    EXPECT_EQ(back.inComment, s.inComment);
    EXPECT_EQ(back.depth, s.depth);
    EXPECT_EQ(back.ruleListBlocks, s.ruleListBlocks);
    EXPECT_EQ(back.preludeOpensRuleList, s.preludeOpensRuleList);

    const TqsCssLexResult r = LexCss("a {\n  b: c;\n}\n");
    ASSERT_EQ(r.lineStartDepths.size(), 3u);
    EXPECT_EQ(r.lineStartDepths[0], 0);
    EXPECT_EQ(r.lineStartDepths[1], 1);
    EXPECT_EQ(r.lineStartDepths[2], 1);
    EXPECT_EQ(TqsCssLexState::Unpack(r.endState).depth, 0);
}

} // namespace
