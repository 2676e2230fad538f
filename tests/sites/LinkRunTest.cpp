// The Link Wizard's run: choosing documents, linking each, the results.
#include "SiteTestFixture.h"

#include "sites/LinkRun.h"
#include "sites/SitesTexts.h"
#include "sites/u_CssLinks.h"

#include <QDir>
#include <QFile>

using namespace skelmar;
using skelmar::test::SiteTest;

namespace {

// A minimal page that has a <head>, so the wizard has a place to insert a link or block.
const QByteArray kPage = "<html><head><title>t</title></head><body></body></html>";

// SiteTest supplies Root, Path, Write and the site; this fixture adds helpers for building a
// folder source and for reading the results.
class LinkWizard : public SiteTest
{
protected:
    // Builds a folder source at Root(). filter may be a list of extensions without dots, separated
    // by ';'. It may also be '(All files)' or empty, and the walk test shows that both of these
    // behave the same way.
    TqsLinkDocumentSource Folder(const QString &filter, bool subfolders = true)
    {
        TqsLinkDocumentSource source;
        source.kind = TqsLinkDocumentSource::Kind::Folder;
        source.folder = Root();
        source.filter = filter;
        source.includeSubfolders = subfolders;
        return source;
    }
    // Strips Root() from each path, so expectations read as site-relative names such as
    // 'sub/d.htm'. The copy is needed because QString::remove changes its string in place.
    QStringList Names(const QStringList &paths)
    {
        QStringList names;
        for (const QString &path : paths)
            names << QString(path).remove(Root());
        return names;
    }
    // Default file kinds, passed unchanged to every CollectLinkDocuments call in these tests.
    TqsLinkFileKinds kinds;
};

// Extensions match without regard to case, so 'b.HTML' passes 'htm;html'. The results never
// include the hidden file, anything under '.git', or either symlink: the loop link back to Root()
// is not followed, and 'sub/link.htm' is left out even though its target passes the filter. Even
// '(All files)' drops the style sheet, the image and the .bak file.
TEST_F(LinkWizard, FolderWalkTakesWhatTheFilterAllows)
{
    Write(QStringLiteral("a.htm"), kPage);
    Write(QStringLiteral("b.HTML"), kPage);
    Write(QStringLiteral("c.css"), "p{}");
    Write(QStringLiteral("notes.txt"), "plain notes");
    Write(QStringLiteral("logo.gif"), "GIF89a");
    Write(QStringLiteral("x.bak"), kPage);
    Write(QStringLiteral(".hidden.htm"), kPage);
    Write(QStringLiteral(".git/HEAD"), "ref: refs/heads/main");
    Write(QStringLiteral("sub/d.htm"), kPage);
    // QFile::link makes a symbolic link; the second one points back at the root, so a walk that
    // followed links would loop.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("a.htm")), Path(QStringLiteral("sub/link.htm"))));
    ASSERT_TRUE(QFile::link(Root(), Path(QStringLiteral("sub/loop"))));

    EXPECT_EQ(Names(CollectLinkDocuments(Folder(QStringLiteral("htm;html")), kinds, nullptr)),
              (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.HTML"), QStringLiteral("sub/d.htm")}));
    // Without subfolders only the top level is read, so 'sub/d.htm' drops out.
    EXPECT_EQ(Names(CollectLinkDocuments(Folder(QStringLiteral("(All files)"), false), kinds, nullptr)),
              (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.HTML"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(Names(CollectLinkDocuments(Folder(QString(), true), kinds, nullptr)),
              (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.HTML"), QStringLiteral("notes.txt"),
                           QStringLiteral("sub/d.htm")}));
}

// Each document lands in one outcome. fresh is linked. linked already names s.css and counts as a
// duplicate. notes.txt has no head, data.htm holds control bytes, and missing.htm does not exist,
// so these three fail.
TEST_F(LinkWizard, RunSortsDocumentsByOutcome)
{
    const QString sheet = Write(QStringLiteral("s.css"), "p{}");
    const QString fresh = Write(QStringLiteral("a.htm"), kPage);
    const QString linked =
        Write(QStringLiteral("b.htm"), "<head><link href='s.css' rel='stylesheet'></head>");
    const QString noHead = Write(QStringLiteral("notes.txt"), "plain notes");
    // The explicit length of 9 keeps the NUL and the bytes after it, which a plain C string would
    // cut off at the NUL.
    const QString binary = Write(QStringLiteral("data.htm"), QByteArray("<head>\0\1\2", 9));
    const QString missing = Path(QStringLiteral("missing.htm"));
    TqsLinkWizardOptions options;
    options.makeBackups = true;
    const QByteArray linkedBytes = test::ReadAll(linked);

    // The final true makes this a dry run: outcomes are worked out, but no file or backup is
    // written.
    const TqsLinkRunResult dry = LinkRun(sheet, {fresh, linked, noHead, binary, missing}, options, true);
    EXPECT_EQ(dry.successful, QStringList{fresh});
    EXPECT_EQ(test::ReadAll(fresh), kPage); // a dry run writes nothing
    EXPECT_FALSE(QFileInfo::exists(fresh + QStringLiteral(".bak")));

    // The value -1 shows that the callback never ran; the last value it reports must be 100.
    int lastProgress = -1;
    const TqsLinkRunResult run = LinkRun(sheet, {fresh, linked, noHead, binary, missing}, options, false,
                                         [&](int value) { lastProgress = value; });
    EXPECT_EQ(lastProgress, 100);
    EXPECT_EQ(run.successful, QStringList{fresh});
    EXPECT_EQ(run.duplicates, QStringList{linked});
    EXPECT_EQ(run.failed, (QStringList{noHead, binary, missing}));
    EXPECT_EQ(run.noHeadCount, 1);
    // documents holds one entry per input, in input order, so index 3 is data.htm, and its reason
    // is the binary-document text.
    EXPECT_EQ(run.documents.at(3).reason, sitetexts::sBinaryDocument.toString());
    // A duplicate is neither rewritten nor backed up; only fresh gets a '.bak', which holds its
    // old bytes.
    EXPECT_EQ(test::ReadAll(linked), linkedBytes);
    EXPECT_FALSE(QFileInfo::exists(linked + QStringLiteral(".bak")));
    EXPECT_EQ(test::ReadAll(fresh + QStringLiteral(".bak")), kPage);
    // The Link totals list successes, failures and duplicates, then the failures with no head in
    // parentheses. The Block totals use other wording and have no duplicate line.
    EXPECT_EQ(
        run.TotalsText(TqsLinkWizardAction::Link),
        QStringLiteral("Link Wizard Results: \r\n\r\n\t1 links successfully added\r\n\t3 failed links\r\n\t1 "
                       "files were not modified because they already had links to this style sheet"
                       "\r\n\t(1 failed due to missing <head>)"));
    EXPECT_EQ(
        dry.TotalsText(TqsLinkWizardAction::Block),
        QStringLiteral("Link Wizard Results: \r\n\r\n\t1 style blocks successfully added\r\n\t3 failures"
                       "\r\n\t(1 failed due to missing <head>)"));
}

// A style block copies the sheet's rules into the page. A second run therefore inserts another
// block rather than reporting a duplicate, and the page ends up with '.x{}' twice.
TEST_F(LinkWizard, BlocksHaveNoDuplicates)
{
    const QString sheet = Write(QStringLiteral("s.css"), ".x{}");
    const QString page = Write(QStringLiteral("a.htm"), kPage);
    TqsLinkWizardOptions options;
    options.makeBackups = false;
    options.action = TqsLinkWizardAction::Block;
    // LinkOptionsByte turns the options into flag bits. The action gives ioBlock, and ioSkipNoHead
    // is set here although the test never asks for it.
    EXPECT_EQ(LinkOptionsByte(options), ioBlock | ioSkipNoHead);
    LinkRun(sheet, {page}, options, false);
    const TqsLinkRunResult again = LinkRun(sheet, {page}, options, false);
    EXPECT_EQ(again.successful.size(), 1);
    EXPECT_TRUE(again.duplicates.isEmpty());
    EXPECT_EQ(QString::fromUtf8(test::ReadAll(page)).count(QStringLiteral(".x{}")), 2);
}

// A site source looks up a saved site by name. An unknown name yields no documents and two
// messages, in order. For 'test', the site filter chooses which documents to return, and
// UpdateSiteAfterLink records the new links, so a fresh TqsSkelmarSite sees both documents linking
// the sheet.
TEST_F(LinkWizard, SiteSourceAndUpdate)
{
    const QString sheet = Write(QStringLiteral("s.css"), ".x{}");
    Write(QStringLiteral("a.htm"), kPage);
    Write(QStringLiteral("b.htm"), "<head><style>p{}</style></head>");
    ASSERT_TRUE(Create());
    // With m_site reset, the site exists only in its saved files, and the lookups below open it by
    // name.
    m_site.reset(); // saved and closed

    TqsLinkDocumentSource source;
    source.kind = TqsLinkDocumentSource::Kind::Site;
    source.sitesFolder = Sites();
    source.siteName = QStringLiteral("nope");
    test::FakePrompt fake;
    QStringList messages;
    EXPECT_TRUE(CollectLinkDocuments(source, kinds, &fake, &messages).isEmpty());
    EXPECT_EQ(fake.messages, (QStringList{sitetexts::sLinkSiteNotFound.toString().arg(QStringLiteral("nope")),
                                          sitetexts::sNoFilesForLinking.toString()}));

    source.siteName = QStringLiteral("test");
    // WithStyleBlocks keeps only b.htm, the one page with a <style> element. WithoutStyleLinks
    // takes both pages, as neither links a sheet.
    source.siteFilter = TqsSiteDocumentFilter::WithStyleBlocks;
    EXPECT_EQ(Names(CollectLinkDocuments(source, kinds, nullptr)), QStringList{QStringLiteral("b.htm")});
    source.siteFilter = TqsSiteDocumentFilter::WithoutStyleLinks;
    const QStringList documents = CollectLinkDocuments(source, kinds, nullptr);
    EXPECT_EQ(documents.size(), 2);

    TqsLinkWizardOptions options;
    options.makeBackups = false;
    const TqsLinkRunResult run = LinkRun(sheet, documents, options, false);
    ASSERT_EQ(run.successful.size(), 2);
    ASSERT_TRUE(UpdateSiteAfterLink(Sites(), QStringLiteral("test"), run.successful));
    TqsSkelmarSite site(Sites());
    ASSERT_TRUE(site.OpenSite(QStringLiteral("test")));
    EXPECT_EQ(site.GetLinkingDocuments(sheet, false).size(), 2);

    TqsLinkDocumentSource files;
    // A source given a file list: the same path listed twice is collected only once.
    files.files = {Path(QStringLiteral("a.htm")), Path(QStringLiteral("a.htm"))};
    EXPECT_EQ(CollectLinkDocuments(files, kinds, nullptr).size(), 1);
}

} // namespace
