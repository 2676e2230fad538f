// Today's sheets through the checker: with a definition that knows today's
// notations a valid modern sheet has no errors, and one with real mistakes
// has each of them found; a definition without those keys reports what it
// lacks in the terms it always used.

#include "checker/CheckerTestFixture.h"
#include "checker/u_StyleCheckerTypes.h"

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

class ModernSheet : public CheckerFixture
{
protected:
    void SetUp() override
    {
        CheckerFixture::SetUp();
        QByteArray text = ReadAll(FixturePath(QStringLiteral("checker/fixtures/Test Level.def")));
        text.replace("CSS3Pseudo=0", "CSS3Pseudo=1\nCustomProperties=1\nVarFunctions=1\nMathFunctions=1\n"
                                     "ModernColors=1\nNesting=1\nEngine=blink");
        text.replace("Contextual=N", "Contextual=Y");
        text.replace("Child=N", "Child=Y");
        text.replace("@media=0", "@media=1");
        text += "\n[prefixed]\n-webkit-box-flex=blink webkit\n-moz-box-flex=gecko\n";
        ASSERT_TRUE(WriteAll(DefPath(QStringLiteral("Modern Level")), text));
    }
    // Findings of a definition's pass (and the general pass), as "code selector".
    QStringList Findings(const char *sheet, const QString &definition)
    {
        UseDefinitions({definition});
        results.Clear();
        checker.CheckDocument(QString::fromUtf8(sheet), QStringLiteral("sheet.css"));
        QStringList found;
        for (const FlatFinding &f : Flatten(results)) {
            if (f.rec.Code == 32) // the colour hint is advice, not a finding about modern CSS
                continue;
            found << QStringLiteral("%1 %2").arg(f.rec.Code).arg(f.rec.Selector);
        }
        return found;
    }
};

const char kValidModernSheet[] = R"(
.card { --gap: calc(1em + 2px); color: var(--brand, #336699); margin: clamp(1px, 2vw, 3px) auto; }
@media (min-width: 600px) { .wide { width: min(100%, 40em); } }
@keyframes pulse { from { color: #000 } 50% { color: rgb(0 0 0 / 50%) } to { color: #0008 } }
@property --size { syntax: '<length>'; inherits: false; initial-value: 0px; }
.nest { color: currentcolor; background-color: oklch(70% 0.1 200);
  & .child { color: hsl(120deg 50% 50%); }
  > .direct { margin: 0; }
  &:link { width: calc(100% - 1px); } }
.box { -webkit-box-flex: 1; }
)";

TEST_F(ModernSheet, AValidModernSheetHasNoErrors)
{
    const QStringList found = Findings(kValidModernSheet, QStringLiteral("Modern Level"));
    for (const QString &f : found)
        EXPECT_FALSE(LevelOfCode(f.section(u' ', 0, 0).toInt()) == TqsCheckLevel::Error) << f.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("42 .box"))) << found.join(u'\n').toStdString();
}

TEST_F(ModernSheet, RealMistakesAreFound)
{
    const char sheet[] = R"(
.a { color: rgb(0 0 0 / 50%) bogus; }
.b { width: 12qx; }
.c { colr: red; }
.d { color: calc(1px + 2px); }
.e { -moz-box-flex: 1; }
)";
    const QStringList found = Findings(sheet, QStringLiteral("Modern Level"));
    for (const char *expected : {"6 .a", "6 .b", "7 .c", "6 .d", "43 .e"})
        EXPECT_TRUE(found.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << found.join(u'\n').toStdString();
}

TEST_F(ModernSheet, AnOlderDefinitionReportsNestingAndNewNotationsButNotKeyframeSteps)
{
    const QStringList found = Findings(kValidModernSheet, QStringLiteral("Test Level"));
    EXPECT_TRUE(found.contains(QStringLiteral("22 & .child"))) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("6 .card")));
    // Keyframe steps are no selectors, and @property holds descriptors.
    for (const QString &f : found) {
        const int code = f.section(u' ', 0, 0).toInt();
        const bool aboutSelectors = code == 12 || code == 13 || code == 17 || code == 22;
        const bool keyframeStep = f.endsWith(QStringLiteral(" 50%")) || f.endsWith(QStringLiteral(" from"));
        EXPECT_FALSE(aboutSelectors && keyframeStep) << f.toStdString();
        EXPECT_FALSE(f.contains(QStringLiteral("@property"))) << f.toStdString();
    }
}

} // namespace
