// The replacement text of a regular-expression match and the whole
// replace-all of a document with its rows.
#include "search/FindResultRows.h"
#include "search/SearchMatches.h"
#include "search/SearchPattern.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

// Each row pairs a replacement template with its expansion against 25 groups, so the table fixes
// how ExpandReplacement reads %n, %% and backslash escapes.
TEST(ReplaceExpander, GroupsPercentAndEscapes)
{
    // Group n's text is "gn", so each output shows which number the template was read as; "%1"
    // takes the first list element.
    QStringList groups;
    for (int i = 1; i <= 25; ++i)
        groups << QStringLiteral("g%1").arg(i);
    struct Case
    {
        const char *replacement;
        const char *expected;
    };
    // A % with no digit after it, or followed by 0, stays literal. \r\n collapses to one \n, an
    // escaped backslash gives one backslash, and an unknown escape such as \x is kept as typed.
    // For "%256" the digits 256 exceed 255, so the reference stops at 25 and "6" is copied: "g25"
    // + "6" reads "g256".
    const Case cases[] = {
        {"%1-%2", "g1-g2"},     {"%%1", "%1"},
        {"100%%", "100%"},      {"%12", "g12"}, // two digits make one group number
        {"%0", "%0"},                           // group numbers start at 1
        {"50% off", "50% off"}, {"%", "%"},
        {"a\\nb", "a\nb"},      {"a\\r\\nb", "a\nb"}, // one line break in the editor's text
        {"a\\tb", "a\tb"},      {"a\\\\n", "a\\n"},
        {"a\\x", "a\\x"},       {"%256", "g256"}, // 256 is too large: group 25, then "6"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(ExpandReplacement(QString::fromUtf8(c.replacement), groups), QString::fromUtf8(c.expected));
    }
    // A number past the end of the list expands to nothing: with one group, %3 in "[%3]" yields
    // "[]".
    EXPECT_EQ(ExpandReplacement(QStringLiteral("[%3]"), {QStringLiteral("a")}), QStringLiteral("[]"));
}

// Group texts are ten times their number, so %255 takes all three digits and gives "2550", while
// %256 gives group 25 ("250") followed by "6", which reads "2506".
TEST(ReplaceExpander, GroupNumbersUpTo255)
{
    QStringList groups;
    for (int i = 1; i <= 255; ++i)
        groups << QString::number(i * 10);
    EXPECT_EQ(ExpandReplacement(QStringLiteral("%255"), groups), QStringLiteral("2550"));
    EXPECT_EQ(ExpandReplacement(QStringLiteral("%256"), groups), QStringLiteral("2506"));
}

// Two matches, "color: red" and "color: blue", one on each line; each is rebuilt from group 1 and
// group 2 with " !important" appended.
TEST(ReplaceAllInText, RowsDescribeTheTextAfterwards)
{
    const QString text = QStringLiteral("a { color: red }\nb { color: blue; background: red }\n");
    const QRegularExpression pattern = BuildSearchPattern(QStringLiteral("(color): (\\w+)"),
                                                          search_option::RegExp | search_option::WholeWords);
    const auto matches = FindAllMatches(text, pattern, 0, true);
    ASSERT_EQ(matches.size(), 2u);
    const TqsReplaceAllResult result =
        ReplaceAllInText(text, QStringLiteral("/x.css"), matches, QStringLiteral("%1: %2 !important"), true);
    EXPECT_EQ(result.NewText, QStringLiteral("a { color: red !important }\nb { color: blue !important; "
                                             "background: red }\n"));
    ASSERT_EQ(result.Rows.size(), 2u);
    const TqsFindResultObj &second = result.Rows[1];
    // Line is zero-based, so 1 is the second line, and Column 4 counts the "b { " before the
    // match.
    EXPECT_EQ(second.Line, 1);
    EXPECT_EQ(second.Column, 4);
    EXPECT_EQ(second.MatchText, QStringLiteral("color: blue !important"));
    // The row's offsets point into NewText. The first line grew by 11 characters, so SelStart is
    // 28 + 4 = 32 rather than the 21 it would be in the old text, and SelEnd is 32 + 22 = 54.
    EXPECT_EQ(result.NewText.mid(second.SelStart, second.SelEnd - second.SelStart), second.MatchText);
    EXPECT_EQ(second.LineText, QStringLiteral("b { color: blue !important; background: red }"));
    EXPECT_TRUE(second.IsMatch);
    EXPECT_EQ(second.FileName, QStringLiteral("/x.css"));
}

TEST(ReplaceAllInText, EmptyMatchesInsertOnceEach)
{
    const QString text = QStringLiteral("ab\ncd");
    const auto matches = FindAllMatches(text, BuildSearchPattern(QStringLiteral("^"), search_option::RegExp));
    const TqsReplaceAllResult result = ReplaceAllInText(text, QString(), matches, QStringLiteral("> "), true);
    // "^" matches empty text at offsets 0 and 3, and each gets one "> ", giving one row per line.
    EXPECT_EQ(result.NewText, QStringLiteral("> ab\n> cd"));
    ASSERT_EQ(result.Rows.size(), 2u);
    EXPECT_EQ(result.Rows[1].Line, 1);
}

TEST(MatchRows, LinesColumnsAndTexts)
{
    const QString text = QStringLiteral("one\n\ttwo two\nthree");
    const auto matches =
        FindAllMatches(text, BuildSearchPattern(QStringLiteral("t"), search_option::MatchCase));
    const auto rows = MatchRows(text, QString(), matches);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Line, 1);
    // Column counts the tab as one character, and LineText keeps the tab as it is; display
    // cleaning is left to CleanForDisplay.
    EXPECT_EQ(rows[0].Column, 1);
    EXPECT_EQ(rows[0].LineText, QStringLiteral("\ttwo two"));
    EXPECT_EQ(rows[2].Line, 2);
    EXPECT_EQ(rows[2].Column, 0);
    EXPECT_EQ(rows[2].LineText, QStringLiteral("three"));
}

// Each row gives a column in a line and the expected left cut and shown length. In the
// 100-character line the window starts 36 before the column and shows up to 70 characters: column
// 37 cuts 1, and column 95 cuts 59 and leaves 100 - 59 = 41.
TEST(ShownLineText, WindowAroundTheMatch)
{
    const QString longLine = QString(100, QLatin1Char('x'));
    struct Case
    {
        const char *name;
        QString line;
        int column;
        int cutLeft;
        qsizetype shown;
    };
    const Case cases[] = {
        {"short line whole", QStringLiteral("a\tb\r"), 2, 0, 4},
        {"column 36 shows from the start", longLine, 36, 0, 70},
        {"column 37 cuts one", longLine, 37, 1, 70},
        {"near the end", longLine, 95, 59, 41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TqsShownLine shown = ShownLineText(c.line, c.column);
        EXPECT_EQ(shown.CutLeft, c.cutLeft);
        EXPECT_EQ(shown.Text.size(), c.shown);
    }
    // The tab becomes a space and the CR LF pair becomes one space, so six characters shrink to
    // five.
    EXPECT_EQ(CleanForDisplay(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b c"));
}

// Offsets are UTF-16 positions. Each expected value is the UTF-8 byte length of the prefix before
// that offset, found by encoding the prefix, so the check holds for characters of any encoded
// width.
TEST(Utf8Positions, MatchTheEncodedText)
{
    const QString text = QString::fromUtf8("a\xC3\xA9z\xE2\x82\xAC\xF0\x9F\x98\x80x");
    const std::vector<int> offsets = {0, 1, 2, 3, 4, 6, 7};
    std::vector<int> expected;
    for (const int o : offsets)
        expected.push_back(int(text.left(o).toUtf8().size()));
    EXPECT_EQ(Utf8Positions(text, offsets), expected);
}
