/*
 * Checks the widget-free logic behind the Options dialog: the page table's order and title lookup,
 * the session that tracks which pages were loaded and changed and then saves them, and the
 * converters between stored setting strings and what the pages show. The session cases depend on
 * call order: a change made between BeginLoad and EndLoad does not count, and SaveModified walks
 * the changed pages in the order of their first change.
 */
#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsSession.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

TEST(OptionsPageTableTest, TreeOrderParentsAndTitleLookup)
{
    QList<int> numbers;
    for (const TqsOptionsPageInfo &page : OptionsPages())
        numbers << page.Number;
    // The expected list is tree order, not numeric order: 45 and 46 sit between 8 and 25, and 7
    // comes last.
    EXPECT_EQ(numbers, (QList<int>{1,  2,  3,  5,  6,  8,  45, 46, 25, 4,  10, 15,
                                   16, 17, 18, 19, 30, 35, 36, 37, 38, 40, 50, 7}));
    // A child always follows its parent in the table.
    QList<int> seen;
    // Parent 0 marks a top-level page; any other parent must already be in seen, so a child listed
    // before its parent fails here with its own number.
    for (const TqsOptionsPageInfo &page : OptionsPages()) {
        if (page.Parent != 0) {
            EXPECT_TRUE(seen.contains(page.Parent)) << page.Number;
        }
        seen << page.Number;
    }
    // Letter case is ignored, but the whole title must match: "Shortcuts" alone finds NoPage, and
    // 9, absent from the table, gives nullptr.
    EXPECT_EQ(OptionsPageOfTitle(QStringLiteral("w3c css VALIDATOR")), 38);
    EXPECT_EQ(OptionsPageOfTitle(QStringLiteral("Keyboard Shortcuts")), 30);
    EXPECT_EQ(OptionsPageOfTitle(QStringLiteral("Shortcuts")), optionspage::NoPage);
    EXPECT_EQ(OptionsPageInfo(9), nullptr);
}

TEST(OptionsSessionTest, ChangesWhileLoadingDoNotCountAndLoadingVoidsEarlierChanges)
{
    TqsOptionsSession session;
    session.BeginLoad();
    // Between BeginLoad and EndLoad, MarkModified returns false and records nothing, so filling
    // the widgets does not mark the page changed.
    EXPECT_FALSE(session.MarkModified(1));
    session.EndLoad(1);
    EXPECT_TRUE(session.IsLoaded(1));
    EXPECT_TRUE(session.ModifiedPages().isEmpty());

    EXPECT_TRUE(session.MarkModified(5));
    EXPECT_TRUE(session.MarkModified(1));
    EXPECT_TRUE(session.MarkModified(5));
    // Only a page's first change sets its place: marking 5, 1, 5 leaves {5, 1}.
    EXPECT_EQ(session.ModifiedPages(), (QList<int>{5, 1}));
    // A page loaded again forgets its changes.
    session.BeginLoad();
    session.EndLoad(5);
    EXPECT_EQ(session.ModifiedPages(), (QList<int>{1}));
}

TEST(OptionsSessionTest, SavingStopsAtTheFirstRefusalAndKeepsTheRest)
{
    TqsOptionsSession session;
    for (int page : {15, 36, 2})
        session.MarkModified(page);
    QList<int> saved;
    const auto save = [&saved](int page) {
        if (page == 36)
            return false;
        saved << page;
        return true;
    };
    // SaveModified returns the first refusing page: 15 is saved and dropped, while 36 and the
    // untried 2 stay modified.
    EXPECT_EQ(session.SaveModified(save), 36);
    EXPECT_EQ(saved, (QList<int>{15}));
    EXPECT_EQ(session.ModifiedPages(), (QList<int>{36, 2}));

    saved.clear();
    EXPECT_EQ(session.SaveModified([&saved](int page) {
        saved << page;
        return true;
    }),
              0);
    EXPECT_EQ(saved, (QList<int>{36, 2}));
    EXPECT_TRUE(session.ModifiedPages().isEmpty());
}

TEST(OptionsConvertersTest, ColonSpacingRoundTrips)
{
    const struct
    {
        const char *stored;
        bool before, after;
    } cases[] = {{":", false, false}, {" :", true, false}, {": ", false, true}, {" : ", true, true}};
    for (const auto &c : cases) {
        const TqsColonSpacing spacing = ColonSpacingOf(QLatin1String(c.stored));
        EXPECT_EQ(spacing.Before, c.before) << c.stored;
        EXPECT_EQ(spacing.After, c.after) << c.stored;
        // Each of the four stored forms parses and then prints back as the same string.
        EXPECT_EQ(ColonStrOf(spacing), QLatin1String(c.stored));
    }
}

TEST(OptionsConvertersTest, ExtensionsAreTrimmedTerminatedAndDefaulted)
{
    // Blank or empty input takes the given default, text is trimmed, and each extension ends with
    // ";", with none added twice.
    EXPECT_EQ(NormalizedExtensions(QStringLiteral("  "), kDefaultCssExtensions.toString()),
              QStringLiteral("css;"));
    EXPECT_EQ(NormalizedExtensions(QString(), kDefaultHtmlExtensions.toString()),
              QStringLiteral("html;htm;"));
    EXPECT_EQ(NormalizedExtensions(QStringLiteral(" css;less "), QStringLiteral("x;")),
              QStringLiteral("css;less;"));
    EXPECT_EQ(NormalizedExtensions(QStringLiteral("css;"), QStringLiteral("x;")), QStringLiteral("css;"));
}

TEST(OptionsConvertersTest, InsightDelayPositionsAndOddDelays)
{
    // Each slider position maps to a delay that maps back to it; a delay no position produces,
    // such as 100 or 99999, falls to position 5.
    for (int position = 0; position < kInsightDelayPositions; ++position)
        EXPECT_EQ(InsightDelayPosition(InsightDelayMs(position)), position);
    EXPECT_EQ(InsightDelayMs(8), 2000);
    for (int odd : {-250, 100, 2250, 99999})
        EXPECT_EQ(InsightDelayPosition(odd), 5) << odd;
}

TEST(OptionsConvertersTest, TimeoutDaysAndWarningLevels)
{
    // Seconds and milliseconds differ by 1000 (15000 to 15). Days are trimmed, and a non-number
    // such as "soon" gives 7. The level is the text before " = ". "0" is list entry 2, and an
    // unknown "7" is -1.
    EXPECT_EQ(TimeoutSecondsOf(15000), 15);
    EXPECT_EQ(TimeoutMsOf(30), 30000);
    EXPECT_EQ(RebuildDaysOf(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(RebuildDaysOf(QStringLiteral("soon")), 7);
    EXPECT_EQ(W3CWarningLevelOf(QStringLiteral("no = No warnings")), QStringLiteral("no"));
    EXPECT_EQ(W3CWarningLevelIndex(QStringLiteral("0")), 2);
    EXPECT_EQ(W3CWarningLevelIndex(QStringLiteral("7")), -1);
}

} // namespace
} // namespace skelmar
