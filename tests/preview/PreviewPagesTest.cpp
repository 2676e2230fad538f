// The sample page and the rule preview page as text: one sample per distinct
// selector, the element table, combinator lines, and that nothing the sheet
// holds can become markup of its own.
#include "preview/PreviewPages.h"
#include "common/TestSupport.h"
#include "model/u_CssSelectors.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Fixed image and anchor addresses, so the expected lines below can spell them out. Every img
// sample carries ImageUrl, and every anchor sample carries AnchorHref with target "_blank".
TqsSamplePageOptions Options()
{
    TqsSamplePageOptions o;
    o.ImageUrl = QStringLiteral("file:///data/IMG.svg");
    o.AnchorHref = QStringLiteral("https://example.org/");
    return o;
}

struct SampleCase
{
    const char *name;
    const char *sheet;
    // Expected output without the final CR LF; an empty string means the sheet gives no sample at
    // all.
    const char *lines; // the sample lines, joined by CR LF
};

// The cases show how the samples are chosen. An id gives a div labelled "ID". A bare class gives a
// div with no trailing <br>. A group gives one line per selector. Selectors that differ only in
// case give one sample, in the first spelling. A's pseudo-classes fold into the one anchor sample.
// Table parts, list items and form controls sit inside their containers. Combinators nest the
// elements and drop their spaces from the label, with ">" escaped. BODY, HTML, @font-face, @page,
// "*" and attribute selectors give nothing. Rules inside @media still count.
const SampleCase kSampleCases[] = {
    {"Id", "#nav { color: red }", "<div id=\"nav\">ID nav</div><br>"},
    {"ClassOnly", ".warning { color: red }", "<div class=\"warning\">Class warning</div>"},
    {"ElementClass", "p.note { color: red }", "<p class=\"note\">Element p.note</p><br>"},
    {"Image", "IMG { border: 0 }", "<img src=\"file:///data/IMG.svg\" alt=\"image\">Element IMG<br>"},
    {"ImageClass", "img.x { border: 0 }",
     "<img src=\"file:///data/IMG.svg\" alt=\"image\" class=\"x\">Element img.x<br>"},
    {"GroupGivesTwo", "h1, h2 { color: red }", "<h1>Element h1</h1><br>\r\n<h2>Element h2</h2><br>"},
    {"CaseDuplicate", "H1, h1 { color: red }", "<H1>Element H1</H1><br>"},
    {"AnchorPseudoClasses", "A {} A:link {} A:visited {} A:hover {}",
     "<a href=\"https://example.org/\" target=\"_blank\">Element A</a><br>"},
    {"AnchorClass", "a.x {}",
     "<a href=\"https://example.org/\" target=\"_blank\" class=\"x\">Element a.x</a><br>"},
    {"TableCell", "td.x {}", "<table><tr><td class=\"x\">Element td.x</td></tr></table><br>"},
    {"TableRow", "tr.x {}", "<table><tr class=\"x\"><td>Element tr.x</td></tr></table><br>"},
    {"ListItem", "li.x {}", "<ol><li class=\"x\">Element li.x</ol><br>"},
    {"Select", "select.x {}",
     "<form><select class=\"x\"><option>Element OPTIONElement select.x</option></select></form><br>"},
    {"Input", "input.x {}", "<form><input value=\"Element INPUT\" class=\"x\">Element input.x</form><br>"},
    {"InputNoLabel", "INPUT {}", "<form><INPUT value=\"Element INPUT\"></form><br>"},
    {"Contextual", "ul li {}", "<ul><li><ol><li>Contextual ul li</ol></ul><br>"},
    {"Child", "div > p.note {}", "<div><p class=\"note\">Child div&gt;p.note</p></div><br>"},
    {"Adjacent", "h1 + p {}", "<h1><p>Adjacent h1+p</p></h1><br>"},
    {"SkippedKinds", "BODY {} HTML {} @font-face { font-family: x } @page { margin: 0 } * {} a[href] {}", ""},
    {"MediaBlock", "@media print { p { color: red } }", "<p>Element p</p><br>"},
    {"NoTagName", "div#nav {}", "<span>Element div#nav</span><br>"},
};

class SamplePageTest : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(SamplePageTest, SampleLines)
{
    const SampleCase &c = GetParam();
    // BuildSampleLines ends each line with CR LF and returns nothing at all when no selector
    // qualifies. So the expected text gets its final CR LF only when it is non-empty, as in
    // SkippedKinds.
    QString expected = QString::fromUtf8(c.lines);
    if (!expected.isEmpty())
        expected += QStringLiteral("\r\n");
    EXPECT_EQ(BuildSampleLines(QString::fromUtf8(c.sheet), Options()), expected);
}

// Each case is named after its row's name field. gtest requires these names to be unique and to
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SamplePageTest, ::testing::ValuesIn(kSampleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A sheet holding only a comment and an @import, or an empty sheet, has no rule, so no page is
// built at all. Compare OnlySkippedSelectorsGiveAPageWithoutSamples, where rules exist and an
// empty frame still comes back.
TEST(SamplePage, NoRuleGivesNoPage)
{
    EXPECT_TRUE(
        BuildSamplePage(QStringLiteral("/* nothing */ @import url(a.css);"), QString(), Options()).isEmpty());
    EXPECT_TRUE(BuildSamplePage(QString(), QString(), Options()).isEmpty());
}

// The DTD comes first, then CR LF. The sheet's folder becomes a file address with its space
// written as %20 and a trailing "/". The base element then resolves the page's relative addresses
// against that folder. The sheet text sits inside an HTML comment within the style element, with
// each part ending in CR LF.
TEST(SamplePage, PageFrameWithDoctypeAndBase)
{
    TqsSamplePageOptions o = Options();
    o.Dtd = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">");
    const QString page =
        BuildSamplePage(QStringLiteral("p { color: red }"), QStringLiteral("/site/my css"), o);
    const QString expected = o.Dtd + QStringLiteral("\r\n<html><head><title>Preview</title>\r\n"
                                                    "<base href=\"file:///site/my%20css/\">\r\n"
                                                    "<style type=\"text/css\"><!--\r\n"
                                                    "p { color: red }\r\n"
                                                    "--></style>\r\n</head>\r\n<body>\r\n"
                                                    "<p>Element p</p><br>\r\n"
                                                    "</body></html>\r\n");
    EXPECT_EQ(page, expected);
}

// body and "*" give no samples, but the sheet does hold rules, so the frame comes back with an
// empty body.
TEST(SamplePage, OnlySkippedSelectorsGiveAPageWithoutSamples)
{
    const QString page =
        BuildSamplePage(QStringLiteral("body { margin: 0 } * { padding: 0 }"), QString(), Options());
    EXPECT_TRUE(page.endsWith(QStringLiteral("<body>\r\n</body></html>\r\n")));
}

// A sheet from the web must not be able to put script into a local page.
TEST(SamplePage, HostileSheetYieldsNoScriptElement)
{
    // Each line tries a different way out. A quote in a class name adds an attribute; "</style>"
    // starts a script; a script tag sits in an id; attribute-like text follows a selector; "&" and
    // "<" appear in selectors; and "</STYLE>" appears inside a content string.
    const QString sheet = QStringLiteral(".a\"onmouseover=\"x\" { color: red }\n"
                                         "p { color: red } </style><script>alert(1)</script><style>\n"
                                         "#b<script>alert(2)</script> { color: red }\n"
                                         "div > img src=x onerror=alert(3) { color: red }\n"
                                         "p.c&d, x<y { color: blue }\n"
                                         "q:after { content: \"</STYLE><script>alert(4)</script>\" }\n");
    const QString page = BuildSamplePage(sheet, QString(), Options());
    ASSERT_FALSE(page.isEmpty());
    // The style element ends exactly once, where the page ends it: inside it
    // everything is style text, never an element.
    const QRegularExpression styleEnd(QStringLiteral("</style"), QRegularExpression::CaseInsensitiveOption);
    ASSERT_EQ(page.count(styleEnd), 1) << page.toStdString();
    // Only the text from the single closing tag onward is checked, because the hostile text may
    // remain inside the style element as style text.
    const QString outsideStyle = page.mid(page.indexOf(styleEnd));
    EXPECT_FALSE(outsideStyle.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_FALSE(outsideStyle.contains(QStringLiteral("<img src=x")));
    EXPECT_FALSE(outsideStyle.contains(QStringLiteral("\"onmouseover")));
    // Outside the style element, "&" becomes &amp;, "<" becomes &lt; and a quote inside the class
    // attribute becomes &quot;, so each stays text.
    EXPECT_TRUE(outsideStyle.contains(QStringLiteral("Element p.c&amp;d")));
    EXPECT_TRUE(outsideStyle.contains(QStringLiteral("Element x&lt;y")));
    EXPECT_TRUE(outsideStyle.contains(QStringLiteral("class=\"a&quot;onmouseover=&quot;x&quot;\"")));
}

// The declarations are wrapped in braces under the class "skpreview", and the sample text is
// HTML-escaped. With no DTD the page starts straight with CR LF. The second call passes a block
// that already has braces and tries to close the style element; the page still holds one "</style"
// and no "</script", and the DTD is followed by CR LF.
TEST(RulePreviewPage, BracesAddedAndTextEscaped)
{
    const QString page =
        BuildRulePreviewPage(QStringLiteral("color: red"), QString(), QStringLiteral("A & <b>"));
    EXPECT_EQ(page, QStringLiteral("\r\n<html><head><title>Preview</title><style type=\"text/css\">"
                                   ".skpreview{color: red}</style></head><body><div class=\"skpreview\">"
                                   "A &amp; &lt;b&gt;</div></body></html>"));
    const QString hostile =
        BuildRulePreviewPage(QStringLiteral("{ color: red } </style><script>x()</script>"),
                             QStringLiteral("<!DOCTYPE html>"), QStringLiteral("Sample Text"));
    EXPECT_FALSE(hostile.contains(QStringLiteral("</script"), Qt::CaseInsensitive));
    EXPECT_EQ(hostile.count(QStringLiteral("</style")), 1);
    EXPECT_TRUE(hostile.startsWith(QStringLiteral("<!DOCTYPE html>\r\n")));
}

TEST(RulePreviewPage, EmptyBlocks)
{
    // Braces around nothing but white space, or white space alone, count as an empty block.
    EXPECT_TRUE(IsEmptyDeclarationBlock(QStringLiteral("{  }")));
    EXPECT_TRUE(IsEmptyDeclarationBlock(QStringLiteral(" \r\n")));
    EXPECT_FALSE(IsEmptyDeclarationBlock(QStringLiteral("{ color: red }")));
}

TEST(EmptyDocument, ClearColourInUpperCaseHex)
{
    // The colour is written as six upper-case hex digits in the order the number holds them,
    // keeping leading zeros, so 0x0a0bcc gives "#0A0BCC".
    EXPECT_EQ(BuildEmptyDocument(0x0a0bcc),
              QStringLiteral("<html><head><title>Empty Document</title></head><body bgcolor=\"#0A0BCC\"> "
                             "</body></html>"));
}

} // namespace
} // namespace skelmar

namespace skelmar {
namespace {

// The sample page's one-pass scan finds the groups the program's selector
// scan finds, on hand-made edge cases and on every corpus sheet.
TEST(SampleSelectorGroups, MatchTheSelectorScan)
{
    // Edge cases for the one-pass scan: comments, a ";" inside url() of an @import, upper-case
    // @IMPORT, nested @media, braces inside strings and url(), stray closing braces, an unclosed
    // block, an unclosed comment, a stray comment end and an empty sheet.
    const char *cases[] = {
        "a { x: 1 }",
        "/* c { } */ p { }",
        "@import url(a;b.css); @charset \"x\"; h1 { }",
        "@IMPORT 'a.css';\np{}",
        "@media print { p { } div { } }\n@media screen{a{}}",
        "@media print { p { } /* x */ }",
        "a[title=\"}{\"] { } b { content: \"{\" }",
        "p { background: url(a{b}.png) } q { }",
        "@font-face { src: url(x) } @page :first { } x { }",
        "p { } } q { }",
        "unclosed { a: b",
        "/* unclosed comment p { }",
        "*/ p { }",
        "",
        "@media screen { @media print { a { } } }",
        "a{}}}b{}",
    };
    for (const char *c : cases) {
        const QString sheet = QString::fromUtf8(c);
        QStringList expected;
        // ExtractSelectors fills the list it is given and serves as the reference; the failure
        // message names the case that differed.
        ExtractSelectors(sheet, expected);
        EXPECT_EQ(SampleSelectorGroups(sheet), expected) << c;
    }
}

TEST(SampleSelectorGroups, MatchTheSelectorScanOnTheCorpus)
{
    SKELMAR_REQUIRE_CORPUS();
    // Every .css file in the corpus's css folder is compared the same way; a failure names the
    // file.
    for (const QString &file : test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")})) {
        const QString sheet = QString::fromUtf8(test::ReadAll(file));
        QStringList expected;
        ExtractSelectors(sheet, expected);
        EXPECT_EQ(SampleSelectorGroups(sheet), expected) << file.toStdString();
    }
}

} // namespace
} // namespace skelmar
