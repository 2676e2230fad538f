// The text "Select URL" writes for a chosen file.

#include "boxes/UrlValue.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The cases expect a path relative to the document's folder when a document path is given, and a
// file URL built from the absolute path when it is empty. Spaces, parentheses and non-ASCII bytes
// are percent-encoded in both forms, and quote wraps the URL in double quotes inside url().
TEST(UrlValue, RelativeToTheDocumentElseAFileUrl)
{
    struct Case
    {
        const char *chosen;
        const char *document;
        bool quote;
        const char *expected;
    };
    const Case cases[] = {
        {"/site/img/a.png", "/site/css/main.css", false, "url(../img/a.png)"},
        {"/site/css/a.png", "/site/css/main.css", true, "url(\"a.png\")"},
        {"/site/my pics/a (1).png", "/site/main.css", false, "url(my%20pics/a%20%281%29.png)"},
        {"/site/img/a.png", "", false, "url(file:///site/img/a.png)"},
        {"/home/me/my pics/b.gif", "", true, "url(\"file:///home/me/my%20pics/b.gif\")"},
        {"/home/me/caf\xc3\xa9.png", "", false, "url(file:///home/me/caf%C3%A9.png)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(UrlValueText(QString::fromUtf8(c.chosen), QString::fromUtf8(c.document), c.quote),
                  QString::fromUtf8(c.expected));
    }
}

TEST(UrlValue, FilterListsTheExtensionSettings)
{
    // Each semicolon-separated extension setting becomes a list of *.ext patterns, and the
    // trailing semicolon adds no empty pattern. The fixed cursor and all-files entries follow, and
    // every label and pattern ends with a bar.
    EXPECT_EQ(
        SelectUrlFilter(QStringLiteral("gif;png;"), QStringLiteral("htm;html;")),
        QStringLiteral("Image Files|*.gif;*.png|HTML Documents|*.htm;*.html|Cursor Files|*.cur;*.ani|All "
                       "Files|*.*|"));
}

} // namespace
