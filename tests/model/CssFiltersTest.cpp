#include "model/CssFilters.h"
#include "common/TestSupport.h"
#include "model/CssScan.h"
#include "model/u_RegexProcs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;

namespace {

using Filter = std::function<void(QString &, bool)>;

struct FilterCase
{
    const char *name;
    Filter filter;
    QString input;
    QString deleted; // expected result in deleting mode
};

void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

class FilterTest : public testing::TestWithParam<FilterCase>
{
};

// Deleting gives the expected text; blanking keeps the length and blanks
// exactly the characters that deleting removes.
TEST_P(FilterTest, DeletesOrBlanks)
{
    const FilterCase &c = GetParam();
    QString deleted = c.input;
    c.filter(deleted, false);
    EXPECT_EQ(deleted, c.deleted);
    QString blanked = c.input;
    c.filter(blanked, true);
    ASSERT_EQ(blanked.size(), c.input.size());
    QString kept;
    for (qsizetype i = 0; i < blanked.size(); ++i) {
        if (blanked.at(i) == c.input.at(i))
            kept += c.input.at(i);
        else
            EXPECT_EQ(blanked.at(i), QChar(u' ')) << "at " << i;
    }
    // Blanks that were removed cannot be told apart; compare without them.
    EXPECT_EQ(QString(kept).remove(u' '), QString(c.deleted).remove(u' '));
}

const FilterCase kFilterCases[] = {
    {"Comments", StripComments, QStringLiteral("a /* x { } */ b /* y */"), QStringLiteral("a  b ")},
    {"UnterminatedComment", StripComments, QStringLiteral("a { } /* b { c }"), QStringLiteral("a { } ")},
    {"CommentEndBeforeText", StripComments, QStringLiteral("x */ a { } /* y */"), QStringLiteral(" a { } ")},
    {"CommentMarkersInStringsStay", StripComments,
     QStringLiteral("a { content: \"/*\" } /* c */ b { x: '*/' }"),
     QStringLiteral("a { content: \"/*\" }  b { x: '*/' }")},
    {"ApostropheInComment", StripComments, QStringLiteral("/* don't */ a { }"), QStringLiteral(" a { }")},
    {"AtStatements", StripAtStatements,
     QStringLiteral("@import url(\"a;b.css\"); @CHARSET \"x\"; @namespace svg url(x); p { }"),
     QStringLiteral("   p { }")},
    {"AtKeywordInsideStringStays", StripAtStatements,
     QStringLiteral("p { content: \"@import x;\" } @import \"a\";"),
     QStringLiteral("p { content: \"@import x;\" } ")},
    {"AtStatementWithoutSemicolon", StripAtStatements, QStringLiteral("p { } @import x"),
     QStringLiteral("p { } @import x")},
    {"MediaWrappers", StripMediaWrappers, QStringLiteral("@media print { p { color: red } }\r\nq { }"),
     QStringLiteral(" p { color: red }\r\nq { }")},
    {"XmlStylesheets", StripXmlStylesheets, QStringLiteral("<?xml-stylesheet href=\"a.css\"?><a/>"),
     QStringLiteral("<a/>")},
    {"StylesheetLinks", StripStylesheetLinks,
     QStringLiteral("<LINK rel=\"StyleSheet\" href=a.css><link rel=icon href=i.ico>"),
     QStringLiteral("<link rel=icon href=i.ico>")},
    {"InnermostBlocks", StripBlocks, QStringLiteral("a { x: \"}\" } @media p { b { } }"),
     QStringLiteral("a  @media p { b  }")},
    {"StyleElementsWithNonLatinContent", StripStyleElements,
     QStringLiteral("<p><style>p:before{content:\"\u2192\"}</style>x<STYLE a>b</style>"),
     QStringLiteral("<p>x")},
    {"HtmlComments",
     [](QString &t, bool b) { StripDelimited(t, QStringLiteral("<!--"), QStringLiteral("-->"), false, b); },
     QStringLiteral("a<!-- x -->b<!-- y"), QStringLiteral("ab<!-- y")},
    {"Scripts",
     [](QString &t, bool b) {
         StripDelimited(t, QStringLiteral("<script"), QStringLiteral("</script>"), true, b);
     },
     QStringLiteral("a<SCRIPT>x</script>b<script>y</script>c"), QStringLiteral("abc")},
};

INSTANTIATE_TEST_SUITE_P(Filters, FilterTest, testing::ValuesIn(kFilterCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StripBlocks, OnePassEqualsMatchingInnermostBlocks)
{
    const QStringList texts = {
        QStringLiteral("a { } b { c { } d } } { { } }"),
        QStringLiteral("} { x } { { y } z } }"),
        QStringLiteral("{ unclosed { inner } tail"),
        QStringLiteral("p { content: \"{\" } q { r: url(}) }"),
    };
    const TqsRegexObj innermost(QStringLiteral("\\{[^\\}\\{]*\\}"), RegexMode::Minimal);
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString expected = text;
        const QString masked = MaskCss(text);
        for (const RegexMatch &m : innermost.SearchAll(masked))
            for (int i = m.start - 1; i < m.End() - 1; ++i)
                expected[i] = u' ';
        QString blanked = text;
        StripBlocks(blanked, true);
        EXPECT_EQ(blanked, expected);
    }
}

TEST(StripMediaWrappers, BlankingLeavesOnlyTheInnerRule)
{
    QString text = QStringLiteral("@media screen {\r\n  p { color: red }\r\n}");
    StripMediaWrappers(text, true);
    EXPECT_EQ(text.trimmed(), QStringLiteral("p { color: red }"));
}

TEST(HtmlHelpers, StyleElementsAndDocumentTests)
{
    EXPECT_TRUE(HasStyleElement(QStringLiteral("<STYLE>")));
    EXPECT_FALSE(IsHtmlDocument(QStringLiteral("p { }")));
    EXPECT_TRUE(IsHtmlDocument(QStringLiteral("<html><head></head><body></body></html>")));
    EXPECT_TRUE(IsHtmlDocument(QStringLiteral("<style>p{}</style>")));
    EXPECT_FALSE(IsHtmlDocument(QStringLiteral("<html><body>")));

    const QString html = QStringLiteral(
        "<html><head><style type=\"text/css\"><!--\n    p { color: red }\n\tb { }\n--></style>\n"
        "<style></style><style media=print>i { }</style></head></html>");
    QStringList blocks;
    ASSERT_TRUE(GetStyleBlocks(html, blocks));
    EXPECT_EQ(blocks, (QStringList{"p { color: red }\nb { }", "i { }"}));
    EXPECT_EQ(GetStyleBlocksText(html), QStringLiteral("p { color: red }\nb { }i { }"));
}

TEST(GetAttributeValue, QuotedUnquotedAndSpaced)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("<link rel= \"stylesheet\" href=a.css>"), QStringLiteral("stylesheet")},
        {QStringLiteral("<link REL = 'Stylesheet'>"), QStringLiteral("Stylesheet")},
        {QStringLiteral("<link rel=stylesheet>"), QStringLiteral("stylesheet")},
        {QStringLiteral("<link\r\nrel=\"x\">"), QStringLiteral("x")},
        {QStringLiteral("<a rel=\"x\">"), QStringLiteral("x")},
        {QStringLiteral("<a href=x>"), QString()},
        {QStringLiteral("<a rel>"), QString()},
        {QStringLiteral("<a rel=\"open>"), QStringLiteral("open")},
    };
    for (const auto &[tag, expected] : cases) {
        SCOPED_TRACE(tag.toStdString());
        EXPECT_EQ(GetAttributeValue(tag, QStringLiteral("rel")), expected);
    }
}

} // namespace
