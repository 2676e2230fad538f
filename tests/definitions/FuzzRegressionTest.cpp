// Inputs that broke the invariants of the definitions, checker and sweeper
// under the fuzz targets (issue 10), kept as small fixtures.

#include "common/TestSupport.h"
#include "definitions/u_Sweeper.h"

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

// With the logical selector order, a rule whose leading comment was sorted to
// the top had that comment read as header by the next sweep, which added a
// blank line: sweeping twice differed from sweeping once.
TEST(FuzzRegression, LogicalOrderSweepsToAFixedPoint)
{
    const QString sheet = QString::fromUtf8(
        ReadAll(FixturePath(QStringLiteral("definitions/fixtures/fuzz/logical-order-comment.css"))));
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
