// Paths and addresses of HTML references: resolving, relative paths, file:
// addresses and "%" escapes, on POSIX paths.
#include "common/TestSupport.h"
#include "sites/u_HTMLProcs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// One table row: a base, a second input and the expected result. The FileUrlToPath and DecodeUrl
// tables use only base and expected, and leave reference as an empty string that no call reads.
struct LinkCase
{
    const char *base;
    const char *reference;
    const char *expected;
};

TEST(HtmlProcs, ResolveLinkTable)
{
    const LinkCase cases[] = {
        {"/x/y/", "../a.css", "/x/a.css"},
        {"/x/y/page.htm", "a.css", "/x/y/a.css"},
        {"/x/y/", "css/a.css", "/x/y/css/a.css"},
        {"/x/y/", "/css/a.css", "/css/a.css"},
        {"/x/y/", "./a.css", "/x/y/a.css"},
        {"/x/y/", "../../../../a.css", "/a.css"}, // never above the root
        {"/x/y/", "sub/../a.css", "/x/y/a.css"},  // ".." in the middle leaves one folder
        {"/x/y/", "a..b.css", "/x/y/a..b.css"},   // ".." inside a name is no step
        {"/x/y/", "css\\a.css", "/x/y/css/a.css"},
        {"/x/y/", "http://h/a.css", "http://h/a.css"},
        {"/x/y/", "#top", "/x/y/#top"},
        {"/x/y/", "", "/x/y/"},
        {"", "a.css", "a.css"},
        {"http://h/site/docs/", "../a.css", "http://h/site/a.css"},
        {"http://h/site/", "../../../a.css", "http://h/a.css"},
        {"http://h/site/", "/css/a.css", "http://h/css/a.css"},
        {"https://h/site/", "//cdn/a.css", "https://cdn/a.css"},
        {"http://h/site/", "a.css?v=1", "http://h/site/a.css?v=1"},
    };
    // SCOPED_TRACE adds the row's inputs to any failure; without it, a failure in the loop would
    // not say which row it came from.
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.reference);
        EXPECT_EQ(ResolveLink(QString::fromUtf8(c.base), QString::fromUtf8(c.reference)),
                  QString::fromUtf8(c.expected));
    }
}

// The arguments are the href, the document that holds it, and the site's base folder. A
// root-relative href is joined to the base folder, not to the file-system root, so '/css/a.css'
// with base '/site/' gives '/site/css/a.css' whatever the document's own folder is.
TEST(HtmlProcs, ResolveReferenceUsesBaseFolderForRootRelative)
{
    EXPECT_EQ(ResolveReference(QStringLiteral("/css/a.css"), QStringLiteral("/site/sub/p.htm"),
                               QStringLiteral("/site/")),
              QStringLiteral("/site/css/a.css"));
    // The base folder is as high as ".." goes, like a server's root.
    EXPECT_EQ(
        ResolveReference(QStringLiteral("/../a.css"), QStringLiteral("/site/p.htm"), QStringLiteral("/site")),
        QStringLiteral("/site/a.css"));
    // A relative href still starts from the document's folder, '/site/sub/', not from the base
    // folder.
    EXPECT_EQ(ResolveReference(QStringLiteral("a.css"), QStringLiteral("/site/sub/p.htm"),
                               QStringLiteral("/site/")),
              QStringLiteral("/site/sub/a.css"));
    EXPECT_EQ(ResolveReference(QStringLiteral("/css/a.css"), QStringLiteral("/site/p.htm"),
                               QStringLiteral("http://h/root/")),
              QStringLiteral("http://h/css/a.css"));
    // A file: href becomes a local path with its escapes decoded; the page and the base folder
    // play no part.
    EXPECT_EQ(ResolveReference(QStringLiteral("file:///srv/a%20b.css"), QStringLiteral("/site/p.htm"),
                               QStringLiteral("/site/")),
              QStringLiteral("/srv/a b.css"));
    // Escapes of a local reference name the file; query and fragment do not.
    EXPECT_EQ(ResolveReference(QStringLiteral("my%20sheet.css?v=2"), QStringLiteral("/site/p.htm"),
                               QStringLiteral("/site/")),
              QStringLiteral("/site/my sheet.css"));
    // Hrefs keep their case.
    EXPECT_EQ(ResolveReference(QStringLiteral("CSS/Main.css"), QStringLiteral("/nowhere/p.htm"),
                               QStringLiteral("/nowhere/")),
              QStringLiteral("/nowhere/CSS/Main.css"));
}

// Lookup ignores case on disk. When exactly one file matches the href without regard to case, the
// result takes that file's spelling. An exact match, or a missing file, keeps the href as written,
// joined to the page's folder.
TEST(HtmlProcs, ResolveReferenceFindsOnDiskSpelling)
{
    // QTemporaryDir deletes the folder and everything written into it when the test ends.
    QTemporaryDir dir;
    // The trailing '/' lets root serve both as the base folder and as the prefix of the expected
    // paths.
    const QString root = dir.path() + u'/';
    // 'Styles' does not exist yet, so this write succeeding shows that WriteAll creates parent
    // folders.
    ASSERT_TRUE(test::WriteAll(root + QStringLiteral("Styles/Main.css"), "p{}"));
    ASSERT_TRUE(test::WriteAll(root + QStringLiteral("two/a.css"), "p{}"));
    // 'two/a.css' and 'two/A.css' can exist side by side only on a case-sensitive file system,
    // which these tests rely on.
    ASSERT_TRUE(test::WriteAll(root + QStringLiteral("two/A.css"), "p{}"));
    const QString page = root + QStringLiteral("index.htm");
    EXPECT_EQ(ResolveReference(QStringLiteral("styles/main.CSS"), page, root),
              root + QStringLiteral("Styles/Main.css"));
    // Two files match without regard to case: no guess, the href as written.
    EXPECT_EQ(ResolveReference(QStringLiteral("two/a.CSS"), page, root), root + QStringLiteral("two/a.CSS"));
    // An exact spelling is returned as it is, even though another file differs from it only by
    // case.
    EXPECT_EQ(ResolveReference(QStringLiteral("two/A.css"), page, root), root + QStringLiteral("two/A.css"));
    // Nothing on disk matches, so the href's own spelling is joined to the page's folder, which
    // here is root.
    EXPECT_EQ(ResolveReference(QStringLiteral("gone/x.css"), page, root),
              root + QStringLiteral("gone/x.css"));
}

// Each row gives the path from the first folder to the second. Whole folder names are compared,
// and case counts: from '/site/a/b/' to '/site/c/' the common part is '/site/', so the path climbs
// two levels and gives '../../c/'. A folder result ends in '/', and a base with no trailing slash
// is still read as a folder. An empty base, or a target with another scheme or host, returns the
// target unchanged.
TEST(HtmlProcs, MakeRelativePathTable)
{
    const LinkCase cases[] = {
        {"/site/", "/site/", ""},
        {"/site/sub/", "/site/", "../"},
        {"/site/", "/site/css/", "css/"},
        {"/site/a/b/", "/site/c/", "../../c/"},
        {"/site/ab/", "/site/a/", "../a/"}, // a common text prefix is not a common folder
        {"/site", "/site/css", "css/"},
        {"/", "/css/", "css/"},
        {"/site/", "/Site/", "../Site/"}, // folders differ by case on this file system
        {"", "/site/css/", "/site/css/"},
        {"/site/", "http://h/css/", "http://h/css/"},
        {"http://h/a/", "http://h/b/", "../b/"},
        {"http://h/a/", "http://g/b/", "http://g/b/"},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(std::string(c.base) + " -> " + c.reference);
        EXPECT_EQ(MakeRelativePath(QString::fromUtf8(c.base), QString::fromUtf8(c.reference)),
                  QString::fromUtf8(c.expected));
    }
}

// Three spellings of a file address give the same absolute path: three slashes, 'localhost' as the
// host, and a single slash. In each, the leading '/' is kept. '%20' is decoded, but '+' stays a
// plus here, unlike in DecodeUrl. An http address passes through unchanged.
TEST(HtmlProcs, FileUrlToPathKeepsTheRoot)
{
    const LinkCase cases[] = {
        {"file:///home/me/a.css", "", "/home/me/a.css"},
        {"file://localhost/home/me/a.css", "", "/home/me/a.css"},
        {"file:/home/me/a.css", "", "/home/me/a.css"},
        {"file:///home/me/a%20b.css", "", "/home/me/a b.css"},
        {"file:///home/me/a+b.css", "", "/home/me/a+b.css"},
        {"http://h/a.css", "", "http://h/a.css"},
    };
    // The row's base is written into the failure message, in place of SCOPED_TRACE.
    for (const LinkCase &c : cases)
        EXPECT_EQ(FileUrlToPath(QString::fromUtf8(c.base)), QString::fromUtf8(c.expected)) << c.base;
}

// '+' becomes a space and each valid '%XX' is decoded in a single pass, so '%2541' gives '%41' and
// is not decoded a second time.
TEST(HtmlProcs, DecodeUrlDecodesOnce)
{
    const LinkCase cases[] = {
        {"%2541", "", "%41"}, // a decoded "%" starts no new escape
        {"a+b%20c", "", "a b c"},
        {"100%", "", "100%"},                       // an unfinished escape stays
        {"%zz%4", "", "%zz%4"},                     // so does one that is not hexadecimal
        {"%00x", "", "%00x"},                       // and NUL, which no name may hold
        {"%C3%A9t%C3%A9", "", "\xC3\xA9t\xC3\xA9"}, // UTF-8 bytes make one character
        {"%E9", "", "\xC3\xA9"},                    // not UTF-8: Windows-1252
    };
    for (const LinkCase &c : cases)
        EXPECT_EQ(DecodeUrl(QString::fromUtf8(c.base)), QString::fromUtf8(c.expected)) << c.base;
    // DecodePathEscapes decodes '%XX' only, so the '+' stays. This suits path parts, where a plus
    // is a literal character.
    EXPECT_EQ(DecodePathEscapes(QStringLiteral("a+b%20c")), QStringLiteral("a+b c"));
}

// Form-style encoding: a space becomes '+' and '&' becomes '%26'. Non-ASCII text is written as its
// UTF-8 bytes, and each line break, whether CR LF or a lone CR, becomes a single '%0A'. Input made
// only of spaces encodes to an empty string.
TEST(HtmlProcs, EncodeUrlUsesUtf8)
{
    EXPECT_EQ(EncodeUrl(QStringLiteral("a b&c")), QStringLiteral("a+b%26c"));
    EXPECT_EQ(EncodeUrl(QString::fromUtf8("\xC3\xA9")), QStringLiteral("%C3%A9"));
    EXPECT_EQ(EncodeUrl(QStringLiteral("a\r\nb\rc")), QStringLiteral("a%0Ab%0Ac"));
    EXPECT_EQ(EncodeUrl(QStringLiteral("   ")), QString());
    // A round trip through EncodeUrl and then DecodeUrl returns the text unchanged, including '/',
    // a literal '%' and a three-byte UTF-8 sequence.
    EXPECT_EQ(DecodeUrl(EncodeUrl(QString::fromUtf8("x y/\xE2\x82\xAC%"))),
              QString::fromUtf8("x y/\xE2\x82\xAC%"));
}

// EncodeHrefPath writes a space as '%20' and '#' as '%23', so the '#' is not read as the start of
// a fragment. It writes non-ASCII characters as UTF-8 escapes and leaves '/' and '..' alone.
// DecodeHtmlEntities decodes named, decimal and hex references, and leaves an unknown one such as
// '&bogus;' as written.
TEST(HtmlProcs, HrefEscaping)
{
    EXPECT_EQ(EncodeHrefPath(QStringLiteral("../my sheet#1.css")), QStringLiteral("../my%20sheet%231.css"));
    EXPECT_EQ(EncodeHrefPath(QString::fromUtf8("caf\xC3\xA9.css")), QStringLiteral("caf%C3%A9.css"));
    EXPECT_EQ(EscapeAttribute(QStringLiteral("a&b\"<c>")), QStringLiteral("a&amp;b&quot;&lt;c&gt;"));
    EXPECT_EQ(DecodeHtmlEntities(QStringLiteral("a&amp;b&quot;&#65;&#x42;&bogus;")),
              QStringLiteral("a&b\"AB&bogus;"));
}

} // namespace
