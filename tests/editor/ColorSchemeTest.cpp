// The colour-scheme text: reading, writing and the predefined schemes.
#include "common/TestSupport.h"
#include "editor/qsStyleMemoParser.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(ColorScheme, DefaultElementsAndExactEntryText)
{
    TqsStyleMemoParser parser;
    const QString text = parser.GetSchemeText();
    EXPECT_EQ(text.count(u'|'), kColorElementCount);
    // Element 5 of "Default": 800000 (0x00BBGGRR) is 8388608, bold, default background.
    EXPECT_TRUE(text.contains(QStringLiteral("|e=5;f=8388608;b=16777215;db=1;s=b;|")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("e=0;f=0;b=16777215;|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|e=40;f=0;b=16777215;df=1;db=1;s=bu;|")));
}

TEST(ColorScheme, EveryPredefinedSchemeRoundTrips)
{
    for (const TqsStyleMemoColorScheme &scheme : PredefinedColorSchemes()) {
        SCOPED_TRACE(scheme.Name.toStdString());
        TqsStyleMemoParser parser;
        parser.SetSchemeText(scheme.Scheme);
        EXPECT_EQ(parser.GetSchemeText(), scheme.Scheme);
        EXPECT_EQ(FindColorScheme(scheme.Name.toUpper()), scheme.Scheme);
    }
    EXPECT_TRUE(FindColorScheme(QStringLiteral("No Such Scheme")).isEmpty());
    // Midnight: comments orange, italic; selectors bold.
    TqsStyleMemoParser midnight;
    midnight.SetSchemeText(FindColorScheme(QStringLiteral("midnight")));
    EXPECT_EQ(midnight.Element(1).Foreground, 0xFF8000u);
    EXPECT_TRUE(midnight.Element(1).Italic);
    EXPECT_TRUE(midnight.Element(14).Bold);
    EXPECT_EQ(midnight.Element(0).Background, 0x000000u);
}

TEST(ColorScheme, ReadingEdgeCases)
{
    TqsStyleMemoParser parser;
    TqsColorElementRec seven;
    seven.Foreground = 0x123456;
    seven.Background = 0x654321;
    seven.UseDefaultBackground = true;
    seven.Bold = true;
    parser.SetElement(7, seven);

    const QString before = parser.GetSchemeText();
    parser.SetSchemeText(QString());
    EXPECT_EQ(parser.GetSchemeText(), before); // empty text changes nothing

    parser.SetSchemeText(QStringLiteral("e=7;|"));
    EXPECT_EQ(parser.Element(7).Foreground, 0x123456u);   // colours kept
    EXPECT_FALSE(parser.Element(7).UseDefaultBackground); // flags and style cleared
    EXPECT_FALSE(parser.Element(7).Bold);

    parser.SetSchemeText(QStringLiteral("e=8;df=1;|"));
    EXPECT_EQ(parser.Element(8).Foreground, 1u); // "f=" found inside "df=1"
    EXPECT_TRUE(parser.Element(8).UseDefaultForeground);

    parser.SetSchemeText(QStringLiteral("f=5;b=6;|e=9;f=-2147483635;b=x;s=iu;|e=99;f=1;|e=10;f=255;"));
    EXPECT_EQ(parser.Element(9).Foreground, 0x8000000Du); // a system colour written as a negative number
    EXPECT_EQ(parser.Element(9).Background, 0u);          // not a number
    EXPECT_TRUE(parser.Element(9).Italic && parser.Element(9).Underline && !parser.Element(9).Bold);
    EXPECT_NE(parser.Element(10).Foreground, 255u); // text after the last "|" is ignored
}

} // namespace
