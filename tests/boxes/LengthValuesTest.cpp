// The numbers of the editors' value fields and of the length and percentage
// dialogs: reading, spinning, unit changes, splitting and results.

#include "boxes/LengthValues.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The definition's units, all in lower case. "3EM" keeping its unit shows that the match ignores
// case, and "12%" keeps "%" although it is not listed.
const QStringList kUnits{QStringLiteral("em"), QStringLiteral("ex"), QStringLiteral("px"),
                         QStringLiteral("pt"), QStringLiteral("cm")};

// delta is the step added to the number. With allowNegative false the result stops at 0.
struct SpinCase
{
    const char *text;
    int delta;
    bool allowNegative;
    const char *expected;
};

TEST(LengthValues, SpinKeepsTheUnitAndDecimals)
{
    // "1.2.3px" holds no valid number, so it counts as 0 and becomes 0+1 with the default unit,
    // "1px". "-0.5em" plus 1 is "0.5em", keeping the decimal.
    const SpinCase cases[] = {
        {"", 1, false, "1px"},        // empty field: the default unit
        {"0", -1, false, "0px"},      // padding stops at 0
        {"0px", -1, true, "-1px"},    // margins go below 0
        {"1.5em", 1, false, "2.5em"}, // decimals are read, not taken for 0
        {"1.5em", -1, false, "0.5em"},  {"0.5em", -1, true, "-0.5em"}, {"-0.5em", 1, true, "0.5em"},
        {"12%", 1, false, "13%"},       {"3EM", 1, false, "4EM"},     // the field's unit as written
        {"3furlongs", 1, false, "4px"},                               // not a unit of the definition
        {"auto", 1, false, "1px"},      {"1.2.3px", 1, false, "1px"}, // no number: counts as 0
    };
    for (const SpinCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            SpinLengthText(QString::fromUtf8(c.text), c.delta, kUnits, QStringLiteral("px"), c.allowNegative),
            QString::fromUtf8(c.expected));
    }
}

// Replaces the unit and keeps the number, sign and decimals included. Text with no number, such as
// "auto", takes 0.
TEST(LengthValues, UnitChoiceKeepsTheNumber)
{
    EXPECT_EQ(ApplyUnitText(QStringLiteral("auto"), QStringLiteral("em")), QStringLiteral("0em"));
    EXPECT_EQ(ApplyUnitText(QStringLiteral("1.5em"), QStringLiteral("px")), QStringLiteral("1.5px"));
    EXPECT_EQ(ApplyUnitText(QStringLiteral("-2pt"), QStringLiteral("%")), QStringLiteral("-2%"));
}

// On success the number and unit are written out. A blank between them and a leading "." are both
// accepted.
TEST(LengthValues, LengthDialogSplitsOnlyValuesStartingWithANumber)
{
    struct Case
    {
        const char *value;
        bool split;
        const char *number;
        const char *unit;
    };
    const Case cases[] = {
        {"12px", true, "12", "px"}, {"1.5 em", true, "1.5", "em"},   {"-3cm", true, "-3", "cm"},
        {".5in", true, ".5", "in"}, {"auto", false, "keep", "keep"}, {"", false, "keep", "keep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // "keep" is preset so that a failed split can be seen to leave both outputs untouched.
        QString number = QStringLiteral("keep");
        QString unit = QStringLiteral("keep");
        EXPECT_EQ(SplitLengthValue(QString::fromUtf8(c.value), number, unit), c.split);
        EXPECT_EQ(number, QString::fromUtf8(c.number));
        EXPECT_EQ(unit, QString::fromUtf8(c.unit));
    }
    // Both parts are trimmed before joining. An empty number gives an empty result, whatever the
    // unit.
    EXPECT_EQ(LengthResult(QStringLiteral(" 12 "), QStringLiteral(" px ")), QStringLiteral("12px"));
    EXPECT_EQ(LengthResult(QStringLiteral(""), QStringLiteral("px")), QString());
    EXPECT_EQ(StepNumberText(QStringLiteral("1.25"), 1), QStringLiteral("2.25"));
    // A number that cannot be read counts as 0, so stepping down gives "-1".
    EXPECT_EQ(StepNumberText(QStringLiteral("x"), -1), QStringLiteral("-1"));
}

// Shown text adds "%" to a bare number, keeps one already there, and is empty for anything else.
// Stepping keeps decimals, and an empty field counts as 0. The result trims and ends in exactly
// one "%", and a blank field gives an empty result.
TEST(LengthValues, PercentageDialog)
{
    EXPECT_EQ(PercentageShownText(QStringLiteral(" 50 ")), QStringLiteral("50%"));
    EXPECT_EQ(PercentageShownText(QStringLiteral("12.5%")), QStringLiteral("12.5%"));
    EXPECT_EQ(PercentageShownText(QStringLiteral("auto")), QString());
    EXPECT_EQ(PercentageShownText(QStringLiteral("")), QString());
    EXPECT_EQ(StepPercentageText(QStringLiteral("50%"), 1), QStringLiteral("51%"));
    EXPECT_EQ(StepPercentageText(QStringLiteral("12.5%"), -1), QStringLiteral("11.5%"));
    EXPECT_EQ(StepPercentageText(QStringLiteral(""), 1), QStringLiteral("1%"));
    EXPECT_EQ(PercentageResult(QStringLiteral(" 40 ")), QStringLiteral("40%"));
    EXPECT_EQ(PercentageResult(QStringLiteral("40%")), QStringLiteral("40%"));
    EXPECT_EQ(PercentageResult(QStringLiteral("  ")), QString());
}

} // namespace
