// Addresses as Open from Web treats them.
#include "web/WebAddresses.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

TEST(WebAddresses, BaseAddressOfAPage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"http://host", "http://host/"},          {"http://host/", "http://host/"},
        {"http://host/dir/", "http://host/dir/"}, {"http://host/dir/page.htm", "http://host/dir/"},
        {"http://host/page.htm", "http://host/"},
    };
    for (const auto &[address, base] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(WebBaseAddress(QString::fromLatin1(address)), QString::fromLatin1(base));
    }
}

TEST(WebAddresses, TypedAddresses)
{
    const std::pair<const char *, const char *> cases[] = {
        {"server/s.css", "http://server/s.css"},
        {"  https://a/b.css ", "https://a/b.css"},
        {"http://www.", ""},
        {"HTTP://WWW.", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto &[typed, address] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(NormalizeTypedAddress(QString::fromLatin1(typed)), QString::fromLatin1(address));
    }
}

TEST(WebAddresses, KindByExtensionIgnoresTheQuery)
{
    const TqsFileTypeSettings types;
    // Only the path decides the kind; the query and fragment are ignored. "a.css?v=2" is a sheet,
    // while "a.htm?x=a.css" is not, because the path ends in .htm.
    EXPECT_TRUE(IsStyleSheetAddress(QStringLiteral("http://h/a.css?v=2"), types));
    EXPECT_FALSE(IsStyleSheetAddress(QStringLiteral("http://h/a.htm?x=a.css"), types));
    EXPECT_TRUE(IsHtmlAddress(QStringLiteral("http://h/dir/page.html#top"), types));
    EXPECT_EQ(AddressNamePart(QStringLiteral("http://h/dir/a.css")), QStringLiteral("a.css"));
}

TEST(WebAddresses, ARemoteSheetStartsWithItsAddress)
{
    EXPECT_EQ(RemoteSheetText(QStringLiteral("http://h/a.css"), QStringLiteral("p{}")),
              QStringLiteral("/*   http://h/a.css   */\r\n\r\np{}"));
    // An address cannot end the comment early.
    EXPECT_FALSE(
        RemoteSheetText(QStringLiteral("http://h/*/a.css"), QString()).contains(QLatin1String("*/a")));
}

TEST(WebAddresses, StyleSheetsOfAPageResolveAgainstItsBase)
{
    const QString page = QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"a.css\">"
                                        "<!-- <link rel=\"stylesheet\" href=\"hidden.css\"> -->"
                                        "<style>@import url(\"b.css\");</style></head></html>");
    const QStringList atRoot = RemoteStyleSheetsOfPage(page, QStringLiteral("http://host"));
    EXPECT_TRUE(atRoot.contains(QStringLiteral("http://host/a.css"))) << atRoot.join(u' ').toStdString();
    EXPECT_TRUE(atRoot.contains(QStringLiteral("http://host/b.css")));
    EXPECT_FALSE(atRoot.join(u' ').contains(QLatin1String("hidden.css")));
    const QStringList inDir = RemoteStyleSheetsOfPage(page, QStringLiteral("http://host/dir/page.htm"));
    EXPECT_TRUE(inDir.contains(QStringLiteral("http://host/dir/a.css"))) << inDir.join(u' ').toStdString();
}

TEST(WebAddresses, AReferenceOnlyInACommentIsNoLink)
{
    const QString page = QStringLiteral("<head><!-- <link rel=\"stylesheet\" href=\"a.css\"> --></head>");
    EXPECT_TRUE(RemoteStyleSheetsOfPage(page, QStringLiteral("http://host/")).isEmpty());
}

} // namespace
} // namespace skelmar
