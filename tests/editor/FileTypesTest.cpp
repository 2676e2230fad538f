// Which files are style sheets or HTML, the dialog filters, and the style
// sheet made from an HTML document.
#include "editor/FileTypes.h"
#include "common/TestSupport.h"
#include "editor/NewFromHtml.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(FileTypes, ExtensionRulesAndFilters)
{
    TqsFileTypeSettings types;
    struct Row
    {
        const char *name;
        bool css;
        bool html;
    };
    const Row rows[] = {
        {"/a/b.css", true, false},  {"/a/B.CSS", true, false}, {"/a.css/b", false, false},
        {"x.html", false, true},    {"x.PHP3", false, true},   {"x.cssx", false, false},
        {"x.tar.css", true, false}, {"noext", false, false},   {"x.", false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsStyleSheetFile(QString::fromLatin1(row.name), types), row.css);
        EXPECT_EQ(IsHtmlFile(QString::fromLatin1(row.name), types), row.html);
    }
    types.NoExtIsHTML = true;
    EXPECT_TRUE(IsHtmlFile(QStringLiteral("noext"), types));
    EXPECT_TRUE(ExtensionInList(QStringLiteral(".xml"), QStringLiteral("xml")));
    EXPECT_EQ(DialogFilter(QStringLiteral("CSS Documents|"), types.CssExtensions),
              QStringLiteral("CSS Documents|*.css|"));
    EXPECT_EQ(DialogFilter(QStringLiteral("Image Files|"), types.ImgExtensions),
              QStringLiteral("Image Files|*.gif;*.jpg;*.jpeg;*.png;*.bmp|"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("CSS Documents|*.css|All Files (*.*)|*.*|")),
              QStringLiteral("CSS Documents (*.css);;All Files (*.*) (*.*)"));
}

TEST(NewFromHtml, StyleElementAndBody)
{
    const QString sheet = StyleSheetFromHtml(
        QStringLiteral("<html><head><style>p { x: y }</style></head><body>t</body></html>"),
        QStringLiteral("/d/a.html"));
    EXPECT_EQ(sheet, QStringLiteral("/*\r\nThis style sheet was created from /d/a.html\r\n*/\r\n\r\n"
                                    "p { x: y }\r\n\r\nBODY {  }\r\n\r\n"));
}

TEST(NewFromHtml, ElementsClassesAndIds)
{
    const QString sheet = StyleSheetFromHtml(
        QStringLiteral("<BODY><p class=\"intro big\"><a href=x id='top'>t</a><table><td>1</td></table>"
                       "<script>x</script><em class=k>e</em></p></body>"),
        QStringLiteral("a.htm"));
    const QString expected = QStringLiteral(
        "BODY, P {  }\r\n\r\nTABLE, TD {  }\r\n\r\nA {  }\r\n\r\nA:LINK {  }\r\n\r\nA:VISITED {  }\r\n\r\n"
        "/* note that A:HOVER isn't supported by all browsers */\r\nA:HOVER {  }\r\n\r\nEM {  }\r\n\r\n"
        "\r\n/* classes */\r\n.intro big {  }\r\n\r\n.k {  }\r\n\r\n\r\n/* unique IDs */\r\n#top {  "
        "}\r\n\r\n");
    EXPECT_TRUE(sheet.endsWith(expected)) << sheet.toStdString();
    EXPECT_TRUE(StyleSheetFromHtml(QStringLiteral("only text"), QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(StyleSheetFromHtml(QStringLiteral("<style>a{}</style><script></script>"), QStringLiteral("a"))
                    .isEmpty());
}

} // namespace
