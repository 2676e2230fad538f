// The results model (groups, totals, file nodes) and the HTML report built
// from it.
#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerReport.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {

using namespace checkertext;

// Builds a finding whose level comes from its code through LevelOfCode. Its default file name
// differs from the paths the tests give AddResults, and the report layout test expects the
// filename div to show this one.
TqsStyleCheckerErrorRec Finding(int code, const QString &selector, const QString &message,
                                const QString &file = QStringLiteral("/site/a.css"))
{
    TqsStyleCheckerErrorRec rec;
    rec.Code = std::uint8_t(code);
    rec.Level = std::uint8_t(LevelOfCode(code));
    rec.Selector = selector;
    rec.Message = message;
    rec.FileName = file;
    return rec;
}

// Detail counts per group. (General) holds errors 7 and 6, warning 25 and tip 33, and the tip is
// not counted, which gives "2 errors, 1 warnings". CSS Level 1 holds three warnings, so the totals
// are 2 and 4. The empty "Nothing" group adds no root.
TEST(CheckerResults, GroupsCountErrorsAndWarnings)
{
    TqsStyleCheckerResults results;
    results.AddResults(
        QStringLiteral("a.css"), QStringLiteral("(General)"),
        {Finding(7, "p", "x"), Finding(6, "p", "y"), Finding(25, "p", "z"), Finding(33, "p", "t")});
    results.AddResults(QStringLiteral("a.css"), QStringLiteral("CSS Level 1"),
                       {Finding(24, "p", "x"), Finding(28, "p", "y"), Finding(16, "p", "z")});
    results.AddResults(QStringLiteral("a.css"), QStringLiteral("Nothing"), {});
    ASSERT_EQ(results.Roots().size(), 2);
    EXPECT_EQ(results.Roots().at(0).Detail, QStringLiteral("2 errors, 1 warnings"));
    EXPECT_EQ(results.Roots().at(1).Detail, QStringLiteral("0 errors, 3 warnings"));
    EXPECT_EQ(results.TotalErrors(), 2);
    EXPECT_EQ(results.TotalWarnings(), 4);
    EXPECT_TRUE(results.HasFindings());
    results.Clear();
    EXPECT_TRUE(results.IsEmpty());
    EXPECT_EQ(results.TotalErrors() + results.TotalWarnings(), 0);
}

// With file nodes, the groups of one file sit under a single root. Its Text is the base name and
// its Data the full path, and b.css gets one NoErrors child. RootAdded fires once per file (3),
// and RootChanged fires once, when the second group joins a.css.
TEST(CheckerResults, FileNodesCollectTheGroupsOfOneFile)
{
    TqsStyleCheckerResults results;
    results.SetShowFileNodes(true);
    int added = 0, changed = 0;
    QObject::connect(&results, &TqsStyleCheckerResults::RootAdded, [&] { ++added; });
    QObject::connect(&results, &TqsStyleCheckerResults::RootChanged, [&] { ++changed; });
    results.AddResults(QStringLiteral("/s/a.css"), QStringLiteral("(General)"), {Finding(7, "p", "x")});
    results.AddResults(QStringLiteral("/s/a.css"), QStringLiteral("CSS Level 1"), {Finding(7, "p", "x")});
    results.AddNoErrors(QStringLiteral("/s/b.css"));
    results.AddResults(QStringLiteral("/s/c.css"), QStringLiteral("(General)"), {Finding(7, "p", "x")});
    ASSERT_EQ(results.Roots().size(), 3);
    EXPECT_EQ(results.Roots().at(0).Text, QStringLiteral("a.css"));
    EXPECT_EQ(results.Roots().at(0).Data, QStringLiteral("/s/a.css"));
    EXPECT_EQ(results.Roots().at(0).Children.size(), 2);
    EXPECT_EQ(results.Roots().at(1).Children.first().Kind, TqsCheckerNodeKind::NoErrors);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(changed, 1);
}

TEST(CheckerResults, ImagesAndReportClasses)
{
    struct Case
    {
        int code;
        int image;
        const char *cls;
    };
    // URL codes 10 and 11 share the invalidurl class and 31 has validurl. Most other codes from 2
    // to 22 share the error class but have their own images.
    const Case cases[] = {{2, 21, "error"},     {10, 12, "invalidurl"}, {11, 12, "invalidurl"},
                          {15, 18, "error"},    {16, 19, "error"},      {17, 17, "error"},
                          {22, 16, "error"},    {24, 9, "warning"},     {29, 20, "warning"},
                          {31, 13, "validurl"}, {7, 10, "error"},       {25, 14, "warning"},
                          {32, 11, "hint"},     {33, 8, "tip"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const TqsStyleCheckerErrorRec rec = Finding(c.code, "p", "m");
        EXPECT_EQ(FindingImageIndex(rec), c.image);
        EXPECT_EQ(FindingReportClass(rec), QLatin1String(c.cls));
    }
}

// The explanation is chosen by code, and for codes 6 and 12 by the message as well. A length unit
// message gets the unit explanation, while another invalid-value message gets none. For code 29
// the caller argument appears in the text.
TEST(CheckerResults, ExplanationsByCodeAndMessage)
{
    EXPECT_EQ(FindingExplanation(Finding(3, "", ""), "skelmar"), sExplainComments.toString());
    EXPECT_EQ(FindingExplanation(Finding(12, "", sClassLeadingDigit.toString()), "skelmar"),
              sExplainLeadingDigit.toString());
    EXPECT_EQ(FindingExplanation(Finding(12, "", sSelectorUnderscore.toString()), "skelmar"),
              sExplainSelectorName.toString());
    EXPECT_EQ(FindingExplanation(Finding(6, "", "\"pz\" is not a valid length unit"), "skelmar"),
              sExplainInvalidUnit.toString());
    EXPECT_TRUE(
        FindingExplanation(Finding(6, "", "red is not a valid value for width"), "skelmar").isEmpty());
    EXPECT_TRUE(FindingExplanation(Finding(7, "", "x"), "skelmar").isEmpty());
    const QString safe = FindingExplanation(Finding(29, "", ""), "skelmar");
    EXPECT_TRUE(safe.contains(QStringLiteral("id=301&caller=skelmar")));
    EXPECT_TRUE(safe.contains(QStringLiteral("id=302&caller=skelmar")));
}

// Selectors, messages, file names and the date text are HTML-escaped, quotes and apostrophes
// included, so no tag from the sheet reaches the report as markup.
TEST(CheckerReport, TextFromTheSheetIsEscaped)
{
    TqsStyleCheckerResults results;
    const QString evil = QStringLiteral("p<script>alert(\"x\")</script>'");
    results.AddResults(
        QStringLiteral("/s/<b>.css"), QStringLiteral("(General)"),
        {Finding(24, evil, sSelectorRedeclared.toString().arg(evil), QStringLiteral("/s/<b>--x.css")),
         Finding(12, QStringLiteral("%%CSSFILE%%"), QStringLiteral("m"))});
    TqsCheckerReportOptions options;
    options.DateText = QStringLiteral("<today>");
    const QString report = BuildReport(results, options);
    EXPECT_FALSE(report.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(report.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(
        report.contains(QStringLiteral("<td>p&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&#39;</td>")));
    EXPECT_TRUE(report.contains(QStringLiteral("<div class=\"date\">&lt;today&gt;</div>")));
    EXPECT_TRUE(report.contains(QStringLiteral("<div class=\"filename\">/s/&lt;b&gt;--x.css</div>")));
    // A selector that spells the placeholder stays as it is.
    EXPECT_TRUE(report.contains(QStringLiteral("<td>%%CSSFILE%%</td>")));
}

// The group heading drops the parentheses of (General) and adds its counts. Rows alternate evenrow
// and oddrow, starting with evenrow, and each row's first cell carries the finding's report class.
// All lines end with CRLF.
TEST(CheckerReport, LayoutOfOneFile)
{
    TqsStyleCheckerResults results;
    results.AddResults(QStringLiteral("/s/a.css"), QStringLiteral("(General)"),
                       {Finding(7, "p", "one"), Finding(32, "h1", "two")});
    TqsCheckerReportOptions options;
    options.DateText = QStringLiteral("1/2/27");
    const QString report = BuildReport(results, options);
    const QString expectedStart =
        QStringLiteral("<html>\r\n<head>\r\n\t<title>Skelmar Pro 2.5 Style Checker Results</title>\r\n"
                       "\t<style type=\"text/css\">\r\n\t<!--\r\n\t\tbody, div, th, td {font-family: Arial, "
                       "sans-serif; font-size: small;}\r\n");
    EXPECT_TRUE(report.startsWith(expectedStart));
    EXPECT_TRUE(report.contains(
        QStringLiteral("\t\tul.filelist { }\r\n\t-->\r\n\t</style>\r\n</head>\r\n\r\n"
                       "<body bgcolor=\"#ffffff\">\r\n<div class=\"title\">Skelmar Pro 2.5 "
                       "Style Checker Results</div>\r\n<div class=\"filename\">/site/a.css</div>"
                       "\r\n<table class=\"key\"")));
    EXPECT_TRUE(report.contains(QStringLiteral(
        "<div class=\"styledef\">General (1 errors, 0 warnings)</div>\r\n<table width=\"100%\" "
        "cellpadding=4 cellspacing=2>\r\n\t<tr>\r\n\t\t<th class=\"colerrlevel\">&nbsp;</th>\r\n\t\t<th "
        "class=\"colselector\">Selector</th>\r\n\t\t<th class=\"coldescription\">Description</th>\r\n\t"
        "</tr>\r\n\t<tr class=\"evenrow\">\r\n\t\t<td class=\"error\">&nbsp;</td>\r\n\t\t<td>p</td>\r\n"
        "\t\t<td>one</td>\r\n\t</tr>\r\n\t<tr class=\"oddrow\">\r\n\t\t<td class=\"hint\">&nbsp;</td>")));
    EXPECT_TRUE(
        report.endsWith(QStringLiteral("</table>\r\n<br>\r\n<hr noshade><div class=\"date\">1/2/27</div>"
                                       "<br><br>\r\n\r\n\r\n</body></html>")));
    // The report is expected to contain no CSS file placeholder.
    EXPECT_FALSE(report.contains(sReportCssFilePlaceholder.toString()));
}

// With file nodes, a list of links #file0, #file1 and so on, in root order, comes before the
// files. A file without findings gets a matching anchor and a "No errors found" line.
TEST(CheckerReport, SeveralFilesAreListedWithAnchors)
{
    TqsStyleCheckerResults results;
    results.SetShowFileNodes(true);
    results.AddResults(QStringLiteral("/s/a.css"), QStringLiteral("(General)"), {Finding(7, "p", "x")});
    results.AddNoErrors(QStringLiteral("/s/b.css"));
    results.AddResults(QStringLiteral("/s/c.css"), QStringLiteral("CSS Level 1"), {Finding(7, "p", "x")});
    const QString report = BuildReport(results);
    EXPECT_TRUE(
        report.contains(QStringLiteral("\r\n<ul class=\"filelist\">\r\n\t<li><a "
                                       "href=\"#file0\">/s/a.css</a>\r\n\t<li><a href=\"#file1\">/s/b.css</a>"
                                       "\r\n\t<li><a href=\"#file2\">/s/c.css</a>\r\n</ul>\r\n")));
    EXPECT_TRUE(report.contains(
        QStringLiteral("\r\n<hr noshade>\r\n\r\n\r\n<!-- /s/b.css-->\r\n<div class=\"filename\">"
                       "<a name=\"file1\"></a>/s/b.css</div><br><div class=\"styledef\">No "
                       "errors found</div>\r\n")));
}

TEST(CheckerReport, LinkedStyleSheetAndEmptyResults)
{
    TqsStyleCheckerResults results;
    // Empty results give an empty report, not an empty page.
    EXPECT_TRUE(BuildReport(results).isEmpty());
    results.AddResults(QStringLiteral("/s/a.css"), QStringLiteral("(General)"), {Finding(7, "p", "x")});
    TqsCheckerReportOptions options;
    options.ExportCssFile = QStringLiteral("/home/me/my report.css");
    options.XhtmlCompliant = true;
    // With an export CSS file, a link element takes the place of the inline style block. Its href
    // is a percent-encoded file URL, and XhtmlCompliant makes the element self-closing.
    const QString report = BuildReport(results, options);
    EXPECT_TRUE(report.contains(QStringLiteral(
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"file:///home/me/my%20report.css\" />")));
    EXPECT_FALSE(report.contains(QStringLiteral("<style")));
}

} // namespace

} // namespace skelmar::test
