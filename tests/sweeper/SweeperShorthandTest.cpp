// Shorthands, property case and order, and the logical selector order of the
// Style Sweeper.
#include "base/UserPrompt.h"
#include "common/TestSupport.h"
#include "sweeper/Sweeper.h"
#include "sweeper/SweeperTexts.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Forces one rule per line, LF breaks and ": " after each property name, then trims. Expectations
// can then be written as one line without the trailing break.
QString SweptOneLine(TqsSweeperSettings settings, const QString &text)
{
    settings.RuleFormat = 1;
    SweepOptions options;
    options.lineBreak = QStringLiteral("\n");
    options.colonStr = QStringLiteral(": ");
    return SweepStyleSheet(settings, text, options).text.trimmed();
}

// One table row: a label for the failure trace, the declarations placed inside "p { }", and the
// block content expected after sweeping.
struct ShorthandCase
{
    const char *name;
    const char *block;
    const char *expected;
};

// Turns on all four shorthand families at once, so any row can exercise any family; every other
// setting keeps its default.
TqsSweeperSettings AllShorthands()
{
    TqsSweeperSettings settings;
    settings.GroupFontProps = settings.GroupBackgroundProps = true;
    settings.GroupMarginProps = settings.GroupPaddingProps = true;
    return settings;
}

} // namespace

TEST(SweeperShorthands, MergesOnlyWhenTheMeaningStays)
{
    // Each merge is paired with a near miss. A family merges only when all its longhands are
    // present once, share the same !important state, and hold no css-wide keyword or
    // comma-separated layers. E.g. top 1px, right 2px, bottom 3px, left 2px gives three values
    // because left equals right. Values are compared without regard to case (1PX matches 1px), and
    // a comment between longhands moves after the shorthand.
    const ShorthandCase cases[] = {
        {"two values", "margin-top: 0; margin-right: 5px; margin-bottom: 0; margin-left: 5px",
         "margin: 0 5px;"},
        {"one value", "padding-top: 1px; padding-right: 1PX; padding-bottom: 1px; padding-left: 1px",
         "padding: 1px;"},
        {"three values", "margin-top: 1px; margin-right: 2px; margin-bottom: 3px; margin-left: 2px",
         "margin: 1px 2px 3px;"},
        {"four values", "margin-top: 1px; margin-right: 2px; margin-bottom: 3px; margin-left: 4px",
         "margin: 1px 2px 3px 4px;"},
        {"three sides only", "margin-top: 0; margin-right: 5px; margin-bottom: 0",
         "margin-top: 0; margin-right: 5px; margin-bottom: 0;"},
        {"font without size", "font-family: Arial; font-weight: bold",
         "font-family: Arial; font-weight: bold;"},
        {"font", "font-family: Arial; font-weight: bold; font-size: 12px; line-height: 14px",
         "font: bold 12px/14px Arial;"},
        {"background", "background-color: red", "background: red;"},
        {"background order", "background-image: url(a.png); color: blue; background-color: red",
         "background: red url(a.png); color: blue;"},
        // !important on all longhands stays; on some of them, no merge.
        {"all important",
         "margin-top: 0 !important; margin-right: 0 ! important; margin-bottom: 0 !important; margin-left: 0 "
         "!IMPORTANT",
         "margin: 0 !important;"},
        {"some important", "margin-top: 0 !important; margin-right: 0; margin-bottom: 0; margin-left: 0",
         "margin-top: 0 !important; margin-right: 0; margin-bottom: 0; margin-left: 0;"},
        // A repeated longhand is a fallback: the later one wins.
        {"repeated", "background-color: red; background-color: rgba(0,0,0,.5)",
         "background-color: red; background-color: rgba(0,0,0,.5);"},
        // Overridden by a shorthand that follows.
        {"overridden", "margin-top: 1px; margin-right: 1px; margin-bottom: 1px; margin-left: 1px; margin: 0",
         "margin-top: 1px; margin-right: 1px; margin-bottom: 1px; margin-left: 1px; margin: 0;"},
        // A shorthand placed after background-size would reset it.
        {"other family member before", "background-size: cover; background-color: red",
         "background-size: cover; background-color: red;"},
        {"other family member after", "background-color: red; background-size: cover",
         "background: red; background-size: cover;"},
        {"css-wide keyword", "font-size: inherit; font-family: Arial",
         "font-size: inherit; font-family: Arial;"},
        {"layers", "background-image: url(a.png), url(b.png); background-color: red",
         "background-image: url(a.png), url(b.png); background-color: red;"},
        {"comments follow the shorthand",
         "margin-top: 0; /* top */ margin-right: 0; margin-bottom: 0; margin-left: 0",
         "margin: 0; /* top */"},
    };
    for (const ShorthandCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are wrapped as "p { ... }", so a failure shows the whole one-line rule under
        // the row's name.
        EXPECT_EQ(SweptOneLine(AllShorthands(), QStringLiteral("p { %1 }").arg(QLatin1String(c.block))),
                  QStringLiteral("p { %1 }").arg(QLatin1String(c.expected)));
    }
}

TEST(SweeperDeclarations, CaseAndOrder)
{
    TqsSweeperSettings settings;
    // PropertyCase 2 lowercases property names but leaves values and custom properties such as
    // "--Main-Color" as written.
    settings.PropertyCase = 2;
    EXPECT_EQ(SweptOneLine(settings, QStringLiteral("p { COLOR: Red; --Main-Color: X }")),
              QStringLiteral("p { color: Red; --Main-Color: X; }"));
    // PropertyCase 1 uppercases and PropertyOrder 1 sorts by name. The sort is stable, so the two
    // background declarations keep their relative order.
    settings.PropertyCase = 1;
    settings.PropertyOrder = 1;
    // Same-named declarations (fallbacks) keep their order.
    EXPECT_EQ(SweptOneLine(settings, QStringLiteral("p { width: 1px; background: red; color: x; background: "
                                                    "linear-gradient(red, blue) }")),
              QStringLiteral(
                  "p { BACKGROUND: red; BACKGROUND: linear-gradient(red, blue); COLOR: x; WIDTH: 1px; }"));
    // Comments stay where they were when nothing moves.
    settings.PropertyOrder = 0;
    // With order 0 nothing moves. Comments keep their places between declarations, and the one at
    // the end stays after the semicolon the sweep adds.
    EXPECT_EQ(SweptOneLine(settings, QStringLiteral("p { /* a */ color: red; /* b */ margin: 0 /* c */ }")),
              QStringLiteral("p { /* a */ COLOR: red; /* b */ MARGIN: 0; /* c */ }"));
}

TEST(SweeperDeclarations, GroupOrderNeedsItsDefinition)
{
    // The definition file is written into a temporary folder passed as cssDefDir; GroupDefName
    // "Grouped" finds "Grouped.def" there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // [groups] lists box before text, and each property section names its group, so margin sorts
    // ahead of color. zoom and cursor are absent from the definition and follow in their original
    // order.
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("Grouped.def")),
                               "[definition]\nversion=2.5\n\n[groups]\nbox\ntext\n\n[color]\ngroup=text\n"
                               "value1=<color>\n\n[margin]\ngroup=box\nvalue1=<length>\n\n"));
    TqsSweeperSettings settings;
    settings.PropertyOrder = 2;
    settings.GroupDefName = QStringLiteral("Grouped");
    SweepOptions options;
    options.cssDefDir = dir.path();
    options.lineBreak = QStringLiteral("\n");
    options.colonStr = QStringLiteral(": ");
    settings.RuleFormat = 1;
    SweepResult result =
        SweepStyleSheet(settings, QStringLiteral("p { zoom: 1; color: red; margin: 0; cursor: x }"), options);
    EXPECT_EQ(result.text, QStringLiteral("p { margin: 0; color: red; zoom: 1; cursor: x; }\n"));

    settings.GroupDefName = QStringLiteral("Missing");
    const QString sheet = QStringLiteral("p { color: red }");
    result = SweepStyleSheet(settings, sheet, options);
    // When the named definition is not found, the sweep reports GroupDefinitionMissing and returns
    // the sheet unchanged; it does not sort without groups.
    EXPECT_EQ(result.outcome, SweepOutcome::GroupDefinitionMissing);
    EXPECT_EQ(result.text, sheet);
}

TEST(SweeperSelectorOrder, LogicalOrderAndLinkOrder)
{
    TqsSweeperSettings settings;
    settings.SelectorOrder = 1;
    // Logical order puts @import first, then link before hover, then element, class and id
    // selectors. Rules are separated by an empty line, and an empty block is written with two
    // blanks inside.
    const QString sheet = QStringLiteral("a:hover {}\nbody {}\na:link {}\n.x {}\n#y {}\n@import url(z.css);");
    EXPECT_EQ(SweptOneLine(settings, sheet),
              QStringLiteral(
                  "@import url(z.css);\na:link {  }\n\na:hover {  }\n\nbody {  }\n\n.x {  }\n\n#y {  }"));
}

TEST(SweeperSelectorOrder, NestedBlocksMoveWholeAndCharsetStaysFirst)
{
    TqsSweeperSettings settings;
    settings.SelectorOrder = 1;
    const QString sheet =
        QStringLiteral("@charset \"utf-8\";\n/* head */\n@media print { .b { x: 1 } .a { y: 2 } }\n"
                       "p { z: 3 } /* about p */\n");
    // @charset and the header comment stay first. The @media block sorts after p and moves whole,
    // keeping its inner rules in their order (.b before .a). The comment trailing p moves inside
    // p's block.
    EXPECT_EQ(SweptOneLine(settings, sheet),
              QStringLiteral("@charset \"utf-8\";\n/* head */\n\np { z: 3 /* about p */ }\n\n"
                             "@media print { .b { x: 1 }\n\n.a { y: 2 }\n}"));
}

TEST(SweeperSelectorOrder, MisplacedBraceSkipsOnlyTheSorting)
{
    // Records each shown message and answers Yes to any question, so the sweep runs on and its
    // warning can be compared.
    class Prompt : public IUserPrompt
    {
    public:
        QStringList messages;
        void ShowMessage(MessageKind, const QString &text) override { messages << text; }
        PromptAnswer Ask(MessageKind, const QString &, PromptButtons) override { return PromptAnswer::Yes; }
    } prompt;
    TqsSweeperSettings settings;
    settings.SelectorOrder = 1;
    settings.SelectorCase = 1;
    settings.RuleFormat = 1;
    SweepOptions options;
    options.prompt = &prompt;
    options.lineBreak = QStringLiteral("\n");
    // The stray "}" stops only the sorting: selectors are still uppercased and the rules keep
    // their order. The warning names the selector before the brace ("b"); it is returned in the
    // result and shown once through the prompt.
    const SweepResult result =
        SweepStyleSheet(settings, QStringLiteral("b { x: 1 }\n} a { y: 2 }\n{ z: 3"), options);
    EXPECT_EQ(result.text, QStringLiteral("B { x: 1 }\n} A { y: 2 }\n\n{ z: 3"));
    EXPECT_EQ(result.selectorWarning, sweepertexts::sSortBraceError.toString().arg(QStringLiteral("b")));
    EXPECT_EQ(prompt.messages, QStringList{result.selectorWarning});
}
