#include "common/TestSupport.h"
#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_CssClasses.h"
#include "model/u_CssSelectors.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(ExtractSelectors, MediaBlocksCommentsAndAtRules)
{
    const QString sheet =
        QStringLiteral("@charset \"utf-8\";\r\n/* old { } */ h1, h2 { color: red }\r\n@media print {\r\n  p "
                       "> a { x: \"{\" }\r\n}\r\n"
                       "@font-face { font-family: x }\r\na[title=\"{ }\"] { }\r\nh1, h2 { }");
    QStringList list;
    ASSERT_TRUE(ExtractSelectors(sheet, list));
    EXPECT_EQ(list, (QStringList{"h1, h2", "p > a", "@font-face", "a[title=\"{ }\"]", "h1, h2"}));
    EXPECT_FALSE(ExtractSelectors(QStringLiteral("/* a { } */"), list));
    EXPECT_TRUE(list.isEmpty());
}

// The plain scan, deleting what it has processed and starting again.
QStringList ReferenceExtract(const QString &sheet)
{
    QString text = sheet;
    StripComments(text, false);
    if (text.contains(u'@')) {
        StripAtStatements(text, false);
        StripMediaWrappers(text, false);
    }
    QStringList list;
    while (true) {
        const QString masked = MaskCss(text);
        const qsizetype open = masked.indexOf(u'{');
        if (open < 0)
            break;
        qsizetype start = open;
        while (start > 0 && masked.at(start - 1) != u'{' && masked.at(start - 1) != u'}')
            --start;
        const QString selector = text.mid(start, open - start).trimmed();
        if (!selector.isEmpty())
            list << selector;
        const qsizetype close = masked.indexOf(u'}');
        text.remove(0, (close > open ? close : open) + 1);
    }
    return list;
}

TEST(ExtractSelectors, ForwardScanEqualsDeletingScan)
{
    const QStringList sheets = {
        QStringLiteral("a { } b { }"),
        QStringLiteral("a { b { } } c { }"),
        QStringLiteral("} a { x } } b { { c }"),
        QStringLiteral("a { b { c {"),
        QStringLiteral("a {{ }} b { }"),
        QStringLiteral("@media x { a { } } @supports (y) { b { } }"),
        QStringLiteral("p { content: \"}\" } q { }"),
        QStringLiteral("x } y { z"),
    };
    for (const QString &sheet : sheets) {
        SCOPED_TRACE(sheet.toStdString());
        QStringList list;
        ExtractSelectors(sheet, list);
        EXPECT_EQ(list, ReferenceExtract(sheet));
        QStringList positioned;
        for (const SelectorPos &p : ExtractSelectorPositions(sheet)) {
            positioned << p.selector;
            EXPECT_EQ(sheet.mid(p.position - 1, 1), p.selector.left(1));
        }
        EXPECT_EQ(positioned, list);
    }
}

TEST(ExtractSelectorPositions, PointAtTheFirstCharacter)
{
    const QString sheet = QStringLiteral("/* c */\r\n  h1 /* x */ b { }\r\n\u00e9t\u00e9 { }");
    const QList<SelectorPos> found = ExtractSelectorPositions(sheet);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).position, 12);
    EXPECT_EQ(found.at(0).selector, QStringLiteral("h1  b"));
    EXPECT_EQ(found.at(1).selector, QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(sheet.mid(found.at(1).position - 1, 3), QStringLiteral("\u00e9t\u00e9"));
}

TEST(ClassifySelector, KindsByCharacter)
{
    const std::pair<QString, TqsSelectorKinds> cases[] = {
        {QStringLiteral("ul li"), skContextual},
        {QStringLiteral("ul > li"), TqsSelectorKinds(skChild | skContextual)},
        {QStringLiteral("h1, h2"), TqsSelectorKinds(skGrouping | skContextual)},
        {QStringLiteral("a[href]"), skAttribute},
        {QStringLiteral(".x"), 0},
        {QStringLiteral("  #x  "), 0},
        {QStringLiteral("h1+*"), TqsSelectorKinds(skSibling | skUniversal)},
    };
    for (const auto &[selector, kinds] : cases) {
        SCOPED_TRACE(selector.toStdString());
        EXPECT_EQ(ClassifySelector(selector), kinds);
    }
    EXPECT_EQ(SelectorKindsText(skChild | skGrouping), (QStringList{"Grouping", "Child"}));
}

TEST(GetPseudoClasses, NamesWithTheirColons)
{
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("a:hover"), {":hover"}},
        {QStringLiteral("p::first-line"), {"::first-line"}},
        {QStringLiteral("li:nth-child(2n+1)"), {":nth-child"}},
        {QStringLiteral("a:link:hover"), {":link", ":hover"}},
        {QStringLiteral("a[href^=\"http://x\"]:visited"), {":visited"}},
        {QStringLiteral("a:"), {":"}},
        {QStringLiteral("a"), {}},
    };
    for (const auto &[selector, expected] : cases) {
        SCOPED_TRACE(selector.toStdString());
        QStringList list;
        EXPECT_EQ(GetPseudoClasses(selector, list), !expected.isEmpty());
        EXPECT_EQ(list, expected);
    }
}

TEST(SelectorContainsName, WholeWordsOnly)
{
    EXPECT_TRUE(SelectorContainsName(QStringLiteral(" BODY "), QStringLiteral("body")));
    EXPECT_TRUE(SelectorContainsName(QStringLiteral("html, body"), QStringLiteral("body")));
    EXPECT_TRUE(SelectorContainsName(QStringLiteral("tbody td+body"), QStringLiteral("body")));
    EXPECT_FALSE(SelectorContainsName(QStringLiteral("tbody"), QStringLiteral("body")));
    EXPECT_FALSE(SelectorContainsName(QStringLiteral("html>body"), QStringLiteral("body")));
}

TEST(SplitList, TrimmedPartsRespectingParentheses)
{
    QStringList list;
    ASSERT_TRUE(SplitList(QStringLiteral(" h1,\r\n\th2 , a:not(.b, .c), [x=\",\"]"), list, u','));
    EXPECT_EQ(list, (QStringList{"h1", "h2", "a:not(.b, .c)", "[x=\",\"]"}));
    EXPECT_FALSE(SplitList(QStringLiteral(" \t\r\n"), list, u','));
}

TEST(GetClassNames, SortedWithoutDuplicates)
{
    QStringList list;
    ASSERT_TRUE(GetClassNames(QStringLiteral(".b { } .a { } .B:hover { } p.a, .c.d { }"), list));
    EXPECT_EQ(list, (QStringList{".a", ".a,", ".b", ".B:hover", ".c", ".d"}));
    EXPECT_FALSE(GetClassNames(QStringLiteral(".a{}"), list));
    ASSERT_TRUE(GetClassNames(QStringLiteral("a[href$=\".pdf\"] { } .x { }"), list));
    EXPECT_EQ(list, (QStringList{".x"}));
}

// The plain renaming: replace in a lower-cased copy and in the text,
// searching on after each occurrence.
int ReferenceRename(QString from, QString to, QString &text)
{
    from = u'.' + from;
    to = u'.' + to;
    QString copy = LowerCopy(MaskCss(text, false));
    const qsizetype length = copy.size();
    int count = 0;
    qsizetype p = copy.indexOf(from);
    while (p >= 0) {
        const qsizetype after = p + from.size();
        if (after < copy.size() && after < length - 1 &&
            QStringLiteral("\t\n\r ,{").contains(copy.at(after))) {
            copy.replace(p, from.size(), LowerCopy(to));
            text.replace(p, from.size(), to);
            ++count;
            p = copy.indexOf(from, p + to.size());
        } else {
            p = copy.indexOf(from, p + from.size());
        }
    }
    return count;
}

TEST(RenameClass, ForwardRenameEqualsInPlaceRename)
{
    const QStringList texts = {
        QStringLiteral(".old, .older { }"),
        QStringLiteral(".old{} p.old {} /* .old { } */ .old,.old\t.old\n"),
        QStringLiteral("a .old {x} .old {y}\r\n.old {"),
        QStringLiteral(".old .old .old {"),
        QStringLiteral("[title=\".old \"] .OLD { }"),
    };
    const QStringList names = {QStringLiteral("n"), QStringLiteral("much-longer-name")};
    for (const QString &text : texts) {
        for (const QString &name : names) {
            SCOPED_TRACE(text.toStdString() + " -> " + name.toStdString());
            QString fast = text;
            QString reference = text;
            EXPECT_EQ(RenameClass(QStringLiteral("old"), name, fast),
                      ReferenceRename(QStringLiteral("old"), name, reference));
            EXPECT_EQ(fast, reference);
        }
    }
}

TEST(RenameClass, RenamesWholeNamesOutsideComments)
{
    QString text = QStringLiteral(".old, .older { } /* .old { } */ p.OLD { }");
    EXPECT_EQ(RenameClass(QStringLiteral(" old "), QStringLiteral(".new"), text), 2);
    EXPECT_EQ(text, QStringLiteral(".new, .older { } /* .old { } */ p.new { }"));
    EXPECT_EQ(RenameClass(QStringLiteral("a"), QStringLiteral(".a"), text), 0);
    EXPECT_EQ(RenameClass(QString(), QStringLiteral("b"), text), 0);
}

TEST(GetSelectorNames, ClassAndIdNamesWithoutTheirMarks)
{
    QStringList list{QStringLiteral("kept")};
    EXPECT_FALSE(GetSelectorNames(QStringLiteral("p { }"), u'#', list));
    EXPECT_EQ(list, QStringList{"kept"});
    GetClassSelectorNames(QStringLiteral(".a.b { } p.note:first-line, .Note[x] { } #nav a { }"), list);
    EXPECT_EQ(list, (QStringList{"a.b", "note"}));
    GetIdSelectorNames(QStringLiteral("#nav a, #x:hover { color: #fff }"), list);
    EXPECT_EQ(list, (QStringList{"nav", "x"}));
}

TEST(GetHtmlClasses, SortedOrInDocumentOrder)
{
    const QString html =
        QStringLiteral("<p class=\"x\">a class=no</p><div\n  class='b a' id=top><span class = x>"
                       "<i CLASS=\"X\"></i><b class=\"c>d\">");
    QStringList list;
    GetHtmlClasses(html, list, false);
    EXPECT_EQ(list, (QStringList{"b a", "c>d", "x"}));
    GetHtmlClasses(html, list, true);
    EXPECT_EQ(list, (QStringList{"x", "b a", "X", "c>d"}));
    GetHtmlIds(html, list, true);
    EXPECT_EQ(list, QStringList{"top"});
}

} // namespace
