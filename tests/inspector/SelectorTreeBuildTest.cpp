// The selector tree's nodes without the widget: headings, captions, the
// selector list and the three grouping modes.

#include "inspector/SelectorTreeBuild.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Turns a UTF-8 literal into a QString, so expected texts with non-ASCII characters compare
// correctly.
QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Flattens entries into comparable strings. A group becomes its key in brackets followed by its
// members joined with "|", for example "[ul]ul|ul a|ul li". A plain entry is just its selector.
QStringList Names(const QList<TqsSelectorTreeEntry> &entries)
{
    QStringList names;
    for (const TqsSelectorTreeEntry &e : entries)
        names << (e.IsGroup() ? u'[' + e.key + u']' + e.members.join(u'|') : e.selector);
    return names;
}

TEST(SelectorTreeBuild, HeadingsAndCaptions)
{
    // A class anywhere decides the heading, even next to an id ("#main .x"). Only a selector made
    // of an id alone goes under Ids, and a list of element names goes under Elements.
    EXPECT_EQ(SelectorHeadingOf(Q("div.note")), TqsSelectorHeading::Classes);
    EXPECT_EQ(SelectorHeadingOf(Q("#main .x")), TqsSelectorHeading::Classes);
    EXPECT_EQ(SelectorHeadingOf(Q("#main")), TqsSelectorHeading::Ids);
    EXPECT_EQ(SelectorHeadingOf(Q("h1, h2")), TqsSelectorHeading::Elements);
    // Outer blanks are dropped and the inner tab becomes one space. The CR LF after the comma
    // vanishes entirely, giving "ul li,ol".
    EXPECT_EQ(SelectorCaption(Q("  ul\tli,\r\nol ")), Q("ul li,ol"));
}

TEST(SelectorTreeBuild, ListIsSortedWithoutDuplicates)
{
    // The input holds a comment, a repeated "p", "A" beside "a", and rules nested in @media. The
    // expected list keeps one "p" and one ".b", keeps only "A" of the two cases, and includes the
    // nested "em".
    const QStringList list =
        SelectorListOf(Q("p { } /* c */ .b { } A { } a { } p { } @media print { .b { } em { } }"));
    EXPECT_EQ(list, (QStringList{Q(".b"), Q("A"), Q("em"), Q("p")}));
}

TEST(SelectorTreeBuild, GroupingModes)
{
    const QStringList sorted = {Q("a"),  Q("a.nav"), Q("a:hover"), Q("h1, h2"),
                                Q("ol"), Q("ul"),    Q("ul a"),    Q("ul li")};
    // For each grouping mode, this gives the expected Names of the Elements and Classes headings;
    // the loop checks that Ids stays empty for every mode.
    struct Case
    {
        int mode;
        QStringList elements;
        QStringList classes;
    } const cases[] = {
        {sgNone, {Q("a"), Q("a:hover"), Q("h1, h2"), Q("ol"), Q("ul"), Q("ul a"), Q("ul li")}, {Q("a.nav")}},
        {sgContextual, {Q("[ul]ul|ul a|ul li"), Q("a"), Q("a:hover"), Q("h1, h2"), Q("ol")}, {Q("a.nav")}},
        {sgElement, {Q("[a]a|a.nav|a:hover"), Q("[ul]ul|ul a|ul li"), Q("h1, h2"), Q("ol")}, {}},
    };
    // With sgNone every selector stays flat and "a.nav" sits under Classes. With sgContextual,
    // "ul", "ul a" and "ul li" become one group listed first, while "a" and "a:hover" stay flat.
    // With sgElement, "a.nav" joins the "a" group, so Classes ends up empty.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        const TqsSelectorTreeShape shape = BuildSelectorTreeShape(sorted, c.mode);
        EXPECT_EQ(Names(shape.headings[int(TqsSelectorHeading::Elements)]), c.elements);
        EXPECT_EQ(Names(shape.headings[int(TqsSelectorHeading::Classes)]), c.classes);
        EXPECT_TRUE(shape.headings[int(TqsSelectorHeading::Ids)].isEmpty());
    }
}

TEST(SelectorTreeBuild, FocusFindsClassSelectorsInElementGroups)
{
    const QStringList sorted = {Q("a"), Q("a.nav"), Q("a:hover"), Q("p.note")};
    const TqsSelectorTreeShape shape = BuildSelectorTreeShape(sorted, sgElement);
    // The lookup ignores case: "A.NAV" is found as member 1 of the "a" group, right after "a"
    // itself.
    const TqsSelectorTreeSpot spot = FindSelectorInShape(shape, Q("A.NAV"), sgElement);
    EXPECT_EQ(spot.heading, int(TqsSelectorHeading::Elements));
    EXPECT_EQ(spot.member, 1);
    // "p.note" has no "p" group to join, so it stays a top-level entry under Classes, and member
    // -1 means it is not inside a group.
    const TqsSelectorTreeSpot plain = FindSelectorInShape(shape, Q("p.note"), sgElement);
    EXPECT_EQ(plain.heading, int(TqsSelectorHeading::Classes));
    EXPECT_EQ(plain.member, -1);
    // A selector absent from the shape reports heading -1.
    EXPECT_EQ(FindSelectorInShape(shape, Q("q"), sgElement).heading, -1);
}

} // namespace
