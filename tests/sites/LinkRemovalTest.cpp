// Removing a style sheet's links from a site's documents keeps backups and
// brings the site up to date; the Link Wizard's site update uses the site
// the editor has open.
#include "SiteTestFixture.h"

#include "sites/LinkRun.h"
#include "sites/u_CssLinks.h"

#include <QDir>
#include <QFile>

using namespace skelmar;
using skelmar::test::ReadAll;
using skelmar::test::SiteTest;

namespace {

const QByteArray kLinked = "<html><head><title>a</title>\r\n"
                           "<link rel=\"stylesheet\" href=\"site.css\">\r\n</head><body></body></html>";

class LinkRemoval : public SiteTest
{
protected:
    void SetUp() override
    {
        Write("site.css", ".a { color: red }");
        Write("a.htm", kLinked);
        Write("b.htm", kLinked);
        Write("c.htm", "<html><head></head><body></body></html>");
        ASSERT_TRUE(Create());
    }
};

TEST_F(LinkRemoval, EveryChangedDocumentKeepsItsOldBytesBesideIt)
{
    const QStringList documents = {Path("a.htm"), Path("b.htm"), Path("c.htm")};
    const TqsLinkRemoval removal = RemoveLinksFromDocuments(Site(), {Path("site.css")}, documents);
    EXPECT_EQ(removal.changed, (QStringList{Path("a.htm"), Path("b.htm")}));
    EXPECT_EQ(removal.backups, (QStringList{Path("a.htm.bak"), Path("b.htm.bak")}));
    EXPECT_TRUE(removal.failures.isEmpty());
    EXPECT_EQ(ReadAll(Path("a.htm.bak")), kLinked);
    EXPECT_FALSE(ReadAll(Path("a.htm")).contains("site.css"));
    // A document that did not link the sheet is neither written nor backed up.
    EXPECT_FALSE(QFile::exists(Path("c.htm.bak")));
    EXPECT_TRUE(Site().GetLinkingDocuments(Path("site.css"), false).isEmpty());
}

TEST_F(LinkRemoval, AnEarlierBackupIsNeverReplaced)
{
    Write("a.htm.bak", "older backup");
    const TqsLinkRemoval removal = RemoveLinksFromDocuments(Site(), {Path("site.css")}, {Path("a.htm")});
    EXPECT_EQ(removal.backups, QStringList{Path("a.htm.1.bak")});
    EXPECT_EQ(ReadAll(Path("a.htm.bak")), "older backup");
}

TEST_F(LinkRemoval, ADocumentThatCannotBeWrittenIsReportedAndKept)
{
    QFile::setPermissions(Path("b.htm"), QFile::ReadOwner);
    // Root reads and writes anything: the case means nothing there.
    if (QFileInfo(Path("b.htm")).isWritable())
        GTEST_SKIP() << "running with rights that ignore file modes";
    const TqsLinkRemoval removal = RemoveLinksFromDocuments(Site(), {Path("site.css")}, {Path("b.htm")});
    EXPECT_TRUE(removal.changed.isEmpty());
    EXPECT_EQ(removal.failures.size(), 1);
    EXPECT_EQ(ReadAll(Path("b.htm")), kLinked);
}

TEST_F(LinkRemoval, SiteUpdateAfterLinkingUsesTheOpenSite)
{
    ASSERT_TRUE(Site().SaveSite());
    ASSERT_TRUE(Site().OpenSite("test"));
    // Linking c.htm by hand, then the wizard's update with the open site.
    ASSERT_EQ(InsertStyleSheetReference(Path("site.css"), Path("c.htm"), ioLink, false).code, kInsertWritten);
    ASSERT_TRUE(UpdateSiteAfterLink(Sites(), "TEST", {Path("c.htm")}, nullptr, &Site()));
    // The open site knows the new link at once, and nothing it saves later
    // takes it back.
    EXPECT_TRUE(Site().GetHtmlStyleSheets(Path("c.htm")).contains(Path("site.css")));
    EXPECT_FALSE(Site().IsModified());
    Site().CloseSite();
    TqsSkelmarSite reopened(Sites());
    ASSERT_TRUE(reopened.OpenSite("test"));
    EXPECT_TRUE(reopened.GetHtmlStyleSheets(Path("c.htm")).contains(Path("site.css")));
}

TEST_F(LinkRemoval, SiteDocumentsComeFromTheOpenSite)
{
    ASSERT_TRUE(Site().OpenSite("test"));
    TqsLinkDocumentSource source;
    source.kind = TqsLinkDocumentSource::Kind::Site;
    source.sitesFolder = Sites();
    source.siteName = "test";
    source.siteFilter = TqsSiteDocumentFilter::WithoutStyleLinks;
    source.openSite = &Site();
    EXPECT_EQ(CollectLinkDocuments(source, {}, nullptr), QStringList{Path("c.htm")});
}

} // namespace
