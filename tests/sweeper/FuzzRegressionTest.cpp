// Inputs that broke the invariants of the definitions, checker and sweeper
// under the fuzz targets, kept as small fixtures.

#include "common/TestSupport.h"
#include "sweeper/Sweeper.h"

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

// With the logical selector order, a rule whose leading comment was sorted to
// the top had that comment read as header by the next sweep, which added a
// blank line: sweeping twice differed from sweeping once.
TEST(FuzzRegression, LogicalOrderSweepsToAFixedPoint)
{
    const QString sheet = QString::fromUtf8(
        ReadAll(FixturePath(QStringLiteral("sweeper/fixtures/fuzz/logical-order-comment.css"))));
    ASSERT_FALSE(sheet.isEmpty());
    TqsSweeperSettings settings;
    settings.SelectorOrder = 1;
    SweepOptions options;
    options.lineBreak = QStringLiteral("\n");
    const SweepResult once = SweepStyleSheet(settings, sheet, options);
    ASSERT_EQ(once.outcome, SweepOutcome::Changed);
    EXPECT_LT(once.text.indexOf(QStringLiteral("/* about a */")), once.text.indexOf(QStringLiteral("a {")));
    EXPECT_LT(once.text.indexOf(QStringLiteral("a {")), once.text.indexOf(QStringLiteral(".b {")));
    const SweepResult twice = SweepStyleSheet(settings, once.text, options);
    EXPECT_EQ(twice.text, once.text);
}

namespace {

struct MalformedSheetCase
{
    const char *what;
    const char *sheet;
    TqsSweeperSettings settings;
    // A piece the first sweep must write as shown.
    const char *expected;
};

TqsSweeperSettings With(void (*set)(TqsSweeperSettings &))
{
    TqsSweeperSettings settings;
    set(settings);
    return settings;
}

} // namespace

// Malformed sheets on which a second sweep used to change the first one's
// result: every further sweep added a ";", moved text or joined lines.
TEST(FuzzRegression, MalformedSheetsSweepToAFixedPoint)
{
    const MalformedSheetCase cases[] = {
        {"an unclosed ( ends at its ;", "p { color: rgb(1,2; margin: 0 }",
         With([](TqsSweeperSettings &s) { s.PropertyOrder = 1; }), "rgb(1,2;\n\tmargin : 0;\n}"},
        {"text after the last rule stays last", "b { color: red }\na { margin: 0 }\nstray text",
         With([](TqsSweeperSettings &s) { s.SelectorOrder = 1; }), "}\n\nstray text"},
        {"a comment after the removed last ;", "p { color: red; /* c */ }",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "color: red /* c */\n}"},
        {"a non-declaration before a comment", "p { color: red; border 0; /* c */ }",
         With([](TqsSweeperSettings &s) {
             s.RemoveOptSemiColons = true;
             s.PropertyOrder = 1;
         }),
         "border 0 /* c */\n}"},
        {"a brace indented with a tab", "a;\n\t {color: red}",
         With([](TqsSweeperSettings &s) { s.RemoveExtraSpaces = true; }), "a;{"},
        {"an unclosed url( keeps the line break that ends it", "p { content: url(a; b\n  color: red; }",
         TqsSweeperSettings(), "url(a; b\n color: red;"},
        {"a last ; alone on its line", "p { color: red\n;\n}",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "color: red\n}"},
        {"empty blocks and runs of ;", "a {;\n  }\ne { ;;\n; }",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "a {\n\t\n}\n\ne {\n\t\n}"},
        {"a ; alone after the rules of a group",
         "@media x { p { color: red } er\n;\n}\n@media y { p { } ;\n}",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "}\n\ner\n}\n@media y"},
        {"a stray ; between a rule and the end of its group", "@media w { p { color: red }; }",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "color: red\n}\n}"},
        {"a ; before an indented group end", "@media v { p { color: red }\n;\n   }",
         With([](TqsSweeperSettings &s) { s.RemoveOptSemiColons = true; }), "color: red\n}\n}"},
        {"parentheses that do not pair keep the declarations' order", "p { z: (1; b: 2 }\nq { a: 1) }",
         With([](TqsSweeperSettings &s) { s.PropertyOrder = 1; }), "z : (1;\n\tb : 2;"},
        {"a line of blanks before a brace", "s\n   \n{t: 1 }",
         With([](TqsSweeperSettings &s) { s.RemoveExtraSpaces = true; }), "s{\nt:1\n}"},
        {"a backslash before a line break escapes nothing", "p { a: \\\n; b: c }",
         With([](TqsSweeperSettings &s) { s.RemoveExtraSpaces = true; }), "a:\\\n;\nb:c"},
        {"a backslash ending a value", "p { a: \\\n; b: c }", With([](TqsSweeperSettings &s) {
             s.RemoveExtraSpaces = true;
             s.PropertyOrder = 1;
         }),
         "a:\\\n;\nb:c"},
        {"a backslash ending a name", "p { a\\\\\\\n: 1; b: 2 }",
         With([](TqsSweeperSettings &s) { s.PropertyOrder = 1; }), "a\\\\\\\n : 1;"},
        {"a longhand merges in the order the block will have",
         "p { float: left; background-imagex: 1; background-image: none }", With([](TqsSweeperSettings &s) {
             s.PropertyOrder = 1;
             s.GroupBackgroundProps = true;
         }),
         "background : none;"},
        {"names holding strings sort by their text", "p { 'z'a: 1; 'a'b: 2 }",
         With([](TqsSweeperSettings &s) { s.PropertyOrder = 1; }), "'a'b : 2;\n\t'z'a : 1;"},
        {"names holding line breaks sort as laid out", "p { x\n\tc: 1; x b: 2 }",
         With([](TqsSweeperSettings &s) { s.PropertyOrder = 1; }), "x b : 2;\n\tx c : 1;"},
        {"a short rule is measured without the ; that go", "f { color: red ; ; /* x */ ; }",
         With([](TqsSweeperSettings &s) {
             s.RuleFormat = 2;
             s.ConditionalLineLen = 20;
             s.RemoveExtraSpaces = true;
             s.RemoveOptSemiColons = true;
         }),
         "f{color:red /* x */}"},
        {"a stray ; before a block", "b { color: red }\n; a { margin: 0 }",
         With([](TqsSweeperSettings &s) { s.SelectorOrder = 1; }), "; a {"},
    };
    SweepOptions options;
    options.lineBreak = QStringLiteral("\n");
    for (const MalformedSheetCase &c : cases) {
        SCOPED_TRACE(c.what);
        const SweepResult once = SweepStyleSheet(c.settings, QString::fromUtf8(c.sheet), options);
        EXPECT_TRUE(once.text.contains(QString::fromUtf8(c.expected))) << once.text.toStdString();
        const SweepResult twice = SweepStyleSheet(c.settings, once.text, options);
        EXPECT_EQ(twice.text, once.text);
    }
}

// The sheet's line break was its first one anywhere, a piece kept whole
// included: once a sweep had joined the lines before it, a CR kept after a
// backslash decided the line breaks of the next sweep.
TEST(FuzzRegression, TheLineBreakStyleComesFromOutsideThePieces)
{
    TqsSweeperSettings settings;
    settings.RuleFormat = 1;
    const QString sheet = QStringLiteral("\np { a: \\\r b: c }");
    const SweepResult once = SweepStyleSheet(settings, sheet, SweepOptions());
    EXPECT_TRUE(once.text.endsWith(QStringLiteral("}\n"))) << once.text.toStdString();
    EXPECT_EQ(SweepStyleSheet(settings, once.text, SweepOptions()).text, once.text);
}
