// The Style Palette's whole-sheet operations, as text in and text out.
#include "colors/PaletteOperations.h"
#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"

#include <functional>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Turns the UTF-8 literals of the tables into QString so they compare directly with the sheet text
// the operations rewrite.
QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

using Operation = std::function<bool(QString &, const TqsColorOptions &)>;

// Captures step, filter and flag by value, so each row's lambda keeps its own arguments after the
// table is built; the rows use a positive step to lighten and a negative one to darken.
Operation Adjust(int step, int filter, bool keepBlackWhite)
{
    return [=](QString &text, const TqsColorOptions &options) {
        return AdjustPaletteLuminance(text, step, filter, keepBlackWhite, options);
    };
}
// Gives the conversions the same Operation shape as adjust and replace: edit the text in place and
// return whether it changed.
Operation Convert(TqsPaletteConversion conversion)
{
    return [=](QString &text, const TqsColorOptions &options) {
        return ConvertPaletteColors(text, conversion, options);
    };
}
// Takes the colours as 0xRRGGBB numbers and passes them through RgbHex, so rows can write plain
// hex literals such as 0xFF0000 for red.
Operation Replace(std::uint32_t oldRgb, std::uint32_t newRgb, int filter)
{
    return [=](QString &text, const TqsColorOptions &options) {
        return ReplacePaletteColor(text, RgbHex(oldRgb), RgbHex(newRgb), filter, options);
    };
}

// One case of the table: a label for the failure trace, the operation to run, and the sheet text
// before and after it.
struct Row
{
    const char *name;
    Operation operation;
    const char *before;
    const char *after; // the same as before: nothing changes
};

// Runs each row on a fresh copy of its sheet with default options, so no row sees another's
// result.
TEST(PaletteOperationsTest, OperationsRewriteTheSheet)
{
    // The darken rows expect a result with a colour name to be written as that name, Gray, and
    // every other result in hex; the named row leaves the exact #ff0000 as it is and rewrites only
    // #FE0101, to Red.
    const Row rows[] = {
        {"lighten keeps black and white", Adjust(10, cpfAll, true),
         "body { color: black; background: white } p { color: #336699 }",
         "body { color: black; background: white } p { color: #3872A9 }"},
        {"lighten turns black into the grey of luminance 10", Adjust(10, cpfAll, false), "p { color: black }",
         "p { color: #0B0B0B }"},
        {"darken never makes black while black and white are kept", Adjust(-10, cpfAll, true),
         "p { color: #080808 }", "p { color: #080808 }"},
        // #8A8A8A darkens to #808080, which the sheet uses too: each
        // occurrence changes once, from the sheet as it was.
        {"darken changes each occurrence once", Adjust(-10, cpfAll, true),
         "a { color: #8A8A8A } b { color: #808080; border: 1px solid #8a8a8a }",
         "a { color: Gray } b { color: #757575; border: 1px solid Gray }"},
        {"darken only the border colours", Adjust(-10, cpfBorder, true),
         "p { color: #8A8A8A; border-top: 2px dotted #8A8A8A }",
         "p { color: #8A8A8A; border-top: 2px dotted Gray }"},
        {"lighten only the background colours", Adjust(10, cpfBackground, true),
         "p { color: #808080; background: #808080 url(x.png) }",
         "p { color: #808080; background: #8A8A8A url(x.png) }"},
        {"convert to the nearest safe colour", Convert(TqsPaletteConversion::Safe), "p { color: #345678 }",
         "p { color: #336666 }"},
        {"convert to the nearest named colour, by name", Convert(TqsPaletteConversion::Named),
         "p { color: #FE0101; background-color: #ff0000 }", "p { color: Red; background-color: #ff0000 }"},
        {"convert to grey", Convert(TqsPaletteConversion::Grey), "p { color: #FF0000 }", "p { color: Gray }"},
        {"replace in border properties only", Replace(0xFF0000, 0x0000FF, cpfBorder),
         "p { border: 1px solid red; color: red }", "p { border: 1px solid Blue; color: red }"},
        {"replace in every property", Replace(0xFF0000, 0x123456, cpfAll),
         "p { border: 1px solid red; color: #F00 }", "p { border: 1px solid #123456; color: #123456 }"},
        {"replace by the same colour", Replace(0xFF0000, 0xFF0000, cpfAll), "p { color: #f00 }",
         "p { color: #f00 }"},
    };
    // Default-constructed options are used for every row, so all the differences come from the
    // operation and its arguments.
    const TqsColorOptions options;
    for (const Row &row : rows) {
        // All rows share one test, so the row's name is attached to any failure to show which case
        // broke.
        SCOPED_TRACE(row.name);
        QString text = Q(row.before);
        const bool changed = row.operation(text, options);
        EXPECT_EQ(text, Q(row.after));
        // qstrcmp compares the raw literals, so the operation must report a change exactly when
        // the expected text differs; the replace-by-the-same-colour row therefore expects false.
        EXPECT_EQ(changed, qstrcmp(row.before, row.after) != 0);
    }
}

// Black before grey checks luminance alone; the red and blue pair share a luminance and is checked
// both ways, so the hue tie-break must give a strict order.
TEST(PaletteOperationsTest, ColourOrderIsLuminanceThenHue)
{
    EXPECT_TRUE(PaletteColorLess(RgbHex(0x000000), RgbHex(0x808080)));
    EXPECT_FALSE(PaletteColorLess(RgbHex(0x808080), RgbHex(0x000000)));
    // Red and blue have one luminance; red's hue is lower.
    EXPECT_TRUE(PaletteColorLess(RgbHex(0xFF0000), RgbHex(0x0000FF)));
    EXPECT_FALSE(PaletteColorLess(RgbHex(0x0000FF), RgbHex(0xFF0000)));
}

// Click returns which occurrence to show for a colour with the given count: red with 2 gives 0, 1,
// then wraps to 0; clicking blue in between restarts red at 0, and a count of 0 gives -1.
TEST(PaletteOperationsTest, ClickingAColourAgainStepsThroughItsOccurrences)
{
    TqsOccurrenceStepper stepper;
    const TColor red = RgbHex(0xFF0000);
    const TColor blue = RgbHex(0x0000FF);
    EXPECT_EQ(stepper.Click(red, 2), 0);
    EXPECT_EQ(stepper.Click(red, 2), 1);
    EXPECT_EQ(stepper.Click(red, 2), 0);
    EXPECT_EQ(stepper.Click(blue, 3), 0);
    EXPECT_EQ(stepper.Click(red, 2), 0);
    EXPECT_EQ(stepper.Click(red, 0), -1);
}

} // namespace

namespace {

// OccurrenceSpan gets the sheet, the position just after the rule's opening brace, a property and
// a value, and each row checks the start and length it returns.
TEST(PaletteOperationsTest, OccurrenceIsTheValueOfItsDeclarationInItsRule)
{
    const QString sheet = Q("a { color: red }\r\np { background-color: red; color: red }\r\nq { x: 1 }");
    // Searching from index 5 skips the a rule's brace at index 2 and finds the p rule's brace;
    // adding 1 gives the 1-based position of that brace, which is also the 0-based position just
    // after it.
    const int secondRule = int(sheet.indexOf(u'{', 5)) + 1;
    struct Row
    {
        const char *property;
        const char *value;
        int start;
        int length;
    };
    // Expected starts are a 0-based index plus 1, so spans are 1-based. Color must find the red
    // after "; color", not the one in background-color. The property matches regardless of case. A
    // property missing from the rule gives the span from the rule's brace through its closing
    // brace.
    const Row rows[] = {
        {"color", "red", int(sheet.indexOf(Q("red"), sheet.indexOf(Q("; color")))) + 1, 3},
        {"Background-Color", "red", int(sheet.indexOf(Q("red"), secondRule)) + 1, 3},
        {"border", "red", secondRule, int(sheet.indexOf(u'}', secondRule) - secondRule) + 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.property);
        const TqsTextSpan span = OccurrenceSpan(sheet, secondRule, Q(row.property), Q(row.value));
        EXPECT_EQ(span.start, row.start);
        EXPECT_EQ(span.length, row.length);
    }
}

} // namespace
