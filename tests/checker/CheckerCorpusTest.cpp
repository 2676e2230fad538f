// Every style sheet of the real-world corpus (old sheets, today's sheets with
// custom properties, var(), @supports, @layer and nesting, minified ones)
// checked against every shipped definition: the check ends, and every finding
// points into its sheet.
#include "base/AppPaths.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerLocate.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"
#include "model/TextFile.h"

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {

// Every shipped definition runs over each corpus sheet. RulePos is the 1-based position of the
// rule's '{' (text.at is 0-based, hence the -1), and the RuleLen characters from there end at its
// '}'. For example, in "p {x}" RulePos is 3, RuleLen is 3 and the '}' is at 5.
TEST(CheckerCorpus, EveryFindingPointsIntoItsSheet)
{
    SKELMAR_REQUIRE_CORPUS();
    TqsStyleDefCatalogue catalogue(AppPaths::DataFolder() + QStringLiteral("cssdefs/"));
    QStringList names;
    ASSERT_TRUE(catalogue.ListDefinitions(names)) << "no shipped definitions";
    QStringList paths;
    for (const QString &name : names)
        paths << catalogue.DefinitionFileName(name);

    TqsStyleCheckerResults results;
    TqsStyleChecker checker;
    checker.Options.CheckLocalURLs = true; // local files only: no network in tests
    checker.Options.WarnUnsafeColors = true;
    checker.SetResults(&results);
    checker.SetCatalogue(&catalogue);
    checker.SetDefinitions(paths);

    for (const QString &path : CorpusFiles(QString(), {QStringLiteral("*.css")})) {
        SCOPED_TRACE(path.toStdString());
        DecodedText decoded;
        QString error;
        ASSERT_TRUE(ReadTextFile(path, &decoded, &error)) << error.toStdString();
        const QString &text = decoded.text;
        // The results are cleared for each sheet, so only this sheet's findings are checked
        // against its text.
        results.Clear();
        ASSERT_EQ(checker.CheckDocument(text, path), TqsCheckOutcome::Checked);
        for (const TqsCheckerResultNode &group : results.Roots()) {
            for (const TqsStyleCheckerErrorRec &rec : group.Findings) {
                SCOPED_TRACE(rec.Message.toStdString());
                if (rec.HasRule()) {
                    ASSERT_LE(rec.RulePos + rec.RuleLen - 1, text.size());
                    ASSERT_EQ(text.at(rec.RulePos - 1), QLatin1Char('{'));
                    ASSERT_EQ(text.at(rec.RulePos + rec.RuleLen - 2), QLatin1Char('}'));
                } else {
                    // A finding that belongs to no rule must carry RulePos -1.
                    ASSERT_EQ(rec.RulePos, -1);
                }
                // A location is checked only when it was found. The caret is a 1-based position
                // inside the text, and a non-empty selection must not end past the text.
                const TqsFindingLocation at = LocateFinding(text, rec);
                if (at.Found) {
                    ASSERT_GE(at.CaretPos, 1);
                    ASSERT_LE(at.CaretPos, text.size());
                    if (at.SelLength > 0) {
                        ASSERT_LE(at.SelStart + at.SelLength - 1, text.size());
                    }
                }
            }
        }
    }
}

// The corpus is real, published CSS; none of it is so broken that
// the structure tests (comments, braces, quotes, HTML comments) stop its check.
TEST(CheckerCorpus, NoSheetStopsAtTheStructureTests)
{
    SKELMAR_REQUIRE_CORPUS();
    TqsStyleDefCatalogue catalogue(AppPaths::DataFolder() + QStringLiteral("cssdefs/"));
    TqsStyleCheckerResults results;
    TqsStyleChecker checker;
    checker.Options.CheckLocalURLs = false;
    checker.SetResults(&results);
    checker.SetCatalogue(&catalogue);
    checker.SetDefinitions({catalogue.DefinitionFileName(QStringLiteral("CSS Level 2"))});
    int sheets = 0;
    for (const QString &path : CorpusFiles(QString(), {QStringLiteral("*.css")})) {
        SCOPED_TRACE(path.toStdString());
        DecodedText decoded;
        QString error;
        ASSERT_TRUE(ReadTextFile(path, &decoded, &error)) << error.toStdString();
        results.Clear();
        // The outcome is not asserted here; only the codes of the findings are checked.
        checker.CheckDocument(decoded.text, path);
        for (const TqsCheckerResultNode &group : results.Roots()) {
            for (const TqsStyleCheckerErrorRec &rec : group.Findings) {
                // A finding with any of codes 3, 4, 5 or 23 fails the sheet.
                for (const int stop : {3, 4, 5, 23}) {
                    EXPECT_NE(rec.Code, stop) << rec.Message.toStdString();
                }
            }
        }
        ++sheets;
    }
    // The count makes sure an empty corpus cannot pass this test without checking anything.
    EXPECT_GT(sheets, 0);
}

} // namespace

} // namespace skelmar::test
