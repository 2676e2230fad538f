// How a check runs: the order of passes, what stops a document, positions of
// findings, duplicate suppression, @media groups, HTML refusal and URL checks.
#include "CheckerTestFixture.h"

#include "base/UserPrompt.h"
#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerUrls.h"
#include "common/FakePrompt.h"

#include <QDir>

namespace skelmar::test {

namespace {

using namespace checkertext;

// CheckerRun adds nothing to CheckerFixture. It gives these TEST_F cases their own suite name
// while they share the fixture's checker, results and helpers such as Check, WithCode,
// UseDefinitions, Flatten and WriteAll.
class CheckerRun : public CheckerFixture
{
};

TEST_F(CheckerRun, GeneralPassFirstThenDefinitionsInListOrder)
{
    UseDefinitions({QStringLiteral("Internet Explorer 6"), QStringLiteral("Test Level")});
    QStringList statuses;
    // Every status text is recorded in order. The expected list has no entry for the general pass
    // and ends with an empty string, so the status is cleared once the last definition pass is
    // done.
    checker.OnStatus = [&](const QString &status) { statuses << status; };
    Check(QStringLiteral("p { color: red; width: 10px; colr: 1 }"));
    QStringList groups;
    // Each root of the results tree is one pass group, so this collects the group names in the
    // order the passes ran.
    for (const TqsCheckerResultNode &root : results.Roots())
        groups << root.Text;
    EXPECT_EQ(groups, (QStringList{sGeneralGroup.toString(), QStringLiteral("Internet Explorer 6"),
                                   QStringLiteral("Test Level")}));
    EXPECT_EQ(statuses,
              (QStringList{sCheckingAgainst.toString().arg(QStringLiteral("Internet Explorer 6")),
                           sCheckingAgainst.toString().arg(QStringLiteral("Test Level")), QString()}));
}

TEST_F(CheckerRun, ColorWithoutBackgroundOnlyInGeneralPass)
{
    // WithCode keeps only the flattened findings with the given code. Code 32 must come back once,
    // and under the general group rather than under a definition pass.
    QList<FlatFinding> found = WithCode(Check(QStringLiteral("p { color: red }")), 32);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().group, sGeneralGroup.toString());
    // Adding a background to the same rule removes the code 32 finding.
    EXPECT_TRUE(WithCode(Check(QStringLiteral("p { color: red; background: white }")), 32).isEmpty());
}

TEST_F(CheckerRun, UnbalancedTextStopsWithOneGeneralFinding)
{
    // Each case pairs an unbalanced sheet with the single code it must produce.
    struct Case
    {
        QString css;
        int code;
    };
    // Every sheet also has the unknown name "colr", which would give a finding of its own. Getting
    // exactly one finding back shows that the structure failure ends the check before any rule is
    // looked at.
    const Case cases[] = {
        {QStringLiteral("p { colr: red } /* open"), 3},    {QStringLiteral("p { colr: red } }"), 4},
        {QStringLiteral("p { font-family: \"Arial }"), 5}, {QStringLiteral("p { colr: red } <!-- -->"), 23},
        {QStringLiteral("p { colr: red;; }"), 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.css.toStdString());
        const QList<FlatFinding> found = Check(c.css);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first().rec.Code, c.code);
        EXPECT_EQ(found.first().group, sGeneralGroup.toString());
        // A RulePos of -1 marks a finding about the whole document rather than one rule block.
        EXPECT_EQ(found.first().rec.RulePos, -1);
    }
    // Braces and quotes inside comments and strings do not count.
    EXPECT_TRUE(WithCode(Check(QStringLiteral("p { content: \"}\" } /* { */")), 4).isEmpty());
}

// Valid sheets that stopped the check. The structure tests read the
// one scan that knows strings, escapes and comments: an escaped backslash
// before a closing quote, a comment closed right before "*", and marks inside
// strings, comments or url(...) are text.
TEST_F(CheckerRun, ValidSheetsNeverStopAtTheStructureTests)
{
    const QString sheets[] = {
        QStringLiteral("a::before { content: \"\\\\\"; }"),
        QStringLiteral("/*!x*/*{box-sizing:border-box}a{color:red}"),
        QStringLiteral("a{b:c}/**/*/*x*/{d:e}"),
        QStringLiteral("q::before { content: '\"'; } q::after { content: \"'\" }"),
        QStringLiteral("a::after { content: \"<!-- ;; }\" }"),
        QStringLiteral("a { background: url(data:image/svg+xml;utf8,<svg>{/*}</svg>) }"),
        QStringLiteral("a { font-family: \"A\\\"B\" }"),
    };
    for (const QString &css : sheets) {
        SCOPED_TRACE(css.toStdString());
        // Only the five codes that stop a document are ruled out, so any other findings these
        // sheets raise are allowed.
        for (const FlatFinding &f : Check(css)) {
            EXPECT_NE(f.rec.Code, 3);
            EXPECT_NE(f.rec.Code, 4);
            EXPECT_NE(f.rec.Code, 5);
            EXPECT_NE(f.rec.Code, 9);
            EXPECT_NE(f.rec.Code, 23);
        }
    }
}

TEST_F(CheckerRun, BalanceFindingsAreReportedEvenWithErrorsHidden)
{
    // Errors are hidden, yet the missing closing brace still yields its finding, and the root is
    // not the "no errors" placeholder.
    checker.Options.ShowErrors = false;
    const QList<FlatFinding> found = Check(QStringLiteral("p { margin: 0 "));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().rec.Code, 4);
    EXPECT_FALSE(results.Roots().first().Kind == TqsCheckerNodeKind::NoErrors);
}

TEST_F(CheckerRun, FindingsCarryTheRuleBlockPositionAndLength)
{
    const QString css = QStringLiteral("/* x */\r\nh1 { margin: 0 }\r\np\t{ colr: red }");
    const QList<FlatFinding> found = WithCode(Check(css), 7);
    ASSERT_EQ(found.size(), 1);
    const TqsStyleCheckerErrorRec &rec = found.first().rec;
    EXPECT_EQ(rec.Selector, QStringLiteral("p"));
    // RulePos is 1-based, hence the -1 before mid.
    EXPECT_EQ(css.mid(rec.RulePos - 1, rec.RuleLen), QStringLiteral("{ colr: red }"));
}

TEST_F(CheckerRun, NoFindingsGivesNoErrorsFound)
{
    Check(QStringLiteral("p { margin: 0 }"));
    // With nothing to report, the tree holds a single placeholder root of kind NoErrors.
    // HasFindings stays false because the placeholder is not a finding.
    ASSERT_EQ(results.Roots().size(), 1);
    EXPECT_EQ(results.Roots().first().Kind, TqsCheckerNodeKind::NoErrors);
    EXPECT_EQ(results.Roots().first().Text, sNoErrorsFound.toString());
    EXPECT_FALSE(results.HasFindings());
}

TEST_F(CheckerRun, SuppressedDuplicateMessagesOncePerPass)
{
    const QString css = QStringLiteral("p { color: red } h1 { color: blue }");
    // Both rules set color without a background, so by default each gives its own code 32 finding.
    EXPECT_EQ(WithCode(Check(css), 32).size(), 2);
    checker.Options.SuppressDuplicateMessages = true;
    // With suppression on, the second of the two findings is dropped.
    EXPECT_EQ(WithCode(Check(css), 32).size(), 1);
    // Each pass has its own list: the definition's tip still shows up once.
    EXPECT_EQ(WithCode(Check(css), 33).size(), 1);
}

TEST_F(CheckerRun, DuplicateSelectorSkipsRuleChecksButNotNameChecks)
{
    // The second "p_x" rule repeats a selector. It gives one code 24 finding and its rule checks
    // are skipped, so "color" without a background raises no code 32. The name check that gives
    // code 12 still runs on both rules.
    const QList<FlatFinding> found = Check(QStringLiteral("p_x { margin: 0 } p_x { color: red; colr: 1 }"));
    EXPECT_EQ(WithCode(found, 24).size(), 1);
    EXPECT_EQ(WithCode(found, 12).size(), 2);
    EXPECT_TRUE(WithCode(found, 32).isEmpty());
}

TEST_F(CheckerRun, BodyTipOnceAndNotWhenTdIsNamed)
{
    // Two body rules give the code 37 tip only once.
    EXPECT_EQ(WithCode(Check(QStringLiteral("body { margin: 0 } body { margin: 1px }")), 37).size(), 1);
    // Naming td anywhere in the sheet removes the tip.
    EXPECT_TRUE(WithCode(Check(QStringLiteral("body { margin: 0 } td { margin: 0 }")), 37).isEmpty());
    // "tbody" does not count as body, because the element name must match whole.
    EXPECT_TRUE(WithCode(Check(QStringLiteral("tbody { margin: 0 }")), 37).isEmpty());
}

TEST_F(CheckerRun, GroupingIsAlwaysSupportedContextualIsNot)
{
    // The grouped selector gives exactly one code 22 finding, and that finding names the
    // contextual kind, not grouping.
    const QList<FlatFinding> found = WithCode(Check(QStringLiteral("h1, h2 { margin: 0 }")), 22);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().rec.Message,
              sSelectorKindUnsupported.toString().arg(QStringLiteral("Contextual")));
}

TEST_F(CheckerRun, SpaceBeforeUnitSkipsValueValidation)
{
    // A space between the number and its unit gives code 14. The value is then not validated, so
    // no code 6 finding follows.
    const QList<FlatFinding> found = Check(QStringLiteral("p { width: 10 px }"));
    EXPECT_EQ(WithCode(found, 14).size(), 1);
    EXPECT_TRUE(WithCode(found, 6).isEmpty());
}

TEST_F(CheckerRun, FontShorthandTestsEveryDefinition)
{
    UseDefinitions({QStringLiteral("Test Level"), QStringLiteral("Netscape 4")});
    const QList<FlatFinding> found = Check(QStringLiteral("p { font: bold 12pt Arial; font-size: 10pt }"));
    // The shorthand followed by font-size gives one code 16 finding.
    EXPECT_EQ(WithCode(found, 16).size(), 1);
    const QList<FlatFinding> generic = WithCode(found, 26);
    // The generic family advice comes once per definition pass, two in all, and each one suggests
    // sans-serif.
    ASSERT_EQ(generic.size(), 2);
    for (const FlatFinding &f : generic)
        EXPECT_EQ(f.rec.Message, sGenericFamilySuggest.toString().arg(QStringLiteral("sans-serif")));
}

// A media block whose inner rules were checked is a group, not a rule: it is
// never reported as an empty rule, a duplicate or an unsupported selector.
TEST_F(CheckerRun, MediaGroupIsNotReportedAsARule)
{
    // The sheet holds two "@media print" groups with the same name and an @supports group that
    // wraps an @layer group. Only the first group holds a finding-worthy rule.
    const QString css = QStringLiteral("@media print { p { colr: red } }\n@media print { h1 { margin: 0 } }\n"
                                       "@supports (display: grid) { @layer base { a { margin: 0 } } }");
    const QList<FlatFinding> found = Check(css);
    for (const FlatFinding &f : found) {
        SCOPED_TRACE(f.rec.Message.toStdString());
        // Among findings whose selector is an at-rule name, only code 19 is allowed.
        EXPECT_FALSE(f.rec.Selector.startsWith(QLatin1Char('@')) && f.rec.Code != 19);
    }
    // No code 28 or code 24 finding may name a group, even though "@media print" appears twice.
    EXPECT_TRUE(WithCode(found, 28).isEmpty());
    EXPECT_TRUE(WithCode(found, 24).isEmpty());
    const QList<FlatFinding> unknown = WithCode(found, 7);
    ASSERT_EQ(unknown.size(), 1);
    EXPECT_EQ(unknown.first().rec.Selector, QStringLiteral("p"));
    // The unknown property is placed at the inner rule's own block, not at the enclosing media
    // block.
    EXPECT_EQ(css.mid(unknown.first().rec.RulePos - 1, unknown.first().rec.RuleLen),
              QStringLiteral("{ colr: red }"));
    // An empty rule inside a media block is still an empty rule.
    const QList<FlatFinding> empty = WithCode(Check(QStringLiteral("@media print { p { } }")), 28);
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.first().rec.Message, sEmptyBlock.toString().arg(QStringLiteral("p")));
}

TEST_F(CheckerRun, NestedRuleKeepsItsOwnDeclarations)
{
    // ".b" is nested inside ".a", and each holds one misspelled property.
    const QList<FlatFinding> found = Check(QStringLiteral(".a { colr: red; .b { widht: 1px } }"));
    const QList<FlatFinding> unknown = WithCode(found, 7);
    ASSERT_EQ(unknown.size(), 2);
    // The inner rule is reported first because its block closes first. The outer rule still
    // reports its own "colr", without the inner rule's text.
    EXPECT_EQ(unknown.at(0).rec.Selector, QStringLiteral(".b"));
    EXPECT_EQ(unknown.at(1).rec.Selector, QStringLiteral(".a"));
    EXPECT_EQ(unknown.at(1).rec.PropertyName, QStringLiteral("colr"));
}

TEST_F(CheckerRun, HtmlDocumentIsRefused)
{
    // The fake prompt answers No to any question it is asked.
    test::FakePrompt prompt{PromptAnswer::No};
    checker.SetPrompt(&prompt);
    results.Clear();
    // The "<style>" markup makes the text look like HTML. The user is asked once with
    // sLooksLikeHtml, and after the No the check returns LooksLikeHtml and leaves the results
    // empty.
    EXPECT_EQ(checker.CheckDocument(QStringLiteral("<style>p { colr: 1 }</style>"), QStringLiteral("a.html")),
              TqsCheckOutcome::LooksLikeHtml);
    EXPECT_EQ(prompt.messages, QStringList{sLooksLikeHtml.toString()});
    EXPECT_TRUE(results.IsEmpty());
    // With the HTML warning turned off, a plain sheet is checked as usual.
    checker.Options.ShowHtmlWarning = false;
    EXPECT_EQ(checker.CheckDocument(QStringLiteral("p { margin: 0 }"), QStringLiteral("a.css")),
              TqsCheckOutcome::Checked);
}

TEST_F(CheckerRun, NothingIsCheckedWithoutDefinitions)
{
    // With no definitions set, even "p { }", an empty rule, is not checked. The outcome is NotRun
    // and nothing is written to the results.
    checker.SetDefinitions({});
    EXPECT_EQ(checker.CheckDocument(QStringLiteral("p { }"), QStringLiteral("a.css")),
              TqsCheckOutcome::NotRun);
    EXPECT_TRUE(results.IsEmpty());
}

// FakeFetcher stands in for the network. It logs every address it is asked for and answers from a
// fixed table.
class FakeFetcher : public ITqsUrlFetcher
{
public:
    TqsUrlStatus CheckUrl(const QString &address) override
    {
        asked << address;
        // Any address not in the table is answered 404 Not Found.
        return answers.value(address, TqsUrlStatus{404, QStringLiteral("Not Found")});
    }
    QHash<QString, TqsUrlStatus> answers;
    QStringList asked;
};

TEST_F(CheckerRun, RemoteUrlsAskedOncePerRun)
{
    FakeFetcher fetcher;
    fetcher.answers.insert(QStringLiteral("http://example.com/ok.gif"), {200, QStringLiteral("OK")});
    fetcher.answers.insert(QStringLiteral("http://example.com/slow.gif"), {408, sRequestTimedOut.toString()});
    checker.SetUrlFetcher(&fetcher);
    checker.Options.CheckRemoteURLs = true;
    // ok.gif appears twice, once inside quotes, and slow.gif once.
    const QString css = QStringLiteral("p { background: url(\"http://example.com/ok.gif\") }\n"
                                       "h1 { background: url(http://example.com/slow.gif) }\n"
                                       "h2 { background: url(http://example.com/ok.gif) }");
    UseDefinitions({QStringLiteral("Test Level")});
    const QList<FlatFinding> found = Check(css);
    // Each address is fetched once, in order of first use, and the quotes are stripped before the
    // lookup.
    EXPECT_EQ(fetcher.asked, (QStringList{QStringLiteral("http://example.com/ok.gif"),
                                          QStringLiteral("http://example.com/slow.gif")}));
    const QList<FlatFinding> verified = WithCode(found, 31);
    // Both uses of ok.gif get a code 31 "verified" finding, so the second use reuses the stored
    // answer.
    ASSERT_EQ(verified.size(), 2);
    EXPECT_EQ(
        verified.first().rec.Message,
        sHttpVerified.toString().arg(QStringLiteral("200"), QStringLiteral("http://example.com/ok.gif")));
    const QList<FlatFinding> failed = WithCode(found, 11);
    ASSERT_EQ(failed.size(), 1);
    // A failed fetch becomes code 11. Its message joins the status code, the status text and the
    // address.
    EXPECT_EQ(failed.first().rec.Message,
              QStringLiteral("HTTP 408: Request timed out http://example.com/slow.gif"));
    // A new run asks again.
    UseDefinitions({QStringLiteral("Test Level")});
    Check(css);
    // Two fetches per run makes 4, so stored answers do not carry over from one run to the next.
    EXPECT_EQ(fetcher.asked.size(), 4);
}

TEST_F(CheckerRun, LocalUrlsResolvedAgainstTheSheetFolder)
{
    // A throwaway site tree is built with css/img/here.gif and top.gif. The sheet path points into
    // css/, and only its folder is used.
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("css/img")));
    ASSERT_TRUE(WriteAll(site.path() + QStringLiteral("/css/img/here.gif"), "GIF"));
    ASSERT_TRUE(WriteAll(site.path() + QStringLiteral("/top.gif"), "GIF"));
    const QString sheet = site.path() + QStringLiteral("/css/site.css");
    checker.Options.CheckLocalURLs = true;
    // The six addresses test, in order, stripping a query and fragment, a quoted parent path, a
    // percent-encoded space, a data: address, an address from the site root, and a fragment alone.
    const QString css = QStringLiteral("a { background: url(img/here.gif?v=2#x) }\n"
                                       "b { background: url('../top.gif') }\n"
                                       "i { background: url(img/missing%20file.gif) }\n"
                                       "u { background: url(data:image/png;base64,AAAA) }\n"
                                       "s { background: url(/from/site/root.gif) }\n"
                                       "q { background: url(#gradient) }");
    const QList<FlatFinding> found = WithCode(Check(css, sheet), 10);
    // Only the missing file is reported, as code 10. The message shows the %20 decoded to a space
    // and the path resolved against the css folder.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().rec.Selector, QStringLiteral("i"));
    EXPECT_EQ(found.first().rec.Message,
              sLocalUrlNotFound.toString().arg(site.path() + QStringLiteral("/css/img/missing file.gif")));
    // An unsaved sheet has no folder: its relative addresses are not checked.
    EXPECT_TRUE(WithCode(Check(css, QStringLiteral("Untitled1")), 10).isEmpty());
    // The path on disk can differ from the name shown in the findings.
    results.Clear();
    // The third argument gives the path on disk, while "site.css" is only the display name. The
    // relative addresses are still resolved and the missing file is found.
    checker.CheckDocument(css, QStringLiteral("site.css"), sheet);
    EXPECT_EQ(WithCode(Flatten(results), 10).size(), 1);
}

// ClassifyCheckedUrl sorts an address into Remote, Local or Skip, judged from the address and the
// sheet path.
TEST(CheckerUrls, ClassifiesAddresses)
{
    struct Case
    {
        QString address;
        TqsUrlKind kind;
    };
    const Case cases[] = {
        {QStringLiteral("http://example.com/a.gif"), TqsUrlKind::Remote},
        {QStringLiteral("HTTPS://example.com/a.gif"), TqsUrlKind::Remote},
        {QStringLiteral("ftp://example.com/a.gif"), TqsUrlKind::Remote},
        {QStringLiteral("file:///tmp/a.gif"), TqsUrlKind::Local},
        {QStringLiteral("a.gif"), TqsUrlKind::Local},
        {QStringLiteral("C:/a.gif"), TqsUrlKind::Skip}, // a Windows drive cannot be on this disk
        {QStringLiteral("data:image/gif;base64,R0"), TqsUrlKind::Skip},
        {QStringLiteral("about:blank"), TqsUrlKind::Skip},
        {QStringLiteral("//cdn.example.com/a.gif"), TqsUrlKind::Skip},
        {QStringLiteral("/a.gif"), TqsUrlKind::Skip},
        {QStringLiteral("#id"), TqsUrlKind::Skip},
        {QString(), TqsUrlKind::Skip},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(ClassifyCheckedUrl(c.address, QStringLiteral("/site/css/a.css")).Kind, c.kind);
    }
    // A relative Target is resolved from the sheet's folder: "/site/css" with "../i/a.gif" gives
    // "/site/i/a.gif".
    EXPECT_EQ(ClassifyCheckedUrl(QStringLiteral("../i/a.gif"), QStringLiteral("/site/css/a.css")).Target,
              QStringLiteral("/site/i/a.gif"));
    // ExtractCheckedUrl finds "URL(" in any case inside a longer value, and trims the spaces and
    // quotes around the address.
    EXPECT_EQ(ExtractCheckedUrl(QStringLiteral("#fff URL( \"a b.gif\" ) no-repeat")),
              QStringLiteral("a b.gif"));
}

} // namespace

} // namespace skelmar::test

namespace skelmar::test {
namespace {

// A front end that takes findings as they come gets the same findings, in the
// same order and under the same groups, as the results tree holds; a pass with
// many findings comes in several pieces, none of them empty, and the totals
// still count every finding.
TEST_F(CheckerRun, StreamedFindingsMatchTheResultsTree)
{
    UseDefinitions({QStringLiteral("Internet Explorer 6"), QStringLiteral("Test Level")});
    QString css;
    // 5000 rules, each with color but no background and the unknown "colr", make enough findings
    // for a pass to be split.
    for (int i = 0; i < 5000; ++i)
        css += QStringLiteral(".r%1 { color: red; colr: 1 }\n").arg(i);
    css += QStringLiteral(".r1 { margin: 0 }\n"); // a duplicate selector near the end
    // The reference run fills the fixture's tree, and its totals are kept for comparison.
    const QList<FlatFinding> whole = Check(css);
    const int errors = results.TotalErrors();
    const int warnings = results.TotalWarnings();

    TqsStyleCheckerResults streamed;
    QList<FlatFinding> pieces;
    int pieceCount = 0;
    // The consumer receives each batch with the file name and the pass group. Every finding is
    // recorded next to its group.
    streamed.SetGroupConsumer(
        [&](const QString &fileName, const QString &group, const QList<TqsStyleCheckerErrorRec> &findings) {
            EXPECT_EQ(fileName, QStringLiteral("test.css"));
            EXPECT_FALSE(findings.isEmpty());
            ++pieceCount;
            for (const TqsStyleCheckerErrorRec &rec : findings)
                pieces.append({group, rec});
        });
    checker.SetResults(&streamed);
    checker.CheckDocument(css, QStringLiteral("test.css"));

    // While a consumer is set, findings go to it rather than into the tree, so the tree is empty
    // or holds only the placeholder.
    EXPECT_TRUE(streamed.Roots().isEmpty() || streamed.Roots().first().Kind == TqsCheckerNodeKind::NoErrors);
    // There are three passes, general plus two definitions, so more than three pieces means at
    // least one pass was split.
    EXPECT_GT(pieceCount, 3); // more pieces than passes
    ASSERT_EQ(pieces.size(), whole.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(pieces[i].group, whole[i].group) << i;
        EXPECT_EQ(pieces[i].rec, whole[i].rec) << i;
    }
    // The totals still count every streamed finding.
    EXPECT_EQ(streamed.TotalErrors(), errors);
    EXPECT_EQ(streamed.TotalWarnings(), warnings);
    EXPECT_GT(errors, 0);
}

} // namespace
} // namespace skelmar::test
