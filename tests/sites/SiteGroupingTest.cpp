// Grouping of documents in the site views, and the "Changed within" list.
#include "sites/SiteGrouping.h"
#include "common/TestSupport.h"
#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Builds a record with only the fields that grouping reads. A modified value of 0 marks a file
// that was not found, as the first test shows.
TqsFileRec Rec(const QString &path, double modified = 0, const QString &title = {})
{
    TqsFileRec rec;
    rec.path = path;
    rec.modified = modified;
    rec.title = title;
    return rec;
}

// Noon keeps the day count well inside the day it names.
double Day(int year, int month, int day)
{
    return DateTimeToDays(QDateTime(QDate(year, month, day), QTime(12, 0)));
}

QStringList Captions(const QList<TqsFileGroup> &groups)
{
    QStringList captions;
    for (const TqsFileGroup &group : groups)
        captions << group.caption;
    return captions;
}

TEST(SiteGrouping, DatesGoNewestFirstAndMissingFilesLast)
{
    const TqsFileRecArray recs = {Rec("/r/a.htm", Day(2024, 3, 1)), Rec("/r/b.htm", 0),
                                  Rec("/r/c.htm", Day(2025, 1, 9)), Rec("/r/d.htm", Day(2024, 3, 1))};
    // b.htm, with modified 0, goes to the not-found group at the end. a.htm and d.htm share a day
    // and keep their input order, 0 then 3.
    const QList<TqsFileGroup> groups = GroupFileRecs(recs, TqsFileTreeColumn::fgrpModifiedDate, "/r/");
    EXPECT_EQ(Captions(groups),
              (QStringList{"January 9, 2025", "March 1, 2024", sitetexts::sFileNotFoundGroup.toString()}));
    EXPECT_EQ(groups.at(1).members, (QList<int>{0, 3}));
}

TEST(SiteGrouping, FoldersAreShownRelativeToTheRoot)
{
    const TqsFileRecArray recs = {Rec("/r/sub/folder/x.htm"), Rec("/r/a.htm"), Rec("/r/Sub/y.htm"),
                                  Rec("/r/sub/folder/z.htm")};
    // Folder captions drop the root prefix, and a nested folder is one group named by its whole
    // relative path.
    const QList<TqsFileGroup> groups = GroupFileRecs(recs, TqsFileTreeColumn::fgrpPath, "/r/");
    // The root itself keeps its full path; case alone makes another folder
    // here, where file names tell case apart.
    EXPECT_EQ(Captions(groups), (QStringList{"/r/", "/Sub", "/sub/folder"}));
    EXPECT_EQ(groups.at(2).members, (QList<int>{0, 3}));
}

TEST(SiteGrouping, TitlesAndNamesGroupWithoutRegardToCase)
{
    const TqsFileRecArray recs = {Rec("/r/a.htm", 0, "Home"), Rec("/r/b.htm", 0, ""),
                                  Rec("/r/c.htm", 0, "home"), Rec("/r/x/a.htm", 0, "About")};
    // The first spelling met, "Home", names the group that also takes "home".
    const QList<TqsFileGroup> byTitle = GroupFileRecs(recs, TqsFileTreeColumn::fgrpTitle, "/r/");
    // An empty title is a group with an empty caption.
    EXPECT_EQ(Captions(byTitle), (QStringList{"", "About", "Home"}));
    EXPECT_EQ(byTitle.at(2).members, (QList<int>{0, 2}));
    // Grouped by file name, /r/a.htm and /r/x/a.htm join one group despite different folders.
    const QList<TqsFileGroup> byName = GroupFileRecs(recs, TqsFileTreeColumn::fgrpFilename, "/r/");
    EXPECT_EQ(Captions(byName), (QStringList{"a.htm", "b.htm", "c.htm"}));
    // fgrpNone gives no groups at all.
    EXPECT_TRUE(GroupFileRecs(recs, TqsFileTreeColumn::fgrpNone, "/r/").isEmpty());
}

TEST(SiteGrouping, KeysSplitIntoNameAndFolder)
{
    EXPECT_EQ(KeyNamePart("/r/x/a.css"), "a.css");
    EXPECT_EQ(KeyFolderPart("/r/x/a.css"), "/r/x/");
    // A URL key has no folder part: the whole key is its name.
    EXPECT_EQ(KeyNamePart("http://h/s/a.css"), "http://h/s/a.css");
    EXPECT_EQ(KeyFolderPart("http://h/s/a.css"), "");
}

TEST(SiteGrouping, ChangedWithinPicksTheEntryOfTheStoredDays)
{
    const QStringList entries = ChangedWithinEntries();
    EXPECT_EQ(entries.first(), "Today");
    struct Case
    {
        int days;
        QString entry;
    };
    // Each case checks both directions: from stored days to list entry, and from entry back to
    // days.
    for (const Case &c : {Case{0, "Today"}, Case{3, "3 days"}, Case{30, "30 days"}, Case{365, "365 days"}}) {
        SCOPED_TRACE(c.days);
        ASSERT_GE(ChangedWithinIndex(c.days), 0);
        EXPECT_EQ(entries.at(ChangedWithinIndex(c.days)), c.entry);
        EXPECT_EQ(ChangedWithinDays(c.entry), c.days);
    }
    // 6 is not a stored choice, so it has no index. An unknown entry reads as 7 days.
    EXPECT_EQ(ChangedWithinIndex(6), -1);
    EXPECT_EQ(ChangedWithinDays("soon"), 7);
}

} // namespace
