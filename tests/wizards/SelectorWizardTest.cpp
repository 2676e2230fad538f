// The Selector Wizard's data files and the selectors its pages make.

#include "wizards/SelectorWizard.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The element reader accepts CRLF and LF, drops blank lines and keeps file order. The
// pseudo-element reader drops duplicates and sorts.
TEST(SelectorWizard, DataFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("elements.dat")), "p\r\nh1\r\n\r\na\n"));
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("pseudoel.dat")), ":before\n:after\n:before\n"));
    ASSERT_TRUE(
        test::WriteAll(dir.filePath(QStringLiteral("pseudocl.dat")), "a:visited\na:link\nA:hover\na:link\n"));
    EXPECT_EQ(ReadElementsFile(dir.filePath(QStringLiteral("elements.dat"))),
              (QStringList{QStringLiteral("p"), QStringLiteral("h1"), QStringLiteral("a")}));
    EXPECT_EQ(ReadPseudoElementsFile(dir.filePath(QStringLiteral("pseudoel.dat"))),
              (QStringList{QStringLiteral(":after"), QStringLiteral(":before")}));
    // Each pseudo-class line is element:class. For A, the element is matched regardless of case,
    // and the class parts come back sorted and without duplicates. A name that already has a
    // pseudo-class, such as A:LINK, and an element with no lines, such as P, get none.
    const QStringList lines = ReadPseudoClassLines(dir.filePath(QStringLiteral("pseudocl.dat")));
    EXPECT_EQ(PseudoClassesOf(lines, QStringLiteral("A")),
              (QStringList{QStringLiteral(":hover"), QStringLiteral(":link"), QStringLiteral(":visited")}));
    EXPECT_TRUE(PseudoClassesOf(lines, QStringLiteral("A:LINK")).isEmpty());
    EXPECT_TRUE(PseudoClassesOf(lines, QStringLiteral("P")).isEmpty());
    const QString missing = dir.filePath(QStringLiteral("none.dat"));
    // A missing file yields a one-item list holding the message for the two list readers, but an
    // empty list for pseudo-class lines.
    EXPECT_EQ(ReadElementsFile(missing), QStringList{QStringLiteral("Data file %1 not found").arg(missing)});
    EXPECT_EQ(ReadPseudoElementsFile(missing),
              QStringList{QStringLiteral("Data file %1 not found").arg(missing)});
    EXPECT_TRUE(ReadPseudoClassLines(missing).isEmpty());
}

TEST(SelectorWizard, MissingDataFilesComeFromTheSeed)
{
    QTemporaryDir user;
    QTemporaryDir seed;
    ASSERT_TRUE(user.isValid() && seed.isValid());
    ASSERT_TRUE(test::WriteAll(seed.filePath(QStringLiteral("elements.dat")), "p\n"));
    ASSERT_TRUE(test::WriteAll(seed.filePath(QStringLiteral("pseudoel.dat")), ":before\n"));
    ASSERT_TRUE(test::WriteAll(user.filePath(QStringLiteral("pseudoel.dat")), ":after\n"));
    // Only files missing in the user folder are copied from the seed. The user's own pseudoel.dat
    // is kept, and a file the seed lacks is not created.
    EnsureSelectorDataFiles(user.path(), seed.path());
    EXPECT_EQ(test::ReadAll(user.filePath(QStringLiteral("elements.dat"))), QByteArray("p\n"));
    EXPECT_EQ(test::ReadAll(user.filePath(QStringLiteral("pseudoel.dat"))),
              QByteArray(":after\n"));                                              // the user's
    EXPECT_FALSE(QFileInfo::exists(user.filePath(QStringLiteral("pseudocl.dat")))); // none shipped
}

TEST(SelectorWizard, PageSelectors)
{
    struct Case
    {
        const char *page;
        QString made;
        const char *expected;
    };
    // ElementWithClass puts the class before any pseudo-class, so A:LINK with .x gives A.x:LINK.
    // DottedClassName adds a dot only when there is none. ClassOrIdPart with true gives #main, and
    // with false it keeps .a.
    const Case cases[] = {
        {"class with element",
         ElementWithClass(QStringLiteral("DIV"), DottedClassName(QStringLiteral("alert"))), "DIV.alert"},
        {"class before pseudo-class", ElementWithClass(QStringLiteral("A:LINK"), QStringLiteral(".x")),
         "A.x:LINK"},
        {"class alone", ElementWithClass(QString(), DottedClassName(QStringLiteral(".note"))), ".note"},
        {"contextual", JoinedSelector(QStringLiteral("H1"), QStringLiteral(" "), QStringLiteral("EM")),
         "H1 EM"},
        {"child", JoinedSelector(QStringLiteral("DIV"), QStringLiteral(" > "), QStringLiteral("P")),
         "DIV > P"},
        {"sibling", JoinedSelector(QStringLiteral("H1"), QStringLiteral(" + "), QStringLiteral("H2")),
         "H1 + H2"},
        {"advanced id", ElementWithClass(QStringLiteral("P"), ClassOrIdPart(QStringLiteral("main"), true)),
         "P#main"},
        {"advanced class kept",
         ElementWithClass(QStringLiteral("p"), ClassOrIdPart(QStringLiteral(".a"), false)), "p.a"},
        {"switch strips the mark", WithoutClassOrIdMark(QStringLiteral("#main")), "main"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(c.made, QString::fromUtf8(c.expected));
    }
    // A blank class name gives an empty part. InCase with false upper-cases every item,
    // pseudo-classes included.
    EXPECT_EQ(ClassOrIdPart(QStringLiteral("  "), false), QString());
    EXPECT_EQ(InCase({QStringLiteral("a:link"), QStringLiteral("Div")}, false),
              (QStringList{QStringLiteral("A:LINK"), QStringLiteral("DIV")}));
}

TEST(SelectorWizard, TypedSelectorFindsItsElement)
{
    const QStringList choices{QStringLiteral("(None)"), QStringLiteral("A"), QStringLiteral("ABBR"),
                              QStringLiteral("H1"), QStringLiteral("H2")};
    struct Case
    {
        const char *typed;
        int index;
    };
    // The element part before any dot or colon is matched, regardless of case, against the start
    // of each choice, and the first match wins. H gives H1 at 3 and AB gives ABBR at 2. Empty
    // text, a class alone or an unknown name give 0, the (None) row.
    const Case cases[] = {
        {"A", 1}, // the first element counts like any other
        {"a.x", 1}, {"AB", 2}, {"h2:hover", 4}, {"H", 3}, {"", 0}, {".x", 0}, {"zzz", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TypedElementChoice(choices, QString::fromUtf8(c.typed)), c.index);
    }
}

} // namespace
