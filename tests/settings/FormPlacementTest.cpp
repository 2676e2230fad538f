/*
 * Tests the 20-byte window-position record and ComputeFormPlacement. ComputeFormPlacement takes an
 * optional saved record, each screen's full and work areas, the form's current rect and two flags.
 * It returns whether to apply a rect, the rect itself, and whether to maximize. A table of cases
 * feeds one parameterised test, which compares the rect only when the case expects it to be
 * applied.
 */
#include "settings/FormPlacement.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

// The record is five little-endian 32-bit fields in order: -8 is f8ffffff, 300 is 2c010000, 1024
// is 00040000 and 0x01020304 is 04030201. The state Maximized is the byte 02 at offset 16,
// followed by three zero bytes.
TEST(WindowPosRec, BytesAreLittleEndianWithTheStateAt16)
{
    const WindowPosRec rec{-8, 300, 1024, 0x01020304, FormState::Maximized};
    const QByteArray bytes = EncodeWindowPos(rec);
    const QByteArray expected = QByteArray::fromHex("f8ffffff"
                                                    "2c010000"
                                                    "00040000"
                                                    "04030201"
                                                    "02000000");
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(DecodeWindowPos(bytes), rec);
}

TEST(WindowPosRec, OnlyWholeRecordsWithAKnownStateDecode)
{
    const QByteArray good = EncodeWindowPos({1, 2, 3, 4, FormState::Minimized});
    EXPECT_TRUE(DecodeWindowPos(good).has_value());
    // Only exactly 20 bytes decode: 19 or 21 bytes fail, and so does the state value 3, while a
    // change in byte 17, past the state, still decodes.
    EXPECT_FALSE(DecodeWindowPos(good.left(19)).has_value());
    EXPECT_FALSE(DecodeWindowPos(good + '\0').has_value());
    QByteArray badState = good;
    badState[16] = 3;
    EXPECT_FALSE(DecodeWindowPos(badState).has_value());
    // The unused bytes may hold anything.
    QByteArray junk = good;
    junk[17] = 'x';
    EXPECT_TRUE(DecodeWindowPos(junk).has_value());
}

namespace {

// A 1920x1080 primary screen with a 30-pixel panel at the top, and a second
// 1280x1024 screen to its right whose work area is the whole screen.
const ScreenArea kPrimary{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050)};
// The second screen's work area equals its full area. kSmall is too small for the larger default
// size used on the primary.
const ScreenArea kSecond{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)};
const ScreenArea kSmall{QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)};

struct PlacementCase
{
    const char *name;
    std::optional<WindowPosRec> record;
    QList<ScreenArea> screens;
    bool sizeable;
    // With no record, true leaves the form untouched (apply false) instead of placing it.
    bool keepWhenMissing;
    FormPlacement expected;
};

// The form's current rect. A fixed-size form with no record keeps its 400x300 and is centred on
// the full screen: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
const QRect kDesigned(100, 100, 400, 300);

// Lets gtest print a case by its name in failure messages.
std::ostream &operator<<(std::ostream &os, const PlacementCase &c)
{
    return os << c.name;
}

class FormPlacementTable : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(FormPlacementTable, Places)
{
    const PlacementCase &c = GetParam();
    FormPlacementInput input;
    input.record = c.record;
    input.screens = c.screens;
    input.current = kDesigned;
    input.sizeable = c.sizeable;
    input.keepWhenMissing = c.keepWhenMissing;
    const FormPlacement got = ComputeFormPlacement(input);
    // In cases where apply is false, the rect is not compared.
    EXPECT_EQ(got.apply, c.expected.apply);
    if (c.expected.apply) {
        EXPECT_EQ(got.rect, c.expected.rect);
    }
    EXPECT_EQ(got.maximize, c.expected.maximize);
}

using R = WindowPosRec;
using S = FormState;

// A window too wide for the 1920 work area becomes 1910, and one too tall for its 1050 becomes
// 1022. One past the right edge moves to 1920 - 800 = 1120. A straddling window goes to the screen
// holding more of it: 1700..2500 has 220 on the primary and 580 on the second, so it moves to
// 1920, while 1500..2300 has 420 against 380, stays, and is clamped to 1120. The sizeable default
// 760x520 is centred in the work area: x 580, y 30 + (1050 - 520) / 2 = 295.
const PlacementCase kCases[] = {
    {"InsideIsKept",
     R{50, 60, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(50, 60, 800, 600), false}},
    {"AbovePanelMovesDown",
     R{50, 0, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(50, 30, 800, 600), false}},
    {"LeftOfScreenMovesRight",
     R{-200, 100, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(0, 100, 800, 600), false}},
    {"TooWideShrinksByTen",
     R{0, 30, 2500, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(0, 30, 1910, 600), false}},
    {"TooTallShrinksBy28",
     R{0, 30, 800, 1200, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(0, 30, 800, 1022), false}},
    {"PastRightEdgeMovesBack",
     R{1500, 100, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(1120, 100, 800, 600), false}},
    // The bottom edge counts from the work area's own top, so the window ends
    // at the screen's bottom rather than under the top panel.
    {"PastBottomEdgeMovesUp",
     R{100, 700, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(100, 480, 800, 600), false}},
    {"MaximizedKeepsNormalRectAndMaximizes",
     R{10, 40, 800, 600, S::Maximized},
     {kPrimary},
     true,
     false,
     {true, QRect(10, 40, 800, 600), true}},
    {"FixedSizeFormIsNotMaximized",
     R{10, 40, 800, 600, S::Maximized},
     {kPrimary},
     false,
     false,
     {true, QRect(10, 40, 800, 600), false}},
    {"MinimizedComesBackNormal",
     R{10, 40, 800, 600, S::Minimized},
     {kPrimary},
     true,
     false,
     {true, QRect(10, 40, 800, 600), false}},
    {"ZeroWidthIsIgnored", R{10, 40, 0, 600, S::Normal}, {kPrimary}, true, false, {false, {}, false}},
    {"NoRecordSizeableIsCentredDefault",
     std::nullopt,
     {kPrimary},
     true,
     false,
     {true, QRect(580, 295, 760, 520), false}},
    {"NoRecordSmallWorkAreaGetsSmallDefault",
     std::nullopt,
     {kSmall},
     true,
     false,
     {true, QRect(20, 40, 600, 400), false}},
    {"NoRecordFixedFormIsCentredOnItsScreen",
     std::nullopt,
     {kPrimary},
     false,
     false,
     {true, QRect(760, 390, 400, 300), false}},
    {"NoRecordKeepWhenAsked", std::nullopt, {kPrimary}, true, true, {false, {}, false}},
    // Several screens: a window stays on the screen it was saved on.
    {"SecondScreenIsKept",
     R{2000, 100, 800, 600, S::Normal},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(2000, 100, 800, 600), false}},
    {"SecondScreenPastItsRightEdge",
     R{2800, 100, 800, 600, S::Normal},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(2400, 100, 800, 600), false}},
    {"SecondScreenTooBigShrinksToIt",
     R{1920, 0, 1600, 1100, S::Normal},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(1920, 0, 1270, 996), false}},
    {"StraddlingGoesToTheLargerShare",
     R{1700, 100, 800, 600, S::Normal},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(1920, 100, 800, 600), false}},
    {"StraddlingMostlyOnPrimaryStaysThere",
     R{1500, 100, 800, 600, S::Normal},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(1120, 100, 800, 600), false}},
    {"MaximizedOnSecondScreen",
     R{2000, 10, 800, 600, S::Maximized},
     {kPrimary, kSecond},
     true,
     false,
     {true, QRect(2000, 10, 800, 600), true}},
    {"ScreenGoneFallsBackToPrimary",
     R{3500, 100, 800, 600, S::Normal},
     {kPrimary},
     true,
     false,
     {true, QRect(1120, 100, 800, 600), false}},
    {"NoScreensChangesNothing", R{0, 0, 800, 600, S::Normal}, {}, true, false, {false, {}, false}},
};

// The generator names each test after its case, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Restore, FormPlacementTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
