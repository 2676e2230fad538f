#include "common/TestSupport.h"
#include "model/u_CssRule.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

struct ParseCase
{
    const char *name;
    QString block;
    QList<std::pair<QString, QString>> expected;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTest, SplitsDeclarations)
{
    const ParseCase &c = GetParam();
    TqsCssRule rule;
    EXPECT_EQ(rule.Parse(c.block), !c.expected.isEmpty());
    QList<std::pair<QString, QString>> got;
    for (const TqsCssDeclarationRec &d : rule.Items())
        got.append({d.property, d.value});
    EXPECT_EQ(got, c.expected);
}

const ParseCase kParseCases[] = {
    {"SemicolonInUrl",
     QStringLiteral("{ color:red; background : url(a;b.gif) }"),
     {{"color", "red"}, {"background", "url(a;b.gif)"}}},
    {"SingleQuotedFontWithSemicolon",
     QStringLiteral("{font-family: 'A;B', serif; color: red}"),
     {{"font-family", "'A;B', serif"}, {"color", "red"}}},
    {"EqualsSeparates", QStringLiteral("{a=b}"), {{"a", "b"}}},
    {"EmptyBraces", QStringLiteral("{}"), {}},
    {"OnlyComment", QStringLiteral("{ /* color: red; */ }"), {}},
    {"LastNeedsNoSemicolon", QStringLiteral("color:red;margin:0"), {{"color", "red"}, {"margin", "0"}}},
    {"FinalColonWithoutValueDropped", QStringLiteral("{color:red; margin:}"), {{"color", "red"}}},
    {"FinalTextWithoutColonKeepsLastCharAsValue",
     QStringLiteral("{color:red; abc}"),
     {{"color", "red"}, {"ab", "c"}}},
    {"StraySemicolonJoinsNextName", QStringLiteral("{;color:red}"), {{";color", "red"}}},
    {"ImportantStaysInValue", QStringLiteral("{color: red !important;}"), {{"color", "red !important"}}},
    // A double-quoted string with an apostrophe must not open a string that
    // swallows the rest of the rule.
    {"ApostropheInsideDoubleQuotes",
     QStringLiteral("{content: \"Bob's\"; color: red}"),
     {{"content", "\"Bob's\""}, {"color", "red"}}},
    {"SemicolonAndBracesInString",
     QStringLiteral("{content: \";{}\"; color: red}"),
     {{"content", "\";{}\""}, {"color", "red"}}},
    {"ColonInsideUrl",
     QStringLiteral("{background:url(http://x/a.png) no-repeat}"),
     {{"background", "url(http://x/a.png) no-repeat"}}},
    {"DataUrl",
     QStringLiteral("{background:url(data:image/png;base64,iVBO+/=);color:red}"),
     {{"background", "url(data:image/png;base64,iVBO+/=)"}, {"color", "red"}}},
    {"CommentWithBraces", QStringLiteral("{/* } { */ color: red}"), {{"color", "red"}}},
    {"CommentMarkerInsideString",
     QStringLiteral("{content: \"/* no */\"; color: red}"),
     {{"content", "\"/* no */\""}, {"color", "red"}}},
    {"NonAscii",
     QStringLiteral("{content: \"\u00e9\u2192\"; font-family: \u00c9l\u00e9}"),
     {{"content", "\"\u00e9\u2192\""}, {"font-family", "\u00c9l\u00e9"}}},
    {"UnterminatedRule", QStringLiteral("{color: red; margin: 0"), {{"color", "red"}, {"margin", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, ParseTest, testing::ValuesIn(kParseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TqsCssRule, GetTextWritesNonEmptyDeclarationsWithColonStr)
{
    TqsCssRule rule;
    rule.Add(QStringLiteral("color"), QStringLiteral("red"));
    rule.Add(QStringLiteral("margin"), QString());
    rule.Add(QStringLiteral("content"), QStringLiteral("\";\""));
    EXPECT_EQ(rule.GetText(), QStringLiteral("{\r\ncolor : red;\r\ncontent : \";\";\r\n}"));
    EXPECT_EQ(rule.GetText(QStringLiteral(":")), QStringLiteral("{\r\ncolor:red;\r\ncontent:\";\";\r\n}"));
    // What GetText writes parses back to the same declarations.
    TqsCssRule again;
    ASSERT_TRUE(again.Parse(rule.GetText()));
    EXPECT_EQ(again.GetValue(QStringLiteral("content")), QStringLiteral("\";\""));
}

TEST(TqsCssRule, LookupsIgnoreCaseAndFindTheFirst)
{
    TqsCssRule rule;
    rule.Parse(QStringLiteral("{Color: red; color: blue; margin: 0}"));
    EXPECT_EQ(rule.IndexOf(QStringLiteral("COLOR")), 0);
    EXPECT_EQ(rule.GetValue(QStringLiteral("color")), QStringLiteral("red"));
    EXPECT_TRUE(rule.HasDuplicate(QStringLiteral("color")));
    EXPECT_FALSE(rule.HasDuplicate(QStringLiteral("margin")));
    EXPECT_FALSE(rule.Contains(QStringLiteral("padding")));
    rule.SetValue(QStringLiteral("COLOR"), QStringLiteral("green"), QStringLiteral("x"));
    EXPECT_EQ(rule.At(0).value, QStringLiteral("green"));
    EXPECT_EQ(rule.At(0).extra, QStringLiteral("x"));
    rule.SetValue(QStringLiteral("padding"), QStringLiteral("1px"));
    EXPECT_EQ(rule.Count(), 4);
    EXPECT_EQ(rule.At(3).property, QStringLiteral("padding"));
}

TEST(TqsCssRule, DeleteOutsideTheRangeChangesNothing)
{
    TqsCssRule rule;
    rule.Parse(QStringLiteral("{a:1;b:2;c:3}"));
    const TqsCssDeclarationRecArray before = rule.Items();
    rule.Delete(rule.Count());
    rule.Delete(-1);
    EXPECT_EQ(rule.Items(), before);
    rule.Delete(1);
    ASSERT_EQ(rule.Count(), 2);
    EXPECT_EQ(rule.At(0).property, QStringLiteral("a"));
    EXPECT_EQ(rule.At(1).property, QStringLiteral("c"));
}

TEST(TqsCssRule, SortByPropertyIgnoresCase)
{
    TqsCssRule rule;
    rule.Parse(QStringLiteral("{Margin:0; color:red; border:0; Azimuth:x}"));
    rule.SortByProperty();
    QStringList names;
    for (const auto &d : rule.Items())
        names << d.property;
    EXPECT_EQ(names, (QStringList{"Azimuth", "border", "color", "Margin"}));
}

TEST(TqsCssRule, AssignAndAddRecordCopy)
{
    TqsCssRule a;
    a.Parse(QStringLiteral("{a:1;b:2}"));
    TqsCssRule b;
    b.Add(QStringLiteral("z"), QStringLiteral("9"));
    b.Assign(a);
    EXPECT_EQ(b.Items(), a.Items());
    b.AddRecord({QStringLiteral("c"), QStringLiteral("3"), QStringLiteral("e")});
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(b.At(2).extra, QStringLiteral("e"));
    b.Swap(0, 2);
    EXPECT_EQ(b.At(0).property, QStringLiteral("c"));
}

} // namespace
