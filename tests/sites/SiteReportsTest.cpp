// The five site reports and the occurrences the source pane marks.
#include "SiteTestFixture.h"

#include "sites/u_SiteReports.h"

using namespace skelmar;
using skelmar::test::SiteTest;

namespace {

// Returns the child texts under the top-level node whose text equals the file path, or an empty
// list when the file has no node.
QStringList Names(const QList<TqsReportNode> &tree, const QString &file)
{
    for (const TqsReportNode &node : tree) {
        if (node.text == file) {
            QStringList names;
            for (const TqsReportNode &child : node.children)
                names << child.text;
            return names;
        }
    }
    return {};
}

class SiteReports : public SiteTest
{
protected:
    void SetUp() override
    {
        // site.css imports level1.css, which imports level2.css, and alone.css is never linked.
        // page.htm uses a class from each level, its own style block, a case-changed "Menu" and
        // the undefined "nowhere" twice.
        Write(QStringLiteral("site.css"), "@import url(level1.css);\n.menu, .Used {} .twice{} #head{}");
        Write(QStringLiteral("level1.css"), "@import url(level2.css);\n.fromImport{}");
        Write(QStringLiteral("level2.css"), ".tooDeep{}");
        Write(QStringLiteral("alone.css"), ".lonely{} .also{}");
        Write(QStringLiteral("page.htm"), "<head><link rel=stylesheet href=site.css>\n"
                                          "<style>.local{}</style></head>\n"
                                          "<p class=\"Menu fromImport tooDeep local\" id=head>"
                                          "<p class=\"twice nowhere\"><p class=\"twice nowhere\">");
        // Create defaults to gloIncludeImports, so imports are followed when links are gathered.
        ASSERT_TRUE(Create());
    }
};

TEST_F(SiteReports, OrphanAndUndefinedClasses)
{
    const QList<TqsReportNode> orphans = BuildSiteReport(Site(), TqsSiteReport::OrphanClasses);
    // A sheet nobody links: every class is an orphan.
    EXPECT_EQ(Names(orphans, Path(QStringLiteral("alone.css"))),
              (QStringList{QStringLiteral("also"), QStringLiteral("lonely")}));
    // Only "Used" is an orphan in site.css: "menu" matches "Menu", "twice" is used, and #head is
    // an id, not a class.
    EXPECT_EQ(Names(orphans, Path(QStringLiteral("site.css"))), QStringList{QStringLiteral("Used")});
    // Used through the linked sheet's import: not an orphan.
    EXPECT_TRUE(Names(orphans, Path(QStringLiteral("level1.css"))).isEmpty());

    const QList<TqsReportNode> undefined = BuildSiteReport(Site(), TqsSiteReport::UndefinedClasses);
    // Imported one level: defined; two levels: not; its own style block:
    // defined; "Menu" is ".menu" without regard to case; repeats once.
    EXPECT_EQ(Names(undefined, Path(QStringLiteral("page.htm"))),
              (QStringList{QStringLiteral("nowhere"), QStringLiteral("tooDeep")}));
}

TEST_F(SiteReports, UsageIdsAndCaseMismatch)
{
    const QList<TqsReportNode> usage = BuildSiteReport(Site(), TqsSiteReport::ClassUsage);
    // level2.css is absent even though page.htm uses tooDeep, because it is two imports away.
    ASSERT_EQ(usage.size(), 2); // site.css and level1.css (through the import)
    EXPECT_EQ(Names(usage, Path(QStringLiteral("site.css"))),
              (QStringList{QStringLiteral("menu"), QStringLiteral("twice")}));
    // The second node is level1.css, whose fromImport is used on one page.
    EXPECT_EQ(usage.at(1).children.at(0).hits, 1);

    const QList<TqsReportNode> ids = BuildSiteReport(Site(), TqsSiteReport::IdOverview);
    ASSERT_EQ(ids.size(), 1);
    ASSERT_EQ(ids.first().children.size(), 1);
    EXPECT_EQ(ids.first().children.first().text, QStringLiteral("#head"));
    // #head has one child: the single page that uses it.
    EXPECT_EQ(ids.first().children.first().children.size(), 1);

    const QList<TqsReportNode> mismatch = BuildSiteReport(Site(), TqsSiteReport::CaseMismatch);
    ASSERT_EQ(mismatch.size(), 1);
    ASSERT_EQ(mismatch.first().children.size(), 1);
    EXPECT_EQ(mismatch.first().children.first().text, QStringLiteral("Menu"));
    // The location text carries the declared spelling and the sheet's file name, after two leading
    // spaces.
    EXPECT_EQ(mismatch.first().children.first().location,
              QStringLiteral("  (Declared as .menu in site.css)"));

    // Flattening gives one item per mismatch, and it points at the page, not at the sheet.
    const QList<TqsReportItem> items = SiteReportItems(TqsSiteReport::CaseMismatch, mismatch);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().file, Path(QStringLiteral("page.htm")));
}

TEST_F(SiteReports, CaseSensitiveQueriesNeedAnExactSpelling)
{
    const QString page = Path(QStringLiteral("page.htm"));
    EXPECT_TRUE(Site().HtmlUsesClass(page, QStringLiteral("menu"), false));
    EXPECT_FALSE(Site().HtmlUsesClass(page, QStringLiteral("menu"), true));
    EXPECT_TRUE(Site().HtmlUsesClass(page, QStringLiteral("Menu"), true));
    // When the query ignores case, "HEAD" matches id=head.
    EXPECT_TRUE(Site().HtmlUsesId(page, QStringLiteral("HEAD"), false));
    // FindCssClass returns the sheet's own spelling for a query in any case.
    EXPECT_EQ(Site().FindCssClass(Path(QStringLiteral("site.css")), QStringLiteral("MENU")),
              QStringLiteral("menu"));
    QStringList list;
    // With case-sensitive matching, "Menu" no longer matches .menu and joins the list. The list
    // follows the page's order, and "nowhere" appears once.
    EXPECT_TRUE(Site().GetUndefinedClasses(page, list, true));
    EXPECT_EQ(list,
              (QStringList{QStringLiteral("Menu"), QStringLiteral("tooDeep"), QStringLiteral("nowhere")}));
}

TEST(SiteReportMarks, NamesAreMatchedLiterally)
{
    struct Case
    {
        const char *text;
        const char *name;
        bool html;
        bool caseSensitive;
        int count;
    };
    // Regression cases: the name went into the pattern as it
    // was, so "a+b" matched "aab" and "w(1)" matched nothing.
    const Case cases[] = {
        {"<p class=\"a+b\"><p class=\"aab\">", "a+b", true, false, 1},
        {".a+b { } .aab { }", "a+b", false, false, 1},
        {"<p class=w(1)>", "w(1)", true, false, 1},
        {"<div ID = 'Top'><div id=top>", "#top", true, false, 2},
        {"<div ID = 'Top'><div id=top>", "#top", true, true, 1},
        {"#top, #topper{}", "#top", false, false, 1},
        {".menu:hover{} .menu{}", ".menu", false, false, 2},
        {"anything", "", true, false, 0},
    };
    // Attribute-name case, spaces around "=" and quote style all vary. Ignoring case, both ids
    // match; with case-sensitive matching, only "top" does. A name that is a prefix of a longer
    // one, as in #topper, is not counted, and an empty name matches nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.name);
        EXPECT_EQ(
            FindNameOccurrences(QString::fromUtf8(c.text), QString::fromUtf8(c.name), c.caseSensitive, c.html)
                .size(),
            c.count);
    }
    const QList<TqsTextRange> ranges =
        FindNameOccurrences(QStringLiteral("x <p class=\"m\">"), QStringLiteral("m"), false, true);
    ASSERT_EQ(ranges.size(), 1);
    // The range starts at 5, the "c" of "class" after "x <p ".
    EXPECT_EQ(ranges.first().start, 5);
    EXPECT_EQ(ranges.first().length, 9); // class="m" with the quote after the name
}

} // namespace
