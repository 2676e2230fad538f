// Style sheet references in HTML documents: finding them, inserting a link,
// an @import or a style element, and removing links.
#include "common/TestSupport.h"
#include "sites/u_CssLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace skelmar;

namespace {

const QString kSheet = QStringLiteral("/site/css/main.css");
const QString kDoc = QStringLiteral("/site/index.htm");

// The text is taken by value, edited in place by InsertReferenceIntoText, and returned. Every call
// also checks the result code, which defaults to kInsertWritten.
QString Insert(QString text, std::uint8_t options, int expected = kInsertWritten, bool xhtml = false,
               const QString &sheet = kSheet)
{
    EXPECT_EQ(InsertReferenceIntoText(sheet, kDoc, QStringLiteral("p { color: red }"), options, xhtml, text),
              expected);
    return text;
}

struct InsertCase
{
    const char *name;
    const char *before;
    const char *after;
};

// Regression tests: the link went "8 characters after <head",
// which is inside "<head lang=...>", inside "<header>" or, in LF files, past
// the tag's end.
TEST(CssLinks, LinkLandsAtTheRealEndOfTheHeadStartTag)
{
    // The link goes before an existing </head>, or just after the real end of the <head> start
    // tag, with a </head> added. Without a head, one is made after the <html> line or at the very
    // start. The inserted line breaks follow the file: LF in LF files, CRLF otherwise.
    const InsertCase cases[] = {
        {"before </head>", "<html><head><title>t</title></head><body></body></html>",
         "<html><head><title>t</title><link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\r\n"
         "</head><body></body></html>"},
        {"head with attributes, no end tag", "<html><head lang=\"en\">\r\n<title>t</title><body>",
         "<html><head lang=\"en\">\r\n<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\r\n"
         "</head>\r\n<title>t</title><body>"},
        {"LF-only file", "<html><head>\n<title>t</title>\n<body>\n",
         "<html><head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\n</head>\n"
         "<title>t</title>\n<body>\n"},
        {"header is no head", "<html>\n<body><header>x</header></body></html>\n",
         "<html>\n<head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\n</head>\n"
         "<body><header>x</header></body></html>\n"},
        {"no html either", "plain",
         "<head>\r\n<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\r\n"
         "</head>\r\nplain"},
        {"quoted > in a head attribute", "<head data-x=\"a>b\">\r\nrest",
         "<head data-x=\"a>b\">\r\n<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\">\r\n"
         "</head>\r\nrest"},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The two-argument form of Insert also expects kInsertWritten, so each case checks the
        // code as well as the text.
        EXPECT_EQ(Insert(QString::fromUtf8(c.before), ioLink), QString::fromUtf8(c.after));
    }
}

TEST(CssLinks, HrefIsRelativeEncodedAndEscaped)
{
    const QString head = QStringLiteral("<head></head>");
    auto hrefOf = [&](const QString &sheet) {
        const QString out = Insert(head, ioLink, kInsertWritten, false, sheet);
        // Adding 6 skips the length of href=" to reach the start of the value.
        const qsizetype at = out.indexOf(QLatin1String("href=\"")) + 6;
        return out.mid(at, out.indexOf(u'"', at) - at);
    };
    // Hrefs are relative to the document's folder /site: a sheet one level up gets ../, and
    // subfolders keep their path.
    EXPECT_EQ(hrefOf(QStringLiteral("/site/main.css")), QStringLiteral("main.css"));
    EXPECT_EQ(hrefOf(QStringLiteral("/main.css")), QStringLiteral("../main.css"));
    EXPECT_EQ(hrefOf(QStringLiteral("/site/a/b/x.css")), QStringLiteral("a/b/x.css"));
    // Spaces and double quotes are percent-encoded, while & is written as the HTML entity &amp;.
    EXPECT_EQ(hrefOf(QStringLiteral("/site/my sheet.css")), QStringLiteral("my%20sheet.css"));
    EXPECT_EQ(hrefOf(QStringLiteral("/site/a&b\".css")), QStringLiteral("a&amp;b%22.css"));
}

TEST(CssLinks, DuplicatesAreFoundByTarget)
{
    // Any spelling of a link to the same file counts, not only our own tag.
    const char *linked[] = {
        "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\"></head>",
        "<head><LINK HREF='css/main.css' REL=StyleSheet></head>",
        "<head><link rel=\"stylesheet\" href=\"./css/../css/main.css\" /></head>",
        "<head><link\n  rel=\"stylesheet\"\n  href=\"../site/css/main.css\"></head>",
        "<head><link rel=\"stylesheet\" href=\"file:///site/css/main.css\"></head>",
    };
    // Each spelling must give kInsertDuplicate: upper-case names, single quotes, dot segments, a
    // path that leaves and re-enters /site, and a file URL all point at /site/css/main.css.
    for (const char *doc : linked)
        Insert(QString::fromUtf8(doc), ioLink, kInsertDuplicate);
    // Another file of that name is not a duplicate; nor is a link with
    // another rel.
    Insert(QStringLiteral("<head><link rel=\"stylesheet\" href=\"main.css\"></head>"), ioLink);
    // Only stylesheet links count; a rel="icon" link to the same file does not block the insert.
    Insert(QStringLiteral("<head><link rel=\"icon\" href=\"css/main.css\"></head>"), ioLink);
    // With links removed first, the old link goes and the new one comes.
    const QString replaced = Insert(QStringLiteral("<head><link rel=\"stylesheet\" href=\"old.css\"></head>"),
                                    ioLink | ioRemoveLinks);
    EXPECT_FALSE(replaced.contains(QLatin1String("old.css")));
    EXPECT_TRUE(replaced.contains(QLatin1String("css/main.css")));
}

TEST(CssLinks, OptionsShapeTheInsertion)
{
    // Either the xhtml argument or the ioXhtmlEmptyTag option closes the link tag with " />".
    EXPECT_TRUE(Insert(QStringLiteral("<head></head>"), ioLink, kInsertWritten, true)
                    .contains(QLatin1String("href=\"css/main.css\" />")));
    EXPECT_TRUE(Insert(QStringLiteral("<head></head>"), ioLink | ioXhtmlEmptyTag)
                    .contains(QLatin1String("href=\"css/main.css\" />")));
    // With ioSkipNoHead, a document without a head returns kInsertNoHead instead of having a head
    // created.
    Insert(QStringLiteral("<body>no head</body>"), ioLink | ioSkipNoHead, kInsertNoHead);
    // A link wins over a block, a block over an import.
    const QString both = Insert(QStringLiteral("<head></head>"), ioLink | ioBlock | ioImport);
    EXPECT_TRUE(both.contains(QLatin1String("<link")));
    EXPECT_FALSE(both.contains(QLatin1String("<style")));
    // A style block wraps the given CSS in HTML comment markers, with CRLF line breaks, before
    // </head>.
    EXPECT_EQ(
        Insert(QStringLiteral("<head></head>"), ioBlock),
        QStringLiteral("<head><style type=\"text/css\">\r\n<!--\r\np { color: red }\r\n-->\r\n</style>\r\n"
                       "</head>"));
    const QString stripped =
        Insert(QStringLiteral("<head><style>a{}</style></head>"), ioBlock | ioRemoveBlocks);
    EXPECT_FALSE(stripped.contains(QLatin1String("a{}")));
}

TEST(CssLinks, ImportGoesIntoTheFirstStyleElement)
{
    // If the style element opens an HTML comment, the @import line goes just after "<!--".
    // Otherwise it goes straight after the <style> tag, with a line break in front.
    EXPECT_EQ(Insert(QStringLiteral("<head><style type=\"text/css\">\r\n<!--\r\nb{}\r\n--></style></head>"),
                     ioImport),
              QStringLiteral("<head><style type=\"text/css\">\r\n<!--\r\n@import url(\"css/main.css\");\r\n"
                             "b{}\r\n--></style></head>"));
    EXPECT_EQ(Insert(QStringLiteral("<head><style>b{}</style></head>"), ioImport),
              QStringLiteral("<head><style>\r\n@import url(\"css/main.css\");\r\nb{}</style></head>"));
    // An @import written in the plain-string form still counts as a duplicate.
    Insert(QStringLiteral("<head><style>@import \"css/main.css\";</style></head>"), ioImport,
           kInsertDuplicate);
    // An unclosed style element cannot take the import, so the call fails.
    Insert(QStringLiteral("<head><style>"), ioImport, kInsertFailed);
    // Without any style element, one is created to hold the import.
    EXPECT_TRUE(
        Insert(QStringLiteral("<head></head>"), ioImport)
            .contains(QLatin1String("<style type=\"text/css\">\r\n<!--\r\n@import url(\"css/main.css\");")));
}

TEST(CssLinks, GetLinkedStyleSheetsKeepsHrefsAsWritten)
{
    const QString html =
        QStringLiteral("<html><head>\n"
                       "<LINK REL=\"StyleSheet\" HREF=\"CSS/Main.css\">\n"
                       "<!-- <link rel=\"stylesheet\" href=\"commented.css\"> -->\n"
                       "<script>document.write('<link rel=\"stylesheet\" href=\"scripted.css\">')</script>\n"
                       "<link rel=\"alternate stylesheet\" href=\"alt.css\">\n"
                       "<link rel=\"stylesheet\" href=\"http://cdn/x.css\">\n"
                       "<style><!-- @import url('Imp/One.css'); @import \"two.css\" screen; --></style>\n"
                       "</head><body><link rel=\"stylesheet\" href=\"body.css\"></body></html>");
    const QString doc = QStringLiteral("/nowhere/site/p.htm");
    const QString base = QStringLiteral("/nowhere/site/");
    QStringList all;
    // Without skip options, commented and scripted links are listed too. Imports come first, then
    // links in document order. Relative hrefs are joined to the base with their case kept, and
    // absolute URLs are kept as written. Alternate stylesheets and links inside body are not
    // listed.
    GetLinkedStyleSheets(html, doc, base, loImports, all);
    EXPECT_EQ(all, (QStringList{base + QStringLiteral("Imp/One.css"), base + QStringLiteral("two.css"),
                                base + QStringLiteral("CSS/Main.css"), base + QStringLiteral("commented.css"),
                                base + QStringLiteral("scripted.css"), QStringLiteral("http://cdn/x.css")}));
    QStringList filtered;
    // Skipping comments and scripts and keeping only local files leaves just the one real link.
    GetLinkedStyleSheets(html, doc, base, loSkipComments | loSkipScripts | loLocalOnly, filtered);
    EXPECT_EQ(filtered, QStringList{base + QStringLiteral("CSS/Main.css")});
}

class CssLinkFiles : public testing::Test
{
protected:
    // The named file is written into the test's temporary folder, and its full path is returned.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.path() + u'/' + name;
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(CssLinkFiles, WritingKeepsEncodingLineBreaksAndEveryBackup)
{
    const QString sheet = Write(QStringLiteral("s.css"), "p{}");
    // The single 0xE9 byte is not valid UTF-8, so the byte-for-byte check below shows the file's
    // encoding is kept. The LF line breaks are kept too.
    const QByteArray original = "<html><head>\n<title>caf\xE9</title>\n</head></html>\n"; // Windows-1252
    const QString doc = Write(QStringLiteral("p.htm"), original);
    TqsInsertResult r = InsertStyleSheetReference(sheet, doc, ioLink | ioBackup, false);
    ASSERT_EQ(r.code, kInsertWritten) << r.error.toStdString();
    EXPECT_EQ(test::ReadAll(doc), QByteArray("<html><head>\n<title>caf\xE9</title>\n"
                                             "<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\">\n"
                                             "</head></html>\n"));
    // The first backup holds the page exactly as it was before the link went in.
    EXPECT_EQ(test::ReadAll(doc + QStringLiteral(".bak")), original);
    EXPECT_TRUE(IsStyleSheetLinked(sheet, doc));

    // A second run never overwrites the first backup.
    const QByteArray linked = test::ReadAll(doc);
    const QString other = Write(QStringLiteral("t.css"), "p{}");
    r = InsertStyleSheetReference(other, doc, ioLink | ioBackup, false);
    ASSERT_EQ(r.code, kInsertWritten);
    // Since .bak already exists, the second backup gets a numbered name, and both backups keep
    // their own contents.
    EXPECT_EQ(r.backupFile, doc + QStringLiteral(".1.bak"));
    EXPECT_EQ(test::ReadAll(doc + QStringLiteral(".bak")), original);
    EXPECT_EQ(test::ReadAll(doc + QStringLiteral(".1.bak")), linked);

    ASSERT_TRUE(RemoveStyleSheetLink(sheet, doc));
    EXPECT_FALSE(IsStyleSheetLinked(sheet, doc));
    EXPECT_TRUE(IsStyleSheetLinked(other, doc));
    // Once the link is gone, removing it again reports false.
    EXPECT_FALSE(RemoveStyleSheetLink(sheet, doc)); // nothing left to remove
}

// Regression test: a backup that failed did not stop the write.
TEST_F(CssLinkFiles, FailedBackupStopsTheWrite)
{
    const QString sheet = Write(QStringLiteral("s.css"), "p{}");
    // The 4096 padding spaces make the page, and so its backup, larger than the 1 KiB limit set
    // below.
    const QByteArray original = "<head></head>" + QByteArray(4096, ' ');
    const QString doc = Write(QStringLiteral("p.htm"), original);
    // Files may not grow past 1 KiB in this process (this test runs alone in
    // it): the backup of a 4 KiB page cannot be written, as on a full disk.
    struct rlimit saved
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would end the process when a write passes the limit; ignoring it turns that into a
    // failed write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TqsInsertResult r = InsertStyleSheetReference(sheet, doc, ioLink | ioBackup, false);
    // The limit and the handler are restored before any checks, so later writes in this process
    // are not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r.code, kInsertFailed);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("The backup ") + doc + QStringLiteral(".bak")))
        << r.error.toStdString();
    // The page is untouched, and no partial backup is left behind.
    EXPECT_EQ(test::ReadAll(doc), original);
    EXPECT_FALSE(QFileInfo::exists(doc + QStringLiteral(".bak")));
    // Without the backup the same page is linked: only the backup failed.
    EXPECT_EQ(InsertStyleSheetReference(sheet, doc, ioLink, false).code, kInsertWritten);
}

} // namespace
