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

// With the names of a definition, only those names are properties; any
// other word, or character, of a declaration's name part is plain text.
struct KeywordRow
{
    const char *name;
    const char *css;
    const char *needle;
    int element;
};

class CssKeywordTable : public ::testing::TestWithParam<KeywordRow>
{
};

TEST_P(CssKeywordTable, OnlyKnownNamesAreProperties)
{
    const TqsCssKeywordSet known{"color", "margin-top", "_zoom"};
    const KeywordRow &row = GetParam();
    const QByteArray text(row.css);
    const TqsCssLexResult r = LexCss(text, 0, &known);
    ASSERT_EQ(r.elements.size(), size_t(text.size()));
    const qsizetype at = text.indexOf(row.needle);
    ASSERT_GE(at, 0);
    // Every byte of the needle has the element, not just the first.
    for (qsizetype i = at; i < at + qsizetype(qstrlen(row.needle)); ++i)
        EXPECT_EQ(r.elements[size_t(i)], row.element) << "byte " << i;
}

const KeywordRow kKeywordRows[] = {
    {"known name", "p { foo-bar: 1; color: red }", "color", el::Property},
    {"unknown name", "p { foo-bar: 1; color: red }", "foo-bar", el::Plain},
    {"name with hyphen", "p { margin-top: 0 }", "margin-top", el::Property},
    {"case ignored", "p { Margin-TOP: 0 }", "Margin-TOP", el::Property},
    {"underscore belongs to the word", "p { _zoom: 1 }", "_zoom", el::Property},
    {"longer word is another word", "p { colors: red }", "colors", el::Plain},
    {"prefix only is another word", "p { margin: 0 }", "margin", el::Plain},
    {"star hack delimits", "p { *color: red }", "color", el::Property},
    {"star itself", "p { *color: red }", "*", el::Plain},
    {"escape delimits", "p { co\\lor: red }", "co", el::Plain},
    {"value keeps its element", "p { color: margin-top }", "margin-top", el::Value},
    {"selector keeps its element", "color { }", "color", el::Selector},
    {"inside media rule", "@media print { a { color: red } }", "color", el::Property},
    {"after comment", "p { /* x */color: red }", "color", el::Property},
    {"second line", "p {\n  foo: 1;\n  color: red\n}", "color", el::Property},
};

INSTANTIATE_TEST_SUITE_P(Keywords, CssKeywordTable, ::testing::ValuesIn(kKeywordRows), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(CssTokenizer, WithoutKeywordsEveryNameIsAProperty)
{
    const QByteArray text("p { foo-bar: 1; *zoom: 1 }");
    const TqsCssLexResult r = LexCss(text);
    EXPECT_EQ(ElementOf(text, r, "foo-bar"), el::Property);
    EXPECT_EQ(ElementOf(text, r, "*"), el::Property);
    const TqsCssKeywordSet none;
    const TqsCssLexResult empty = LexCss(text, 0, &none);
    EXPECT_EQ(ElementOf(text, empty, "foo-bar"), el::Plain);
}

// Lexing line by line from the stored line states equals lexing the whole
// text at once: the editor re-colours from the edited line on.
void CheckIncremental(const QByteArray &text, const TqsCssKeywordSet *keywords)
{
    const TqsCssLexResult whole = LexCss(text, 0, keywords);
    quint32 state = 0;
    qsizetype lineStart = 0;
    size_t line = 0;
    while (lineStart < text.size()) {
        qsizetype end = text.indexOf('\n', lineStart);
        end = end < 0 ? text.size() : end + 1;
        const TqsCssLexResult part =
            LexCss(QByteArrayView(text).sliced(lineStart, end - lineStart), state, keywords);
        for (qsizetype i = lineStart; i < end; ++i)
            ASSERT_EQ(part.elements[size_t(i - lineStart)], whole.elements[size_t(i)]) << "byte " << i;
        ASSERT_EQ(part.lineStartDepths.front(), whole.lineStartDepths[line]);
        state = part.endState;
        if (line < whole.lineEndStates.size()) {
            ASSERT_EQ(state, whole.lineEndStates[line]) << "line " << line;
        }
        lineStart = end;
        ++line;
    }
}

// Checked without and with a set of known property names.
TEST(CssTokenizer, IncrementalEqualsWhole)
{
    SKELMAR_REQUIRE_CORPUS();
    const QByteArray text = test::ReadAll(test::CorpusPath("css/normalize.css")) +
                            "\n@media print {\n  a { color: red; /* x\n y */ }\n}\n@import \"a\nb\";\n";
    ASSERT_FALSE(text.isEmpty());
    const TqsCssKeywordSet known{"color", "font-family", "margin", "-webkit-text-size-adjust"};
    for (const TqsCssKeywordSet *keywords : {static_cast<const TqsCssKeywordSet *>(nullptr), &known}) {
        SCOPED_TRACE(keywords ? "keywords" : "no keywords");
        CheckIncremental(text, keywords);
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
