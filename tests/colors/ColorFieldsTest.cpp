// What the picker's fields make of what is typed in them, and the colour
// sets the grid and list show.
#include "colors/ColorFields.h"
#include "colors/ColorSets.h"
#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

TEST(ColorFieldsTest, HexFieldsReadAndLimitTheirComponent)
{
    struct Row
    {
        const char *typed;
        int value;
        const char *onLeave;
    };
    const Row rows[] = {
        {"F", 15, "0F"}, {"0F", 15, "0F"},    {" #ff ", 255, " #ff "}, {"", 0, ""},
        {"zz", 0, "zz"}, {"1FF", 255, "1FF"}, {"#", 0, "#"},           {"80", 128, "80"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(HexFieldValue(Q(row.typed)), row.value);
        EXPECT_EQ(HexFieldOnLeave(Q(row.typed)), Q(row.onLeave));
    }
    for (const QChar c : Q("09afAF"))
        EXPECT_TRUE(IsHexFieldKey(c)) << c.toLatin1();
    for (const QChar c : Q("gG #-"))
        EXPECT_FALSE(IsHexFieldKey(c)) << c.toLatin1();
}

TEST(ColorFieldsTest, HslFieldsAreLimitedTo240)
{
    struct Row
    {
        const char *typed;
        int value;
        bool rewrite;
        const char *onLeave;
    };
    const Row rows[] = {
        {"300", 240, true, "240"},  {"240", 240, false, "240"},
        {"120", 120, false, "120"}, {"", 0, false, "0"},
        {"abc", 0, false, "abc"},   {"99999999999999999999", 0, false, "99999999999999999999"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        bool rewrite = !row.rewrite;
        EXPECT_EQ(HslFieldValue(Q(row.typed), &rewrite), row.value);
        EXPECT_EQ(rewrite, row.rewrite);
        EXPECT_EQ(HslFieldOnLeave(Q(row.typed)), Q(row.onLeave));
    }
}

TEST(ColorFieldsTest, LabelsAndPickedTextsNameSystemColoursByName)
{
    const TqsColorOptions options;
    const TqsNamedColor buttonFace = NamedColorFromText(Q("buttonface"));
    EXPECT_EQ(buttonFace.Color, kSystemColorFlag + 15);
    EXPECT_EQ(PickedColorText(buttonFace, options), Q("buttonface"));
    EXPECT_EQ(SelectedLabelText(ResolveSystemName({Q("ButtonFace"), 0})), Q("ButtonFace"));

    EXPECT_EQ(ColorLabelText(RgbHex(0xFF7F50)), Q("Coral (#FF7F50)"));
    EXPECT_EQ(ColorLabelText(RgbHex(0x123456)), Q("#123456"));
    EXPECT_EQ(PickedColorText(NamedColorFromText(Q("#ff0000")), options), Q("Red"));
    EXPECT_EQ(PickedColorText(NamedColorFromText(Q("rgb(18, 52, 86)")), options), Q("#123456"));
}

TEST(ColorSetsTest, GridSortsByBrightnessWhileListKeepsTableOrder)
{
    const TqsNamedColorArray standard = ColorSetEntries(qsclStandardColors);
    EXPECT_EQ(standard.first().Name, Q("Aqua"));
    const TqsNamedColorArray grid = ChooserOrder(qsclStandardColors, standard);
    EXPECT_EQ(grid.first().Name, Q("Black"));
    EXPECT_EQ(grid.last().Name, Q("White"));
    for (qsizetype i = 1; i < grid.size(); ++i)
        EXPECT_LE(Brightness(grid.at(i - 1).Color), Brightness(grid.at(i).Color));

    const TqsNamedColorArray greys = ChooserOrder(qsclGrayScale, ColorSetEntries(qsclGrayScale));
    EXPECT_EQ(greys.first().Color, RgbHex(0x000000));
    EXPECT_EQ(greys.last().Color, RgbHex(0xFFFFFF));

    const TqsNamedColorArray system = ColorSetEntries(qsclSystemColors);
    EXPECT_EQ(ChooserOrder(qsclSystemColors, system), system);
    EXPECT_EQ(ColorSetEntries(qsclSafetyColors).size(), SafeColors().size());
    EXPECT_EQ(ColorSetEntries(qsclReallySafeColors).first().Name, Q("White"));
}

TEST(ColorSetsTest, StoredSetIndexOutsideTheListOpensTheFirstSet)
{
    EXPECT_EQ(ClampColorSetIndex(9), 0);
    EXPECT_EQ(ClampColorSetIndex(-1), 0);
    EXPECT_EQ(ColorSetCaption(9), QStringView(u"W3C 16-color palette"));
    EXPECT_EQ(ClampColorSetIndex(3), 3);
}

TEST(ColorSetsTest, TypeAheadFindsTheFirstNameWithThePrefix)
{
    const QStringList names = {Q("Aqua"), Q("Black"), Q("Blue"), Q("BlueViolet")};
    EXPECT_EQ(TypeAheadMatch(names, Q("b")), 1);
    EXPECT_EQ(TypeAheadMatch(names, Q("BLU")), 2);
    EXPECT_EQ(TypeAheadMatch(names, Q("bluev")), 3);
    EXPECT_EQ(TypeAheadMatch(names, Q("x")), -1);
}

} // namespace
