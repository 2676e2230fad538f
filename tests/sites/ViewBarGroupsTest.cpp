// The view bar's custom groups and their place in the settings store.
#include "sites/ViewBarGroups.h"
#include "common/TestSupport.h"
#include "sites/SitesTexts.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// As the assertions show, cleaning trims surrounding blanks and turns a backslash into a slash.
// Uniqueness ignores case, so "work/notes" collides with "Work/Notes" and sets the sGroupExists
// text in error. A name of only blanks is refused, and CleanGroupName cuts a 150-character name to
// 100.
TEST(ViewBarGroups, GroupNamesAreCleanedAndUnique)
{
    TqsViewBarGroups groups;
    QString error;
    EXPECT_TRUE(groups.AddGroup("  Work\\Notes  ", &error));
    EXPECT_EQ(groups.Groups().first().caption, "Work/Notes");
    EXPECT_FALSE(groups.AddGroup("work/notes", &error));
    EXPECT_EQ(error, sitetexts::sGroupExists.toString());
    EXPECT_FALSE(groups.AddGroup("   ", &error));
    EXPECT_EQ(TqsViewBarGroups::CleanGroupName(QString(150, u'x')).size(), 100);
}

TEST(ViewBarGroups, ItemsAreUniqueInTheirGroupAndCopiesGetFreeNames)
{
    TqsViewBarGroups groups;
    ASSERT_TRUE(groups.AddGroup("G", nullptr));
    QString error;
    // The item is given as {caption, target}. A second caption differing only in case is refused,
    // and so is a target of only blanks.
    ASSERT_TRUE(groups.AddItem(0, {"Site", "/x/site.css"}, &error));
    EXPECT_FALSE(groups.AddItem(0, {"site", "/y"}, &error));
    EXPECT_EQ(error, sitetexts::sItemExists.toString());
    EXPECT_FALSE(groups.AddItem(0, {"Other", "  "}, &error));
    // CopyItem returns the index of the copy at the end of the group: 1, 2, then 3. Captions go
    // "Copy of", then "Copy #2 of", "Copy #3 of", skipping names already taken.
    EXPECT_EQ(groups.CopyItem(0, 0), 1);
    EXPECT_EQ(groups.CopyItem(0, 0), 2);
    EXPECT_EQ(groups.CopyItem(0, 0), 3);
    QStringList captions;
    for (const TqsViewBarItem &item : groups.Groups().first().items)
        captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"Site", "Copy of Site", "Copy #2 of Site", "Copy #3 of Site"}));
    // Renaming the copy to "SITE" clashes with "Site" regardless of case. A free name is accepted.
    EXPECT_FALSE(groups.RenameItem(0, 1, "SITE"));
    EXPECT_TRUE(groups.RenameItem(0, 1, "Mine"));
}

TEST(ViewBarGroups, StoreKeepsGroupsItemsAndEmptyGroupsInOrder)
{
    const QString key = QStringLiteral("Software\\Test\\ViewBar");
    TqsViewBarGroups groups;
    groups.SetGroups({{"Zeta", {{"b", "/b.css"}, {"a", "http://h/a.html"}}}, {"Empty", {}}, {"Alpha", {}}});
    ASSERT_TRUE(groups.Save(key));
    TqsViewBarGroups loaded;
    ASSERT_TRUE(loaded.Load(key));
    // The groups are compared whole, so the order of groups and items and the two item-less groups
    // must survive the round trip.
    EXPECT_EQ(loaded.Groups(), groups.Groups());
    // Saving rewrites the key whole: a removed group is gone.
    groups.RemoveGroup(0);
    ASSERT_TRUE(groups.Save(key));
    ASSERT_TRUE(loaded.Load(key));
    // Three groups were saved first. After removing "Zeta" and saving again, loading must give 2,
    // not 3.
    EXPECT_EQ(loaded.Groups().size(), 2);
    // Loading a key that was never saved reports false.
    EXPECT_FALSE(TqsViewBarGroups().Load(QStringLiteral("Software\\Test\\Nothing")));
}

TEST(ViewBarGroups, DefaultGroupLinksTheMakersPagesWithTheCaller)
{
    const QList<TqsViewBarGroup> defaults = TqsViewBarGroups::DefaultGroups("skelmar");
    ASSERT_EQ(defaults.size(), 1);
    EXPECT_EQ(defaults.first().caption, "Resources");
    EXPECT_EQ(defaults.first().items.size(), 6);
    // The first item's target carries "id=3" and the caller name passed to DefaultGroups as
    // "caller=skelmar".
    EXPECT_TRUE(defaults.first().items.first().target.contains("id=3"));
    EXPECT_TRUE(defaults.first().items.first().target.contains("caller=skelmar"));
}

} // namespace
