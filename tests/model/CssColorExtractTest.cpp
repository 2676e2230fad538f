#include "common/TestSupport.h"
#include "model/u_CssColorExtract.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(ExtractColors, RecordsSummaryAndBodyFlags)
{
    const QString sheet =
        QStringLiteral("/* p { color: green } */\r\n@import url(\"x;y.css\");\r\nbody { color: red; "
                       "background: #fff url(a.png) }\r\n"
                       "@media print {\r\n  h1,\r\n\th2 { border: 1px solid RED; margin: 0 }\r\n}\r\n"
                       "a { color: rgb(255, 255, 255); content: \"blue\"; outline-color: bogus }");
    TqsExtractColorRecArray colors;
    TqsExtractColorSummaryRecArray summary;
    ASSERT_TRUE(ExtractColors(sheet, colors, summary));
    ASSERT_EQ(colors.size(), 4);
    EXPECT_EQ(colors.at(0).Selector, QStringLiteral("body"));
    EXPECT_EQ(colors.at(0).PropertyName, QStringLiteral("color"));
    EXPECT_EQ(colors.at(0).RulePos, sheet.indexOf(QLatin1String("{ color: red")) + 1);
    EXPECT_EQ(colors.at(1).ColorText, QStringLiteral("#fff"));
    EXPECT_EQ(colors.at(2).Selector, QStringLiteral("h1,h2"));
    EXPECT_EQ(colors.at(2).ColorText, QStringLiteral("RED"));
    EXPECT_EQ(colors.at(2).Value, QStringLiteral("1px solid RED"));
    EXPECT_EQ(colors.at(3).ColorText, QStringLiteral("rgb(255, 255, 255)"));
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary.at(0).Color, RgbHex(0xFF0000));
    EXPECT_EQ(summary.at(0).Count, 2);
    EXPECT_EQ(summary.at(0).IsBodyText, 1);
    EXPECT_EQ(summary.at(0).IsBodyBackground, 0);
    EXPECT_EQ(summary.at(1).Color, RgbHex(0xFFFFFF));
    EXPECT_EQ(summary.at(1).Count, 2);
    EXPECT_EQ(summary.at(1).IsBodyBackground, 1);
    TqsColorArray list;
    ASSERT_TRUE(ExtractColorList(sheet, list));
    EXPECT_EQ(list, (TqsColorArray{RgbHex(0xFF0000), RgbHex(0xFFFFFF)}));
    EXPECT_FALSE(ExtractColorList(QStringLiteral("p { margin: 0 }"), list));
}

struct ReplaceCase
{
    const char *name;
    QString sheet;
    TColor newColor;
    TColor oldColor;
    int filter;
    QString expected;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplaceColorTest : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceColorTest, ReplacesWhereTheFilterAllows)
{
    const ReplaceCase &c = GetParam();
    QString sheet = c.sheet;
    const bool replaced = ReplaceColor(sheet, c.newColor, c.oldColor, false, c.filter);
    EXPECT_EQ(replaced, sheet != c.sheet);
    EXPECT_EQ(sheet, c.expected);
}

const ReplaceCase kReplaceCases[] = {
    {"BorderOnly", QStringLiteral("p { border: 1px solid red; color: darkred }"), RgbHex(0x0000FF),
     RgbHex(0xFF0000), cpfBorder, QStringLiteral("p { border: 1px solid Blue; color: darkred }")},
    {"BeforeClosingBrace", QStringLiteral("p { color: red }"), RgbHex(0x0000FF), RgbHex(0xFF0000), cpfAll,
     QStringLiteral("p { color: Blue }")},
    {"TextFilterSkipsBackground", QStringLiteral("p { background: red; color: #F00 }"), RgbHex(0x123456),
     RgbHex(0xFF0000), cpfText, QStringLiteral("p { background: red; color: #123456 }")},
    {"BackgroundFilterKeepsUrlAndComments",
     QStringLiteral("a:hover { background: url(http://x/red.png) RGB(255, 0, 0) /* red */; color: red }"),
     RgbHex(0x00FF00), RgbHex(0xFF0000), cpfBackground,
     QStringLiteral("a:hover { background: url(http://x/red.png) Lime /* red */; color: red }")},
    {"StringsStay", QStringLiteral("p { content: \"red; color: red\"; color: red,red }"), RgbHex(0x000000),
     RgbHex(0xFF0000), cpfAll, QStringLiteral("p { content: \"red; color: red\"; color: Black,Black }")},
    {"NothingToReplace", QStringLiteral("p { color: blue }"), RgbHex(0x000000), RgbHex(0xFF0000), cpfAll,
     QStringLiteral("p { color: blue }")},
};

INSTANTIATE_TEST_SUITE_P(Sheets, ReplaceColorTest, testing::ValuesIn(kReplaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReplaceColor, NameFlagAndNotation)
{
    QString sheet = QStringLiteral("p { color: #000 }");
    TqsColorOptions options;
    options.useColorNames = false;
    options.colorFormat = cfRgb;
    EXPECT_TRUE(ReplaceColor(sheet, RgbHex(0xF0F8FF), RgbHex(0x000000), true, cpfAll, options));
    EXPECT_EQ(sheet, QStringLiteral("p { color: AliceBlue }"));
    EXPECT_TRUE(ReplaceColor(sheet, RgbHex(0x010203), RgbHex(0xF0F8FF), true, cpfAll, options));
    EXPECT_EQ(sheet, QStringLiteral("p { color: rgb(1, 2, 3) }"));
}

} // namespace
