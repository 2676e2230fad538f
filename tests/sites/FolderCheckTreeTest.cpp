// The Exclusions dialog's folder tree without its widget: lazy listing, no
// symbolic links followed, and how check marks spread.
#include "sites/FolderCheckTree.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

class FolderCheckTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *folder : {"images/icons", "images/photos", "_notes/old", "a_b", "docs/api/v1"})
            ASSERT_TRUE(QDir().mkpath(Root() + QLatin1String(folder)));
        tree.SetRoot(Root());
    }
    QString Root() const { return dir.path() + QStringLiteral("/site/"); }
    int Node(const QString &relative)
    {
        // Lists the folders on the way, as opening them in the dialog does.
        QString path = Root();
        int node = 0;
        for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
            tree.LoadChildren(node);
            path += part + u'/';
            node = tree.Find(path);
            if (node < 0)
                return -1;
        }
        return node;
    }
    bool Checked(const QString &relative) { return tree.At(Node(relative)).checked; }

    QTemporaryDir dir;
    TqsFolderCheckTree tree;
};

TEST_F(FolderCheckTreeTest, ListsOnlyWhatWasOpened)
{
    EXPECT_TRUE(tree.At(0).loaded);
    EXPECT_EQ(tree.At(0).children.size(), 4);
    // Nothing below the first level is listed until its folder is opened.
    EXPECT_EQ(tree.Find(Root() + "images/icons/"), -1);
    EXPECT_TRUE(tree.MayHaveChildren(tree.Find(Root() + "images/")));
    EXPECT_FALSE(tree.MayHaveChildren(tree.Find(Root() + "a_b/")));
    EXPECT_GE(Node("images/icons"), 0);
}

TEST_F(FolderCheckTreeTest, SymbolicLinksAreNeverFollowed)
{
    // A link back to the root would make the tree endless.
    ASSERT_TRUE(QFile::link(Root(), Root() + "docs/loop"));
    ASSERT_TRUE(QFile::link(Root() + "images", Root() + "pictures"));
    tree.SetRoot(Root());
    EXPECT_EQ(tree.Find(Root() + "pictures/"), -1);
    EXPECT_EQ(Node("docs/loop"), -1);
    tree.CheckUnderscoreFolders();
    EXPECT_EQ(tree.ExcludedFolders(), QStringList{Root() + "_notes/"});
}

TEST_F(FolderCheckTreeTest, CheckingSpreadsDownAndUncheckingUpToTheRoot)
{
    tree.SetChecked(Node("images"), true);
    EXPECT_TRUE(Checked("images/icons"));
    EXPECT_TRUE(Checked("images/photos"));
    tree.SetChecked(Node("images/icons"), false);
    EXPECT_FALSE(Checked("images"));
    EXPECT_TRUE(Checked("images/photos"));
    EXPECT_EQ(tree.ExcludedFolders(), QStringList{Root() + "images/photos/"});
    // The root never gets a mark.
    tree.SetChecked(0, true);
    EXPECT_FALSE(tree.At(0).checked);
}

TEST_F(FolderCheckTreeTest, FoldersListedLaterInheritTheirParentsMark)
{
    const int docs = tree.Find(Root() + "docs/");
    tree.SetChecked(docs, true);
    EXPECT_TRUE(Checked("docs/api/v1"));
    EXPECT_EQ(tree.ExcludedFolders(),
              (QStringList{Root() + "docs/", Root() + "docs/api/", Root() + "docs/api/v1/"}));
}

TEST_F(FolderCheckTreeTest, UnderscoreFoldersAreCheckedWithWhatIsBelowThem)
{
    tree.CheckUnderscoreFolders();
    EXPECT_TRUE(Checked("_notes"));
    EXPECT_TRUE(Checked("_notes/old"));
    EXPECT_FALSE(Checked("a_b"));
}

TEST_F(FolderCheckTreeTest, StoredExclusionsCheckTheirFoldersWhenListed)
{
    tree.SetExcludedFolders({Root() + "_notes/", Root() + "docs/api/v1"});
    EXPECT_TRUE(Checked("_notes"));
    EXPECT_TRUE(Checked("_notes/old"));
    EXPECT_FALSE(Checked("docs"));
    EXPECT_TRUE(Checked("docs/api/v1"));
    // An exclusion below a folder never opened is kept as it was.
    TqsFolderCheckTree fresh;
    fresh.SetRoot(Root());
    fresh.SetExcludedFolders({Root() + "docs/api/v1/"});
    EXPECT_EQ(fresh.ExcludedFolders(), QStringList{Root() + "docs/api/v1/"});
    // Unchecking a folder above it drops it.
    fresh.SetChecked(fresh.Find(Root() + "docs/"), true);
    fresh.SetChecked(fresh.Find(Root() + "docs/"), false);
    EXPECT_TRUE(fresh.ExcludedFolders().isEmpty());
}

} // namespace
