// The prepared preview document: the text steps, and where the file goes.
// A file the program did not make is never written over or deleted.
#include "preview/PreviewDocument.h"
#include "common/TestSupport.h"
#include "preview/u_DocType.h"
#include "preview/u_Mappings.h"
#include "base/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// One RewriteUrls case: test name, sheet text in, and expected text out.
struct UrlCase
{
    const char *name;
    const char *sheet;
    const char *expected;
};

// The sheet lives in /site/css.
const UrlCase kUrlCases[] = {
    {"ParentFolder", "a { background: url(../img/a.gif) }", "a { background: url(file:///site/img/a.gif) }"},
    {"QuotesKept", "a { background: url(\"my img/a b.gif\") }",
     "a { background: url(\"file:///site/css/my%20img/a%20b.gif\") }"},
    {"SingleQuotesKept", "a{b:url( 'x.png' )}", "a{b:url('file:///site/css/x.png')}"},
    {"RootRelativeStays", "a { b: url(/img/a.gif) }", "a { b: url(/img/a.gif) }"},
    {"SchemeStays", "a { b: url(data:image/png;base64,AAAA) }", "a { b: url(data:image/png;base64,AAAA) }"},
    {"DriveStays", "a { b: url(C:\\a.gif) }", "a { b: url(C:\\a.gif) }"},
    {"FragmentStays", "a { filter: url(#blur) }", "a { filter: url(#blur) }"},
    {"EmptyStays", "a { b: url() }", "a { b: url() }"},
    {"LastCharacter", "a { b: URL(x.gif)", "a { b: URL(file:///site/css/x.gif)"},
    {"QueryAndFragmentKept", "@font-face { src: url(f.eot?#iefix) }",
     "@font-face { src: url(file:///site/css/f.eot?#iefix) }"},
    {"NoClosingParenthesis", "a { b: url(x.gif", "a { b: url(x.gif"},
};

// Each case runs as its own test.
class RewriteUrlsTest : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(RewriteUrlsTest, AgainstSheetFolder)
{
    EXPECT_EQ(RewriteUrls(QString::fromUtf8(GetParam().sheet), QStringLiteral("/site/css")),
              QString::fromUtf8(GetParam().expected));
}

// The name generator uses each case's name, so a failure reports as
// Cases/RewriteUrlsTest.AgainstSheetFolder/ParentFolder and the like.
INSTANTIATE_TEST_SUITE_P(Cases, RewriteUrlsTest, ::testing::ValuesIn(kUrlCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The block goes right after the head tag, matched in any case, otherwise after the html tag,
// otherwise at the very start; an empty sheet leaves the text unchanged.
TEST(PreviewDocumentText, StyleBlockPlacement)
{
    // The sheet sits inside an HTML comment within the style element, with CRLF line breaks.
    const QString block =
        QStringLiteral("\r\n<style type=\"text/css\">\r\n<!--\r\np{}\r\n-->\r\n</style>\r\n");
    EXPECT_EQ(InjectStyleBlock(QStringLiteral("<html><HEAD></HEAD><body></body>"), QStringLiteral("p{}")),
              QStringLiteral("<html><HEAD>") + block + QStringLiteral("</HEAD><body></body>"));
    EXPECT_EQ(InjectStyleBlock(QStringLiteral("<html><body>x"), QStringLiteral("p{}")),
              QStringLiteral("<html>") + block + QStringLiteral("<body>x"));
    EXPECT_EQ(InjectStyleBlock(QStringLiteral("plain"), QStringLiteral("p{}")),
              block + QStringLiteral("plain"));
    EXPECT_EQ(InjectStyleBlock(QStringLiteral("<head></head>"), QString()), QStringLiteral("<head></head>"));
    // The sheet cannot end the block early.
    const QString hostile =
        InjectStyleBlock(QStringLiteral("<head></head>"), QStringLiteral("</style><script>"));
    // Only the block's own closing tag may remain, so the sheet's "</style" cannot reach the
    // output as written.
    EXPECT_EQ(hostile.count(QStringLiteral("</style")), 1);
}

TEST(PreviewDocumentText, OnlyStyleSheetLinksRemoved)
{
    const QString html =
        QStringLiteral("<head><LINK REL=\"StyleSheet\" href=\"a.css\"><link rel=icon href=i.png>"
                       "<link href='b.css' rel='stylesheet' /></head>");
    // Only links whose rel is stylesheet, in any case and with any quoting, are removed; the icon
    // link stays.
    EXPECT_EQ(RemoveStyleSheetLinks(html), QStringLiteral("<head><link rel=icon href=i.png></head>"));
    // XML style sheet instructions are removed, while the XML declaration stays.
    EXPECT_EQ(RemoveXmlStyleSheetInstructions(
                  QStringLiteral("<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.css\"?><r/>")),
              QStringLiteral("<?xml version=\"1.0\"?><r/>"));
}

TEST(PreviewDocumentText, BaseHrefOnceAfterHead)
{
    // Inserted right after the head tag as a file URL with a trailing slash and spaces as %20.
    EXPECT_EQ(
        InsertBaseHref(QStringLiteral("<html><head><title>t</title></head>"), QStringLiteral("/site/a b")),
        QStringLiteral("<html><head>\r\n\t<base href=\"file:///site/a%20b/\"><title>t</title></head>"));
    const QString based = QStringLiteral("<head><BASE HREF=\"http://x/\"></head>");
    // A document that already has a base tag, in any case, comes back unchanged.
    EXPECT_EQ(InsertBaseHref(based, QStringLiteral("/site")), based);
    // Without a head tag the base tag goes at the very start.
    EXPECT_TRUE(InsertBaseHref(QStringLiteral("<p>x"), QStringLiteral("/s"))
                    .startsWith(QStringLiteral("\r\n\t<base")));
}

TEST(PreviewDocumentText, XmlStyleSheetInstruction)
{
    // The instruction follows the XML declaration after CRLF and carries the title skpreview.
    EXPECT_EQ(InsertXmlStyleSheetInstruction(QStringLiteral("<?xml version=\"1.0\"?><r/>"),
                                             QStringLiteral("s.css")),
              QStringLiteral("<?xml version=\"1.0\"?>\r\n<?xml-stylesheet href=\"s.css\" title=\"skpreview\" "
                             "type=\"text/css\"?><r/>"));
    // Without an XML declaration nothing is inserted.
    EXPECT_EQ(InsertXmlStyleSheetInstruction(QStringLiteral("<r/>"), QStringLiteral("s.css")),
              QStringLiteral("<r/>"));
}

TEST(PreviewDocumentText, DocTypeReplacement)
{
    // A text without a doctype gets the given one prepended.
    EXPECT_EQ(ReplaceDocType(QStringLiteral("<!DOCTYPE X>"), QStringLiteral("<html>")),
              QStringLiteral("<!DOCTYPE X><html>"));
    // An empty doctype removes the existing declaration, in any case, and leaves the rest,
    // including the newline.
    EXPECT_EQ(ReplaceDocType(QString(), QStringLiteral("<!doctype html>\n<html>")),
              QStringLiteral("\n<html>"));
    // The old declaration is removed from where it stands, and the new one goes at the very start.
    EXPECT_EQ(ReplaceDocType(QStringLiteral("<!DOCTYPE Y>"), QStringLiteral("a<!DOCTYPE html>b")),
              QStringLiteral("<!DOCTYPE Y>ab"));
}

TEST(PreviewDocumentText, HtmlDocumentGetsSheetAndDoctype)
{
    TqsPreviewRequest request;
    request.SheetText = QStringLiteral("p { background: url(bg.png) }");
    request.SheetFile = QStringLiteral("/site/css/main.css");
    request.PreviewFile = QStringLiteral("/site/index.html");
    request.PreviewText.text = QStringLiteral(
        "<!DOCTYPE html><html><head><link rel=stylesheet href=css/main.css></head><body></body></html>");
    request.RemoveLinks = true;
    request.Dtd = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">");
    // The doctype comes first, then the style block right after the head tag; the link is removed
    // because RemoveLinks is set.
    const QString text = PreparePreviewText(request);
    EXPECT_TRUE(text.startsWith(request.Dtd + QStringLiteral("<html><head>\r\n<style")));
    // The sheet's url is resolved against the folder of SheetFile, /site/css.
    EXPECT_TRUE(text.contains(QStringLiteral("url(file:///site/css/bg.png)")));
    EXPECT_FALSE(text.contains(QStringLiteral("<link")));
    request.ApplyStyleSheet = false;
    // With ApplyStyleSheet off, no style block is added.
    EXPECT_FALSE(PreparePreviewText(request).contains(QStringLiteral("<style")));
}

// The site folder holds an HTML page, an XML page and user files named like preview files, so the
// tests can prove none of those files is overwritten or deleted.
class PreviewFilesOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_site = m_dir.path() + QStringLiteral("/site");
        ASSERT_TRUE(QDir().mkpath(m_site));
        ASSERT_TRUE(test::WriteAll(m_site + QStringLiteral("/index.html"),
                                   "<html><head><title>t</title></head><body><p>x</p></body></html>"));
        ASSERT_TRUE(test::WriteAll(m_site + QStringLiteral("/feed.xml"), "<?xml version=\"1.0\"?><feed/>"));
        // Files of the user that carry the names the preview would like.
        for (const char *name : {"/_sktmp2.html", "/_sktmp2.xml", "/_sktmp2.css", "/_sktmp2.htm"})
            ASSERT_TRUE(test::WriteAll(m_site + QString::fromLatin1(name), "precious"));
    }

    // The sheet is fixed, and PreviewText is read from the file on disk.
    TqsPreviewRequest Request(const QString &file) const
    {
        TqsPreviewRequest request;
        request.SheetText = QStringLiteral("p { color: red }");
        request.SheetFile = m_site + QStringLiteral("/main.css");
        request.PreviewFile = file;
        request.PreviewText.text = QString::fromUtf8(test::ReadAll(file));
        return request;
    }

    // Byte-for-byte check that each user file still says "precious".
    void ExpectUserFilesUntouched() const
    {
        for (const char *name : {"/_sktmp2.html", "/_sktmp2.xml", "/_sktmp2.css", "/_sktmp2.htm"})
            EXPECT_EQ(test::ReadAll(m_site + QString::fromLatin1(name)), QByteArray("precious")) << name;
    }

    QTemporaryDir m_dir;
    QString m_site;
};

TEST_F(PreviewFilesOnDisk, UserFilesSurvivePreviewAndExit)
{
    TqsTempFiles temp;
    // The HTML preview is written outside the site folder, and its base href points back at the
    // site.
    const TqsBuiltPreview html = BuildPreviewDocument(Request(m_site + QStringLiteral("/index.html")), temp);
    ASSERT_FALSE(html.Target.isEmpty()) << html.Error.toStdString();
    EXPECT_NE(QFileInfo(html.Target).absolutePath(), m_site);
    EXPECT_TRUE(test::ReadAll(html.Target).contains("p { color: red }"));
    EXPECT_TRUE(html.Text.contains(QStringLiteral("<base href=\"file://")));

    // An XML preview must sit beside its file, under a new name beginning "_sktmp2-", never the
    // user's "_sktmp2.xml".
    const TqsBuiltPreview xml = BuildPreviewDocument(Request(m_site + QStringLiteral("/feed.xml")), temp);
    ASSERT_FALSE(xml.Target.isEmpty()) << xml.Error.toStdString();
    // XML needs its folder for the style sheet instruction: a name of its own there.
    EXPECT_EQ(QFileInfo(xml.Target).absolutePath(), m_site);
    EXPECT_NE(QFileInfo(xml.Target).fileName(), QStringLiteral("_sktmp2.xml"));
    EXPECT_TRUE(xml.Text.contains(QStringLiteral("<?xml-stylesheet href=\"_sktmp2-")));

    // With no file name the preview goes into the private temporary folder.
    TqsPreviewRequest sample = Request(QString());
    const TqsBuiltPreview page = BuildPreviewDocument(sample, temp);
    ASSERT_FALSE(page.Target.isEmpty());
    EXPECT_TRUE(page.Target.startsWith(temp.PrivateFolder()));

    // A second preview reuses the file of the first.
    EXPECT_EQ(BuildPreviewDocument(Request(m_site + QStringLiteral("/feed.xml")), temp).Target, xml.Target);
    ExpectUserFilesUntouched();

    // Taken before deleting, because the folder goes away with the files.
    const QString privateFolder = temp.PrivateFolder();
    temp.DeleteTempFiles();
    ExpectUserFilesUntouched();
    EXPECT_FALSE(QFileInfo::exists(xml.Target));
    EXPECT_FALSE(QFileInfo::exists(html.Target));
    EXPECT_FALSE(QFileInfo::exists(privateFolder));
    EXPECT_TRUE(temp.Files().isEmpty());
    const QStringList left = QDir(m_site).entryList(QDir::Files);
    // Six files: index.html, feed.xml and the four user files, so no preview file is left in the
    // site.
    EXPECT_EQ(left.size(), 6) << left.join(u' ').toStdString();
}

TEST_F(PreviewFilesOnDisk, HtmlTempFileSettingCannotLeaveItsFolder)
{
    TqsTempFiles temp;
    TqsPreviewRequest request = Request(m_site + QStringLiteral("/feed.xml"));
    // A setting that points upward still yields a file in the XML's own folder.
    request.HtmlTempFile = QStringLiteral("../../escape");
    const TqsBuiltPreview xml = BuildPreviewDocument(request, temp);
    ASSERT_FALSE(xml.Target.isEmpty());
    EXPECT_EQ(QFileInfo(xml.Target).absolutePath(), m_site);
    // Removes the preview file this test registered.
    temp.DeleteTempFiles();
}

TEST_F(PreviewFilesOnDisk, UnwritableFolderFailsWithReason)
{
    TqsTempFiles temp;
    const QString locked = m_dir.path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(test::WriteAll(locked + QStringLiteral("/a.xml"), "<?xml version=\"1.0\"?><a/>"));
    // Taking away write permission means the XML preview, which must live in this folder, cannot
    // be written.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts ignore folder permissions; if the folder is still writable, or the probe file
    // opens, the test is skipped.
    if (QFileInfo(locked).isWritable() || QFile(locked + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    const TqsBuiltPreview built = BuildPreviewDocument(Request(locked + QStringLiteral("/a.xml")), temp);
    EXPECT_TRUE(built.Target.isEmpty());
    EXPECT_FALSE(built.Error.isEmpty());
    // Restores write permission so the temporary folder can be removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(TempFiles, UniqueNamesAreNewFilesAndOnlyOursAreDeleted)
{
    QTemporaryDir dir;
    TqsTempFiles temp;
    // The extension is given without a dot here and with one for b; a's name must still end in
    // ".htm".
    const QString a = temp.CreateUniqueFile(dir.path(), QStringLiteral("sk~"), QStringLiteral("htm"), true);
    const QString b = temp.CreateUniqueFile(dir.path(), QStringLiteral("sk~"), QStringLiteral(".htm"), false);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("sk~")));
    EXPECT_TRUE(a.endsWith(QStringLiteral(".htm")));
    // Only files registered through AddTempFile are deleted later.
    temp.AddTempFile(a);
    EXPECT_EQ(temp.Files().size(), 1);
    temp.DeleteTempFiles();
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b)); // not registered: not ours to delete
}

} // namespace
} // namespace skelmar
