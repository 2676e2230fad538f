// Ctrl+hover link targets: url() values and @import statements resolved
// against the document's folder, with the platform's separators.
#include "editor/StyleMemoLinks.h"
#include "common/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

struct LinkCase
{
    const char *token;
    const char *folder;
    const char *expected;
};

TEST(StyleMemoLinks, UrlValues)
{
    const LinkCase cases[] = {
        {"url(img/a.png)", "/home/u/site/css", "/home/u/site/css/img/a.png"},
        {"URL( \"../img/a.png\" )", "/home/u/site/css", "/home/u/site/img/a.png"},
        {"url('../../../../a.png')", "/home/u", "/a.png"},
        {"url(/img/a.png)", "/home/u/site/css", "/img/a.png"},
        {"url(..\\img\\a.png)", "/home/u/site/css", "/home/u/site/img/a.png"},
        {"url(http://example.org/a.png)", "/home/u", "http://example.org/a.png"},
        {"url(img/a.png)", "http://example.org/css/", "http://example.org/css/img/a.png"},
        {"url(../img/a.png)", "http://example.org/css", "http://example.org/img/a.png"},
        {"url(/img/a.png)", "https://example.org/css/x", "https://example.org/img/a.png"},
        {"url(../../../a.png)", "http://example.org/css", "http://example.org/a.png"},
        {"url(img/a.png)", "", "img/a.png"},
        {"url()", "/home/u", ""},
        {"no link", "/home/u", ""},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(ResolveUrlLink(QString::fromUtf8(c.token), QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(StyleMemoLinks, ImportStatements)
{
    const LinkCase cases[] = {
        {"@import url(\"print.css\");", "/home/u/css", "/home/u/css/print.css"},
        {"@IMPORT 'base/../main.css' screen;", "/home/u/css", "/home/u/css/base/../main.css screen"},
        {"@import \"../x.css\";", "/home/u/css", "/home/u/x.css"},
        {"@import ;", "/home/u/css", ""},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(ResolveImportLink(QString::fromUtf8(c.token), QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.expected));
    }
    // An untitled document resolves against the current folder.
    EXPECT_EQ(ResolveImportLink(QStringLiteral("@import \"a.css\";"), QString()),
              QDir::currentPath() + QStringLiteral("/a.css"));
}

TEST(StyleMemoLinks, ImportLinkRangeShowsTheAddressOnly)
{
    const QString token = QStringLiteral("@import url(\"print.css\");");
    int start = 0;
    int end = 0;
    ImportLinkRange(token, start, end);
    EXPECT_EQ(token.mid(start, end - start), QStringLiteral("\"print.css"));
    const QString plain = QStringLiteral("@import 'a.css';");
    ImportLinkRange(plain, start, end);
    EXPECT_EQ(plain.mid(start, end - start), QStringLiteral("'a.css"));
}

} // namespace

namespace {

TEST(StyleMemoLinks, ClickOpensOnlyKnownKindsAtOnce)
{
    const TqsFileTypeSettings types;
    struct Case
    {
        const char *address;
        bool exists;
        TqsLinkAction action;
    };
    const Case cases[] = {
        {"/site/css/base.css", true, TqsLinkAction::OpenStyleSheet},
        {"/site/index.HTML", true, TqsLinkAction::OpenHtml},
        {"/site/img/a.png", true, TqsLinkAction::OpenImage},
        {"file:///site/img/a.png", true, TqsLinkAction::OpenImage},
        {"/site/img/a.png", false, TqsLinkAction::MissingFile},
        {"/usr/bin/xterm", true, TqsLinkAction::AskFirst},
        {"/home/u/.local/share/applications/evil.desktop", true, TqsLinkAction::AskFirst},
        {"/site/run.sh", true, TqsLinkAction::AskFirst},
        {"http://example.org/s.css", false, TqsLinkAction::OpenWebStyleSheet},
        {"https://example.org/s.css?v=2", false, TqsLinkAction::OpenWebStyleSheet},
        {"HTTPS://example.org/page", false, TqsLinkAction::OpenWebPage},
        {"ftp://example.org/a.css", false, TqsLinkAction::AskFirst},
        {"smb://host/share/a.png", false, TqsLinkAction::AskFirst},
        {"javascript:alert(1)", false, TqsLinkAction::None},
        {"img/a.png", false, TqsLinkAction::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ClassifyLink(QString::fromUtf8(c.address), types, c.exists), c.action);
    }
}

} // namespace
