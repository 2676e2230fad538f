#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"
#include "model/u_CssColors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(ColorTables, SizesAndBrowserSafeOrder)
{
    EXPECT_EQ(std::size(kStandardColors), 16u);
    EXPECT_EQ(std::size(kNamedColors), 140u);
    EXPECT_EQ(std::size(kSystemColors), 28u);
    const TqsColorArray &safe = SafeColors();
    ASSERT_EQ(safe.size(), 216);
    EXPECT_EQ(safe.at(0), RgbHex(0x000000));
    EXPECT_EQ(safe.at(1), RgbHex(0x000033));
    EXPECT_EQ(safe.at(5), RgbHex(0x0000FF));
    EXPECT_EQ(safe.at(6), RgbHex(0x330000));
    EXPECT_EQ(safe.at(7), RgbHex(0x330033));
    EXPECT_EQ(safe.at(36), RgbHex(0x003300));
    EXPECT_EQ(safe.at(215), RgbHex(0xFFFFFF));
    // Every standard colour is also in the named table with the same value.
    for (const TqsColorRec &rec : kStandardColors)
        EXPECT_EQ(ColorFromText(rec.Name.toString()), rec.Color) << rec.Name.toString().toStdString();
}

TEST(ColorTests, Notations)
{
    struct Case
    {
        QString text;
        int format;
    };
    const Case cases[] = {
        {QStringLiteral("#abc"), cfHex},
        {QStringLiteral(" #A0b1C2 "), cfHex},
        {QStringLiteral("#abcd"), cfNoColor},
        {QStringLiteral("#ggg"), cfNoColor},
        {QStringLiteral("RGB (1, 2, 3)"), cfRgb},
        {QStringLiteral("rgb(#FF, 0, 10%)"), cfRgbPercent},
        {QStringLiteral("rgb(100%, 50.5%, 0%)"), cfRgbPercent},
        {QStringLiteral("rgb(256, 0, 0)"), cfNoColor},
        {QStringLiteral("rgb(101%, 0, 0)"), cfNoColor},
        {QStringLiteral("rgb(1, 2)"), cfNoColor},
        {QStringLiteral("rgb(1, 2, 3, 4)"), cfNoColor},
        {QStringLiteral("rgb(1, , 3)"), cfNoColor},
        {QStringLiteral("rgb()"), cfNoColor},
        {QStringLiteral("rgba(1, 2, 3, 1)"), cfNoColor},
        {QStringLiteral("lightgrey"), cfName},
        {QStringLiteral("LightGray"), cfNoColor},
        {QStringLiteral("buttonface"), cfName},
        {QStringLiteral("transparent"), cfNoColor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ColorFormatOf(c.text), c.format);
        EXPECT_EQ(IsColorValue(c.text), c.format != cfNoColor);
    }
    EXPECT_TRUE(IsStandardColorName(QStringLiteral("TEAL")));
    EXPECT_FALSE(IsStandardColorName(QStringLiteral("Cyan")));
    EXPECT_TRUE(IsSystemColorName(QStringLiteral("threedface")));
}

TEST(ColorFromText, Parsing)
{
    const std::pair<QString, TColor> cases[] = {
        {QStringLiteral("#ABC"), RgbHex(0xAABBCC)},
        {QStringLiteral("#12"), RgbHex(0x000012)},
        {QStringLiteral("#12345678"), RgbHex(0x123456)},
        {QStringLiteral("#1g2233"), RgbHex(0x002233)},
        {QStringLiteral("rgb(100%, 50%, 0%)"), RgbHex(0xFF8000)},
        {QStringLiteral("rgb(#FF, 0, 10%)"), RgbHex(0xFF001A)},
        {QStringLiteral("rgb(300, -1, x)"), RgbHex(0x2CFF00)},
        {QStringLiteral("rgb(1, 2)"), 0},
        {QStringLiteral("DarkRed"), RgbHex(0x8B0000)},
        {QStringLiteral("ButtonFace"), kSystemColorFlag + 15},
        {QStringLiteral("nothing"), 0},
    };
    for (const auto &[text, color] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ColorFromText(text), color);
    }
}

TEST(FormatColor, UserNotations)
{
    TqsColorOptions options;
    options.useColorNames = false;
    const TColor c = RgbHex(0x336699);
    options.colorFormat = cfRgbPercent;
    EXPECT_EQ(ColorToText(c, options), QStringLiteral("rgb(20%, 40%, 60%)"));
    options.colorFormat = cfRgb;
    EXPECT_EQ(ColorToText(c, options), QStringLiteral("rgb(51, 102, 153)"));
    options.colorFormat = cfHex;
    options.lcaseColorHex = true;
    EXPECT_EQ(ColorToText(RgbHex(0xABCDEF), options), QStringLiteral("#abcdef"));
    options.lcaseColorHex = false;
    EXPECT_EQ(ColorToText(RgbHex(0xABCDEF), options), QStringLiteral("#ABCDEF"));
    options.colorFormat = cfUnchanged;
    EXPECT_EQ(ColorToText(RgbHex(0xABCDEF), options), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(FormatColor(c, cfNoColor, false), QString());
    EXPECT_EQ(FormatColor(RgbHex(0x008000), cfRgbPercent, false), QStringLiteral("rgb(0%, 50.2%, 0%)"));

    options.colorFormat = cfName;
    EXPECT_EQ(ColorToText(RgbHex(0x00FFFF), options), QStringLiteral("Cyan"));
    EXPECT_EQ(ColorToText(RgbHex(0xFF00FF), options), QStringLiteral("Fuchsia"));
    EXPECT_EQ(ColorToText(RgbHex(0x123456), options), QStringLiteral("#123456"));

    options.useColorNames = true;
    for (const int format : {cfHex, cfRgb, cfRgbPercent, cfName}) {
        options.colorFormat = format;
        options.lcaseColorNames = false;
        EXPECT_EQ(ColorToText(RgbHex(0xFF0000), options), QStringLiteral("Red"));
        options.lcaseColorNames = true;
        EXPECT_EQ(ColorToText(RgbHex(0xFF0000), options), QStringLiteral("red"));
    }
}

class FixedSystemColors : public ISystemColors
{
public:
    TColor SystemColorRgb(int index) const override { return index == 15 ? RgbHex(0x102030) : 0; }
};

TEST(SystemColors, ComeFromTheInstalledProvider)
{
    EXPECT_EQ(ColorToRgb(kSystemColorFlag + 15), RgbHex(0xC0C0C0));
    const FixedSystemColors fixed;
    SetSystemColors(&fixed);
    TqsColorOptions options;
    EXPECT_EQ(ColorToText(ColorFromText(QStringLiteral("ButtonFace")), options), QStringLiteral("#102030"));
    SetSystemColors(nullptr);
    EXPECT_EQ(ColorToText(kSystemColorFlag + 15, options), QStringLiteral("#C0C0C0"));
}

TEST(NearestColors, SmallestSquaredDistanceFirstOnTie)
{
    EXPECT_EQ(NearestSafeColor(RgbHex(0x345678)), RgbHex(0x336666));
    EXPECT_EQ(NearestSafeColor(RgbHex(0x336699)), RgbHex(0x336699));
    EXPECT_EQ(NearestNamedColor(RgbHex(0xFE0000)), RgbHex(0xFF0000));
    EXPECT_EQ(NearestColor(RgbHex(0x123456), {}), RgbHex(0x123456));
    EXPECT_EQ(NearestColor(RgbHex(0x808080), {RgbHex(0x818080), RgbHex(0x7F8080)}), RgbHex(0x818080));
    EXPECT_EQ(ColorDistance(RgbHex(0x010203), RgbHex(0x000000)), 14);
    EXPECT_TRUE(IsSafeColor(RgbHex(0xCC9933)));
    EXPECT_FALSE(IsSafeColor(RgbHex(0xCC9934)));
}

TEST(Hsl, ScaleOf240)
{
    struct Case
    {
        TColor color;
        TqsHsl hsl;
    };
    const Case cases[] = {
        {RgbHex(0xFF0000), {0, 240, 120}},   {RgbHex(0x00FF00), {80, 240, 120}},
        {RgbHex(0x0000FF), {159, 240, 120}}, {RgbHex(0xFFFFFF), {0, 0, 240}},
        {RgbHex(0x808080), {0, 0, 120}},     {RgbHex(0x336699), {139, 120, 96}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(ColorToText(c.color).toStdString());
        EXPECT_EQ(ColorToHSL(c.color), c.hsl);
    }
    // Hue runs 0..239 one way and is divided by 239 back, so only red and
    // greys come back exactly; green and blue pick up a little of a neighbour.
    for (const TColor color : {RgbHex(0xFF0000), RgbHex(0x808080), RgbHex(0xFFFFFF), RgbHex(0x000000)})
        EXPECT_EQ(HSLToColor(ColorToHSL(color)), color);
    EXPECT_EQ(HSLToColor({80, 240, 120}), RgbHex(0x00FF02));
    EXPECT_EQ(HSLToColor({159, 240, 120}), RgbHex(0x0002FF));
    const TColor back = HSLToColor(ColorToHSL(RgbHex(0x336699)));
    EXPECT_LE(ColorDistance(back, RgbHex(0x336699)), 12);
    EXPECT_EQ(GetLuminance(ToGrey(RgbHex(0x336699))), GetLuminance(RgbHex(0x336699)));
    EXPECT_EQ(SetLuminance(RgbHex(0xFF0000), 240), RgbHex(0xFFFFFF));
    EXPECT_EQ(SetSaturation(RgbHex(0xFF0000), 0), RgbHex(0x808080));
    EXPECT_EQ(GetHue(SetHue(RgbHex(0xFF0000), 80)), 80);
}

TEST(Brightness, SortKeepsEqualColoursInOrder)
{
    EXPECT_DOUBLE_EQ(Brightness(RgbHex(0xFFFFFF)), 255.0);
    TqsColorArray colors = {RgbHex(0x000000), RgbHex(0xFF0000), RgbHex(0xFFFFFF), RgbHex(0xFF0000) | 0,
                            RgbHex(0x00FF00)};
    SortByBrightness(colors, true);
    EXPECT_EQ(colors, (TqsColorArray{RgbHex(0xFFFFFF), RgbHex(0x00FF00), RgbHex(0xFF0000), RgbHex(0xFF0000),
                                     RgbHex(0x000000)}));
    SortByBrightness(colors, false);
    EXPECT_EQ(colors.first(), RgbHex(0x000000));
    EXPECT_EQ(colors.last(), RgbHex(0xFFFFFF));
}

TEST(ColorProperties, BuiltInListAndFile)
{
    EXPECT_TRUE(IsColorProperty(QStringLiteral("Border-Top")));
    EXPECT_TRUE(IsColorProperty(QStringLiteral("my-color-thing")));
    EXPECT_FALSE(IsColorProperty(QStringLiteral("margin")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colorprop.dat"));
    ASSERT_TRUE(test::WriteAll(path, "' comment\r\n\r\n  Fill \r\nstroke\n"));
    EXPECT_FALSE(LoadColorProperties(dir.filePath(QStringLiteral("missing.dat"))));
    EXPECT_TRUE(IsColorProperty(QStringLiteral("background")));
    ASSERT_TRUE(LoadColorProperties(path));
    EXPECT_TRUE(IsColorProperty(QStringLiteral("fill")));
    EXPECT_FALSE(IsColorProperty(QStringLiteral("background")));
    EXPECT_FALSE(IsColorProperty(QStringLiteral("' comment")));
    RebuildColorTables();
    EXPECT_TRUE(IsColorProperty(QStringLiteral("background")));
    EXPECT_FALSE(IsColorProperty(QStringLiteral("fill")));
}

} // namespace
