// The rulers' ticks and numbers in each unit.
#include "preview/RulerGeometry.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// The fixed thickness of 18 makes the tick lengths predictable. The default of 96 dpi makes one
// CSS pixel one device pixel.
TqsRulerInput Input(TqsRulerUnits units, int length, double dpi = 96)
{
    TqsRulerInput in;
    in.Units = units;
    in.Length = length;
    in.Dpi = dpi;
    in.Thickness = 18;
    return in;
}

// With a length of 120, labels fall at 0, 50 and 100. Ticks come every 5 pixels, ten per 50-pixel
// interval, and three intervals reach past the end, giving 30. Tick positions sit one pixel before
// the mark, so the 5-pixel tick is at 4. Ticks are 16 long at the labels (thickness 18 minus 2), 9
// at each 25, and 6 otherwise.
TEST(RulerGeometry, PixelsLabelEveryFiftyTickEveryFive)
{
    const TqsRulerGeometry g = ComputeRulerGeometry(Input(TqsRulerUnits::Pixels, 120));
    ASSERT_EQ(g.Labels.size(), 3);
    EXPECT_EQ(g.Labels.at(1).Number, 50);
    EXPECT_EQ(g.Labels.at(1).Position, 50);
    // Three intervals (0-50, 50-100, 100-150) of ten ticks.
    ASSERT_EQ(g.Ticks.size(), 30);
    EXPECT_EQ(g.Ticks.at(1).Position, 4);
    EXPECT_EQ(g.Ticks.at(0).Length, 16); // across to 2 pixels from the far edge
    EXPECT_EQ(g.Ticks.at(5).Length, 9);  // every 25 pixels
    EXPECT_EQ(g.Ticks.at(1).Length, 6);
}

// At 96 dpi an inch is 96 pixels, so the second label sits at 96. Sixteen ticks per inch over two
// inches gives 32. The half-inch tick (8) is longer than the quarter ticks (4 and 12), which match
// each other. Tick 1 sits at 96/16 - 1 = 5.
TEST(RulerGeometry, InchesSixteenTicksEighthLonger)
{
    const TqsRulerGeometry g = ComputeRulerGeometry(Input(TqsRulerUnits::Inches, 100));
    ASSERT_EQ(g.Labels.size(), 2);
    EXPECT_EQ(g.Labels.at(1).Position, 96);
    ASSERT_EQ(g.Ticks.size(), 32);
    EXPECT_GT(g.Ticks.at(8).Length, g.Ticks.at(4).Length);
    EXPECT_EQ(g.Ticks.at(4).Length, g.Ticks.at(12).Length);
    EXPECT_EQ(g.Ticks.at(1).Position, 96 / 16 - 1);
}

// The stored value 2 means centimetres. At 96 dpi one centimetre is 96 / 2.54 ≈ 37.8, shown at 38,
// and two are ≈ 75.6, shown at 76 rather than 2 × 38. So each position is rounded from its own
// exact value and errors do not add up.
TEST(RulerGeometry, CentimetresFromStoredUnit)
{
    const TqsRulerUnits units = RulerUnitsFromSetting(2);
    EXPECT_EQ(units, TqsRulerUnits::Centimeters);
    const TqsRulerGeometry g = ComputeRulerGeometry(Input(units, 100));
    ASSERT_GE(g.Labels.size(), 3);
    EXPECT_EQ(g.Labels.at(1).Position, 38);
    EXPECT_EQ(g.Labels.at(2).Position, 76);
    EXPECT_EQ(RulerUnitSetting(TqsRulerUnits::Pixels), 0);
    EXPECT_EQ(RulerUnitSetting(TqsRulerUnits::Inches), 1);
    EXPECT_EQ(RulerUnitSetting(units), 2);
}

TEST(RulerGeometry, ZoomScalesEveryUnit)
{
    // At 192 dpi every unit doubles: the 50-pixel label sits at 100 and the one-inch label at 192.
    const TqsRulerGeometry px = ComputeRulerGeometry(Input(TqsRulerUnits::Pixels, 300, 192));
    EXPECT_EQ(px.Labels.at(1).Position, 100); // 50 CSS pixels at twice the size
    const TqsRulerGeometry in = ComputeRulerGeometry(Input(TqsRulerUnits::Inches, 300, 192));
    EXPECT_EQ(in.Labels.at(1).Position, 192);
}

// Start moves every position back by its value, so the 0 label sits at -30. A length of 0 gives no
// ticks at all.
TEST(RulerGeometry, StartShiftsAndNothingForNoLength)
{
    TqsRulerInput in = Input(TqsRulerUnits::Pixels, 100);
    in.Start = 30;
    const TqsRulerGeometry g = ComputeRulerGeometry(in);
    EXPECT_EQ(g.Labels.at(0).Position, -30);
    EXPECT_TRUE(ComputeRulerGeometry(Input(TqsRulerUnits::Pixels, 0)).Ticks.isEmpty());
}

} // namespace
} // namespace skelmar
