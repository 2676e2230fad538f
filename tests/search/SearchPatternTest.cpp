// Options to pattern, whole words, line breaks, and the step past a selection
// that already holds the find text.
#include "search/SearchPattern.h"
#include "search/SearchMatches.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;
namespace so = search_option;

namespace {

// One table row holds the find text and option bits, the text searched, and the start and end of
// each expected match in order.
struct PatternCase
{
    const char *name;
    const char *find;
    int options;
    const char *text;
    std::vector<std::pair<int, int>> expected; // every match, start and end
};

// Builds the pattern from the find text and options, then collects every match FindAllMatches
// returns, so a case compares the complete list rather than only the first hit.
std::vector<std::pair<int, int>> AllOf(const QString &text, const QString &find, int options)
{
    std::vector<std::pair<int, int>> spans;
    for (const TqsTextMatch &m : FindAllMatches(text, BuildSearchPattern(find, options)))
        spans.emplace_back(m.Start, m.End);
    return spans;
}

} // namespace

TEST(SearchPattern, OptionBitsFromTheCheckBoxes)
{
    // With all three arguments false the result is 0x08. The first argument adds 0x10, the second
    // 0x40 and the third 0x20, so all three together give 0x78.
    EXPECT_EQ(SearchOptionsFor(false, false, false), 0x08);
    EXPECT_EQ(SearchOptionsFor(true, false, false), 0x18);
    EXPECT_EQ(SearchOptionsFor(false, true, false), 0x48);
    EXPECT_EQ(SearchOptionsFor(false, false, true), 0x28);
    EXPECT_EQ(SearchOptionsFor(true, true, true), 0x78);
}

TEST(SearchPattern, OptionsShapeWhatMatches)
{
    // Programmatic alone sets no MatchCase bit, so the plain cases ignore case.
    const int plain = so::Programmatic;
    // Whole words treat a hyphen as a break, but an underscore, a trailing "s" or "é" as part of
    // the word, so "color" is found only at 11 and 32 and "fond" only at 6. A CR LF in the find
    // text, typed or escaped, matches the single \n of the text, and so does a lone escaped \r.
    // "\\\\r" is a literal backslash then r. An empty or invalid find text yields no matches
    // rather than failing.
    const std::vector<PatternCase> cases = {
        {"plain text ignores case", "Color", plain, "color COLOR", {{0, 5}, {6, 11}}},
        {"match case", "Color", plain | so::MatchCase, "color Color", {{6, 11}}},
        {"plain text is not an expression", "a.c", plain, "abc a.c", {{4, 7}}},
        {"expression", "a.c", plain | so::RegExp, "abc a.c", {{0, 3}, {4, 7}}},
        {"whole words skip parts of words",
         "color",
         plain | so::WholeWords,
         "background-color colors color_x color",
         {{11, 16}, {32, 37}}},
        {"whole words with an expression",
         "c[a-z]+",
         plain | so::RegExp | so::WholeWords,
         "xcolor cyan",
         {{7, 11}}},
        {"whole words around non-ASCII letters", "fond", plain | so::WholeWords, "fondé fond", {{6, 10}}},
        {"find all does not overlap", "aa", plain, "aaaa", {{0, 2}, {2, 4}}},
        {"a typed CR LF finds a line end", "a\r\nb", plain, "a\nb", {{0, 3}}},
        {"the escape \\r\\n finds a line end", "a\\r\\nb", plain | so::RegExp, "a\nb", {{0, 3}}},
        {"a lone \\r finds a line end", ";\\r", plain | so::RegExp, "x;\ny;", {{1, 3}}},
        {"an escaped backslash before r stays", "\\\\r", plain | so::RegExp, "\\r\n", {{0, 2}}},
        {"line anchors work per line", "^b", plain | so::RegExp, "a\nb\nb", {{2, 3}, {4, 5}}},
        {"empty find text finds nothing", "", plain, "abc", {}},
        {"an invalid expression finds nothing", "a(", plain | so::RegExp, "a(", {}},
    };
    for (const PatternCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllOf(QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.options), c.expected);
    }
}

// Every loop over matches must advance: an expression that matches empty
// text used to hold find all, replace all and find next in one place.
TEST(SearchPattern, EmptyMatchesAdvance)
{
    const int re = so::Programmatic | so::RegExp;
    // An empty match right after a non-empty one still counts ("a*" in "baa" ends with 3,3). The
    // step over an empty match never lands inside a surrogate pair, so the two-unit character
    // gives 0 and 2 only. Empty text still yields one empty match at 0.
    const std::vector<PatternCase> cases = {
        {"empty everywhere", "x*", re, "ab", {{0, 0}, {1, 1}, {2, 2}}},
        {"empty and non-empty", "a*", re, "baa", {{0, 0}, {1, 3}, {3, 3}}},
        {"line starts", "^", re, "a\nb", {{0, 0}, {2, 2}}},
        {"lookahead only", "(?=b)", re, "abab", {{1, 1}, {3, 3}}},
        {"a surrogate pair is stepped whole", "x*", re, "\xF0\x9F\x98\x80", {{0, 0}, {2, 2}}},
        {"empty text", "x*", re, "", {{0, 0}}},
    };
    for (const PatternCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllOf(QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.options), c.expected);
    }
}

// From offset 1, passing false returns the empty match at 1 itself, while passing true moves past
// it to the empty match at 2.
TEST(SearchPattern, FindNextStepsPastAnEmptyMatchItAlreadyFound)
{
    const QRegularExpression pattern = BuildSearchPattern(QStringLiteral("x*"), so::RegExp);
    const QString text = QStringLiteral("ab");
    TqsTextMatch match;
    ASSERT_TRUE(FindMatch(text, pattern, 1, false, match));
    EXPECT_EQ(match.Start, 1);
    ASSERT_TRUE(FindMatch(text, pattern, 1, true, match));
    EXPECT_EQ(match.Start, 2);
    // At the end there is nothing further: no wrap-around to the start.
    EXPECT_FALSE(FindMatch(text, pattern, 2, true, match));
}

TEST(SearchPattern, NoWrapAroundAtTheEnd)
{
    // "ab ab" has matches at 0 and 3. From 3 the second is found; from 4 or from the end none
    // remains, and the one at 0 is not reached.
    const QRegularExpression pattern = BuildSearchPattern(QStringLiteral("ab"), so::Programmatic);
    const QString text = QStringLiteral("ab ab");
    TqsTextMatch match;
    EXPECT_TRUE(FindMatch(text, pattern, 3, false, match));
    EXPECT_FALSE(FindMatch(text, pattern, 4, false, match));
    EXPECT_FALSE(FindMatch(text, pattern, int(text.size()), false, match));
}

// "aa" in "aaaa" with the first match selected: the next search starts one
// past the selection's start, so the next match overlaps at offset 1.
TEST(SearchPattern, FindNextOverlapsAfterASelectedMatch)
{
    const QString text = QStringLiteral("aaaa");
    const QString find = QStringLiteral("aa");
    const int options = so::Programmatic;
    ASSERT_TRUE(SelectionIsMatch(text.mid(0, 2), find, options));
    TqsTextMatch match;
    ASSERT_TRUE(FindMatch(text, BuildSearchPattern(find, options), 0 + 1, false, match));
    // The match at 1..3 overlaps the selected 0..2, whereas Find All on the same text gives 0..2
    // and 2..4.
    EXPECT_EQ(match.Start, 1);
    EXPECT_EQ(match.End, 3);
}

TEST(SearchPattern, SelectionIsMatch)
{
    struct Case
    {
        const char *selected;
        const char *find;
        int options;
        bool expected;
    };
    // Case follows MatchCase: "Color" equals "color" without it and not with it. A prefix such as
    // "colo" is no match, and an empty selection with an empty find text is false.
    const Case cases[] = {
        {"Color", "color", so::Programmatic, true},
        {"Color", "color", so::Programmatic | so::MatchCase, false},
        {"color", "color", so::Programmatic | so::MatchCase, true},
        {"colo", "color", so::Programmatic, false},
        {"", "", so::Programmatic, false},
        {"a.c", "a.c", so::Programmatic | so::RegExp, false}, // never in expression mode
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " / " + c.find);
        EXPECT_EQ(SelectionIsMatch(QString::fromUtf8(c.selected), QString::fromUtf8(c.find), c.options),
                  c.expected);
    }
}

TEST(SearchPattern, AfterAnEmptyMatchANonEmptyOneAtThePlaceCounts)
{
    const int re = so::Programmatic | so::RegExp;
    // At 0, "x*|b" first yields the empty alternative. The non-empty "b" from the same offset is
    // still reported before the final empty match at 1, so an empty match does not block a longer
    // one at its place.
    EXPECT_EQ(AllOf(QStringLiteral("b"), QStringLiteral("x*|b"), re),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}}));
}
