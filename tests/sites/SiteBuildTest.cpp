// Building and rebuilding a site: which documents it lists, what it records
// of each, and how a rebuild follows changes on disk.
#include "SiteTestFixture.h"

#include "sites/SitesTexts.h"

#include <QDir>

using namespace skelmar;
using skelmar::test::SiteTest;

namespace {

// Fails every request with a 404 message and records each address it was asked for, so a test can
// check which documents were fetched and in what order.
class FailingFetcher : public ISiteDocumentFetcher
{
public:
    // Leaves the content argument untouched and returns false, so each fetch goes through the
    // site's server-error path.
    bool GetDocument(const QString &address, QString *, QString *error) override
    {
        asked << address;
        *error = QStringLiteral("404: Not Found");
        return false;
    }
    QStringList asked;
};

// Patterns are wildcards separated by ';': '*' matches any run of characters and '?' matches one.
// They are matched against the name without its extension, ignoring case. So 'page?' takes page1
// but not page10, and 'I?D*' takes isdef. With an empty pattern, some names are still excluded,
// such as 'indexhs~1.htm', 'xCF~2.htm' and '_SKTMP2.htm', while 'index.htm~' is not.
TEST_F(SiteTest, ExclusionPatterns)
{
    struct Case
    {
        const char *pattern;
        const char *file;
        bool excluded;
    };
    const Case cases[] = {
        {"_*", "/r/_private.htm", true}, {"_*", "/r/public.htm", false},    {"page?", "/r/page1.htm", true},
        {"page?", "/r/pageA.htm", true}, {"page?", "/r/page10.htm", false}, {"*", "/r/any.html", true},
        {"", "/r/index.htm~", false},    {"", "/r/indexhs~1.htm", true},    {"", "/r/xCF~2.htm", true},
        {"", "/r/_SKTMP2.htm", true},    {"a;b*", "/r/bee.htm", true},      {"I?D*", "/r/isdef.htm", true},
    };
    for (const Case &c : cases) {
        // Each row replaces the pattern, so a row does not depend on the rows before it.
        Site().SetHtmlExcludePattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(Site().IsExcludedHtmlFile(QString::fromLatin1(c.file)), c.excluded)
            << c.pattern << " " << c.file;
    }
}

// Excluded folders and patterns keep files out of the site's lists, with one exception: a sheet
// that a listed document links is still added, along with its classes. An unlinked sheet in the
// same excluded folder is not added. The '.git' folder is skipped although it is not named as
// excluded.
TEST_F(SiteTest, ExcludedFoldersAndLinkedSheetsOutsideThem)
{
    Write(QStringLiteral("index.htm"), "<head><link rel=stylesheet href=\"skip/linked.css\"></head>");
    Write(QStringLiteral("skip/linked.css"), ".a{}");
    Write(QStringLiteral("skip/sub/x.css"), ".b{}");
    Write(QStringLiteral(".git/hidden.htm"), "<head></head>");
    Write(QStringLiteral("_private.htm"), "<head></head>");
    Site().SetExcludedFolders({Path(QStringLiteral("skip"))});
    Site().SetHtmlExcludePattern(QStringLiteral("_*"));
    ASSERT_TRUE(Create());
    EXPECT_EQ(Site().GetCssFiles(), QStringList{Path(QStringLiteral("skip/linked.css"))});
    EXPECT_EQ(Site().GetHtmlFiles(), QStringList{Path(QStringLiteral("index.htm"))});
    EXPECT_EQ(Site().GetCssClasses(Path(QStringLiteral("skip/linked.css"))),
              QStringList{QStringLiteral("a")});
}

TEST_F(SiteTest, ImportsAreFollowedOnceEach)
{
    Write(QStringLiteral("index.htm"), "<head><style>@import url(\"a.css\");</style></head><body class=x>");
    Write(QStringLiteral("a.css"), "@import \"b.css\" screen;\n@import 'a.css';\n.x{}");
    Write(QStringLiteral("b.css"), "/* @import \"commented.css\"; */ @import url(c.css);\n.y{}");
    Write(QStringLiteral("c.css"), "@import url(b.css);\n#z{}");
    ASSERT_TRUE(Create());
    EXPECT_EQ(Site().GetCssFiles(), (QStringList{Path(QStringLiteral("a.css")), Path(QStringLiteral("b.css")),
                                                 Path(QStringLiteral("c.css"))}));
    EXPECT_EQ(Site().GetImportedFiles(Path(QStringLiteral("a.css"))),
              (QStringList{Path(QStringLiteral("a.css")), Path(QStringLiteral("b.css"))}));
    EXPECT_EQ(Site().GetHtmlStyleSheets(Path(QStringLiteral("index.htm"))),
              QStringList{Path(QStringLiteral("a.css"))});
    // Ids are stored with their '#', while classes are stored without the dot.
    EXPECT_EQ(Site().GetCssIds(Path(QStringLiteral("c.css"))), QStringList{QStringLiteral("#z")});
    const TqsSiteSummary summary = Site().GetSummary();
    EXPECT_EQ(summary.styleSheets, 3);
    // All three sheets contain an @import, so all three count as importing sheets. Each is reached
    // through an import, so none is an orphan.
    EXPECT_EQ(summary.importingStyleSheets, 3);
    EXPECT_EQ(summary.orphanStyleSheets, 0);
    // The page reaches a.css only through an @import inside <style>, and that counts both as a
    // link and as a style block.
    EXPECT_EQ(summary.linkingHtmlFiles, 1);
    EXPECT_EQ(summary.styleBlockHtmlFiles, 1);
}

// The title tag is found whatever its case. Runs of whitespace become one space and are trimmed
// from the ends, entities are decoded, and a long title is cut to 255 UTF-8 bytes.
TEST_F(SiteTest, RecordsTitleDatesAndFlags)
{
    const QByteArray longTitle = QByteArray("<title>") + QByteArray(300, 'x') + "\xC3\xA9</title>";
    Write(QStringLiteral("a.htm"), "<head><TITLE>\n  Tom &amp; Jerry\t&lt;1&gt;\r\n</TITLE></head>");
    Write(QStringLiteral("b.htm"), longTitle);
    // A path longer than 255 bytes, in folders of legal name length.
    const QString deep = QString(100, u'd') + u'/' + QString(100, u'e') + u'/' + QString(80, u'f') + ".htm";
    // An empty document is still listed, so the site holds three documents after it is reopened.
    Write(deep, "");
    ASSERT_TRUE(Create());
    const TqsFileRec *a = Site().FindHtmlRec(Path(QStringLiteral("a.htm")));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->title, QStringLiteral("Tom & Jerry <1>"));
    EXPECT_GT(a->modified, 40000.0);
    EXPECT_FALSE(a->hasStyleBlock);
    // The title is 300 ASCII bytes followed by a two-byte character, so the cut at 255 bytes falls
    // among the ASCII bytes.
    EXPECT_EQ(Site().FindHtmlRec(Path(QStringLiteral("b.htm")))->title.toUtf8().size(), 255);
    // Long paths are stored whole and still find their record after a reload.
    TqsSkelmarSite reopened(Sites());
    ASSERT_TRUE(reopened.OpenSite(QStringLiteral("test")));
    // Each key in the reopened list finds its record, and the record's path equals the key, so the
    // long path was saved whole.
    for (const QString &key : reopened.GetHtmlFiles())
        EXPECT_EQ(reopened.FindHtmlRec(key)->path, key);
    EXPECT_EQ(reopened.GetHtmlFiles().size(), 3);
}

// Regression test: a sheet outside the root left its classes
// behind; newly linked sheets came without classes; collection folded case
// for changed documents only.
TEST_F(SiteTest, UpdateFollowsLinksAndKeepsOneRule)
{
    // This sheet lies beside the root, outside it, and index.htm reaches it through
    // '../shared/out.css'.
    const QString outside = m_dir.path() + QStringLiteral("/shared/out.css");
    ASSERT_TRUE(test::WriteAll(outside, ".out{}"));
    Write(QStringLiteral("in.css"), ".in{}");
    Write(QStringLiteral("later.css"), ".later{} #lid{}");
    Write(QStringLiteral("index.htm"), "<head><link rel=stylesheet href=\"../shared/out.css\">"
                                       "<link rel=stylesheet href=\"in.css\"></head><p class=\"Menu menu\">");
    ASSERT_TRUE(Create());
    // Class names keep their case and the order in which they appear, so 'Menu' and 'menu' are
    // both kept.
    EXPECT_EQ(Site().GetDocumentClasses(Path(QStringLiteral("index.htm"))),
              (QStringList{QStringLiteral("Menu"), QStringLiteral("menu")}));
    EXPECT_TRUE(Site().CssClassTable().Contains(outside));

    // The edit drops the link to the outside sheet and the link to in.css, links later.css
    // instead, and reverses the order of the classes.
    Edit(QStringLiteral("index.htm"), "<head><link rel=stylesheet href=\"later.css\"></head>"
                                      "<p class=\"menu Menu\">");
    const TqsRebuildResults results = Rebuild();
    EXPECT_EQ(results.modifiedHtml, QStringList{Path(QStringLiteral("index.htm"))});
    // The outside sheet goes with every trace of it; the inside one stays.
    EXPECT_FALSE(Site().CssFileTable().Contains(outside));
    EXPECT_FALSE(Site().CssClassTable().Contains(outside));
    EXPECT_TRUE(Site().CssFileTable().Contains(Path(QStringLiteral("in.css"))));
    // in.css stays listed although no document links it any more, which makes it the one orphan.
    EXPECT_EQ(Site().GetOrphanStyleSheets().size(), 1);
    EXPECT_EQ(Site().GetCssClasses(Path(QStringLiteral("later.css"))), QStringList{QStringLiteral("later")});
    // The class order follows the edited text, so the changed page was read afresh and not merged
    // with what was recorded before.
    EXPECT_EQ(Site().GetDocumentClasses(Path(QStringLiteral("index.htm"))),
              (QStringList{QStringLiteral("menu"), QStringLiteral("Menu")}));
}

// Regression test: the new date was stored before the read, so a
// document that could not be read lost its links for good.
TEST_F(SiteTest, UnreadableDocumentKeepsWhatWasKnown)
{
    Write(QStringLiteral("a.css"), ".a{}");
    const QString page = Write(QStringLiteral("index.htm"), "<head><link rel=stylesheet href=a.css></head>");
    ASSERT_TRUE(Create());
    // The date recorded before the reads start to fail; a failed rebuild must leave it unchanged.
    const double before = Site().FindHtmlRec(page)->modified;
    // A folder in its place: it exists, with a new time, but reads fail.
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_TRUE(QDir().mkpath(page));
    Rebuild();
    EXPECT_EQ(Site().GetHtmlStyleSheets(page), QStringList{Path(QStringLiteral("a.css"))});
    EXPECT_EQ(Site().FindHtmlRec(page)->modified, before);
    // Once the file is back and edited, the next rebuild reads it and records the new class.
    ASSERT_TRUE(QDir(page).removeRecursively());
    Edit(QStringLiteral("index.htm"), "<head><link rel=stylesheet href=a.css></head><p class=k>");
    Rebuild();
    EXPECT_EQ(Site().GetDocumentClasses(page), QStringList{QStringLiteral("k")});
}

// When nothing has changed, RebuildSite returns false and leaves results empty. Otherwise it
// returns true and lists deleted, new and modified documents and sheets. A rename shows up as one
// deleted page and one new page, and the links are moved over to the new name.
TEST_F(SiteTest, RebuildCountsChanges)
{
    Write(QStringLiteral("a.css"), ".a{}");
    Write(QStringLiteral("old.htm"),
          "<head><link rel=stylesheet href=a.css><link rel=stylesheet href=gone.css>");
    ASSERT_TRUE(Create());
    // Nothing changed: nothing to report, and a link to a sheet that was
    // never there is not a deletion.
    TqsRebuildResults results;
    EXPECT_FALSE(Site().RebuildSite(results, true));
    EXPECT_TRUE(results.IsEmpty());
    // gone.css never existed, so the page counts as having a broken link.
    EXPECT_EQ(Site().GetSummary().brokenLinkHtmlFiles, 1);

    ASSERT_TRUE(QFile::rename(Path(QStringLiteral("old.htm")), Path(QStringLiteral("new.htm"))));
    Edit(QStringLiteral("a.css"), ".b{}");
    Write(QStringLiteral("b.css"), ".c{}");
    EXPECT_TRUE(Site().RebuildSite(results, true));
    EXPECT_EQ(results.deletedHtml, QStringList{Path(QStringLiteral("old.htm"))});
    EXPECT_EQ(results.newHtml, QStringList{Path(QStringLiteral("new.htm"))});
    EXPECT_EQ(results.modifiedCss, QStringList{Path(QStringLiteral("a.css"))});
    EXPECT_EQ(results.newCss, QStringList{Path(QStringLiteral("b.css"))});
    EXPECT_EQ(Site().GetCssClasses(Path(QStringLiteral("a.css"))), QStringList{QStringLiteral("b")});
    EXPECT_EQ(Site().GetLinkingDocuments(Path(QStringLiteral("a.css")), false),
              QStringList{Path(QStringLiteral("new.htm"))});
    // The site is not marked modified after this rebuild, and a second instance opened from disk
    // sees new.htm, so the result was already saved.
    EXPECT_FALSE(Site().IsModified());
    TqsSkelmarSite saved(Sites());
    ASSERT_TRUE(saved.OpenSite(QStringLiteral("test")));
    EXPECT_EQ(saved.GetHtmlFiles(), QStringList{Path(QStringLiteral("new.htm"))});
}

// Each server error asks the prompt, with the error text and the address. Yes goes on to the next
// document, and Yes to All stops any further questions. Cancel during CreateSite abandons the
// build, leaves the site closed and leaves no site folder behind.
TEST_F(SiteTest, ServerErrorsAskAndCancelStops)
{
    Write(QStringLiteral("a.htm"), "<head></head>");
    Write(QStringLiteral("b.htm"), "<head></head>");
    Write(QStringLiteral("c.htm"), "<head></head>");
    FailingFetcher fetcher;
    Site().SetFetcher(&fetcher);
    // With the root mapped to a local address, each document is requested through the fetcher at
    // its mapped address, as fetcher.asked shows.
    Site().SetMapping({Root(), QStringLiteral("http://localhost/")});
    // Answers are used in order: Yes after a.htm fails, then Yes to All after b.htm, so c.htm
    // fails without a question.
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::YesToAll};
    ASSERT_TRUE(Create());
    EXPECT_EQ(fetcher.asked,
              (QStringList{QStringLiteral("http://localhost/a.htm"), QStringLiteral("http://localhost/b.htm"),
                           QStringLiteral("http://localhost/c.htm")}));
    ASSERT_EQ(prompt.questions.size(), 2); // none after Yes to All
    EXPECT_EQ(prompt.questions.at(0),
              sitetexts::sServerError.toString().arg(QStringLiteral("404: Not Found"),
                                                     QStringLiteral("http://localhost/a.htm")));
    EXPECT_EQ(Site().GetHtmlFiles().size(), 3); // skipped documents stay, without links

    TqsSkelmarSite other(Sites());
    other.SetFetcher(&fetcher);
    other.SetPrompt(&prompt);
    other.SetMapping({Root(), QStringLiteral("http://localhost/")});
    // other shares the fixture's prompt, and its first question gets Cancel.
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(other.CreateSite(QStringLiteral("cancelled"), Root(), true));
    EXPECT_FALSE(other.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(Sites() + QStringLiteral("cancelled")));
}

// A cancelled rebuild keeps the re-read data in memory and marks the site modified, but does not
// write cssclass.dat. Closing the site writes it, so a reopened site sees a2.
TEST_F(SiteTest, CancelledRebuildSavesNothingUntilClosed)
{
    Write(QStringLiteral("a.css"), ".a{}");
    Write(QStringLiteral("b.css"), ".b{}");
    ASSERT_TRUE(Create());
    const QByteArray saved = test::ReadAll(Sites() + QStringLiteral("test/cssclass.dat"));
    Edit(QStringLiteral("a.css"), ".a2{}");
    Edit(QStringLiteral("b.css"), ".b2{}");
    // Cancel from the progress report, as the window's Cancel button would.
    Site().OnProgress = [&](int value) {
        if (value >= 100)
            Site().CancelBuild();
    };
    TqsRebuildResults results;
    EXPECT_FALSE(Site().RebuildSite(results, false));
    EXPECT_TRUE(Site().IsModified());
    EXPECT_EQ(Site().GetCssClasses(Path(QStringLiteral("a.css"))), QStringList{QStringLiteral("a2")});
    EXPECT_EQ(test::ReadAll(Sites() + QStringLiteral("test/cssclass.dat")), saved);
    Site().OnProgress = nullptr;
    Site().CloseSite();
    TqsSkelmarSite reopened(Sites());
    ASSERT_TRUE(reopened.OpenSite(QStringLiteral("test")));
    EXPECT_EQ(reopened.GetCssClasses(Path(QStringLiteral("a.css"))), QStringList{QStringLiteral("a2")});
}

// On a case-sensitive file system, a.css and A.css are two files. The site reports them as one
// collision group, with A.css listed first, and matches each href only by its exact spelling.
TEST_F(SiteTest, CaseOnlyCollisionsAreReported)
{
    Write(QStringLiteral("a.css"), ".a{}");
    Write(QStringLiteral("A.css"), ".b{}");
    Write(QStringLiteral("page.htm"), "<head><link rel=stylesheet href=a.css></head>");
    ASSERT_TRUE(Create());
    ASSERT_EQ(Site().CaseCollisions().size(), 1);
    EXPECT_EQ(Site().CaseCollisions().first(),
              (QStringList{Path(QStringLiteral("A.css")), Path(QStringLiteral("a.css"))}));
    // The href names one of them exactly; the other is not linked.
    EXPECT_EQ(Site().GetLinkingDocuments(Path(QStringLiteral("A.css")), false), QStringList());
}

} // namespace
