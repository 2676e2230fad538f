// The favourite folders list: separators, roots, duplicates, add and remove.
#include "preferences/FavoriteFolders.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

// At most one trailing separator of either kind is dropped ("/home//" keeps one). A root, "/",
// "C:\\" or "\\", is kept whole, and empty input stays empty.
TEST(FavoriteFolders, TrailingSeparatorsAndRoots)
{
    struct Case
    {
        const char *folder;
        const char *expected;
    };
    const Case cases[] = {
        {"/home/user/css/", "/home/user/css"},
        {"/home/user/css", "/home/user/css"},
        {"C:\\Sites\\", "C:\\Sites"},
        {"/home//", "/home/"}, // one separator only
        // A root keeps its separator: stripping used to leave "" and "C:".
        {"/", "/"},
        {"C:\\", "C:\\"},
        {"\\", "\\"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(StripFavoriteSeparator(QString::fromUtf8(c.folder)), QString::fromUtf8(c.expected));
    }
}

// Starts from an empty list. Added folders are stored stripped, and "/" stays a root. "/SRV/WWW"
// and "/srv/www/" are refused as the same folder, an empty name is refused, and adding order is
// kept.
TEST(FavoriteFolders, AddRefusesDuplicatesByCaseAndSeparator)
{
    ASSERT_TRUE(SaveFavorites({}));
    EXPECT_TRUE(AddFavorite(QStringLiteral("/srv/www/")));
    EXPECT_TRUE(AddFavorite(QStringLiteral("/")));
    EXPECT_FALSE(AddFavorite(QStringLiteral("/SRV/WWW")));
    EXPECT_FALSE(AddFavorite(QStringLiteral("/srv/www/")));
    EXPECT_FALSE(AddFavorite(QString()));
    EXPECT_TRUE(AddFavorite(QStringLiteral("/home/user")));
    EXPECT_EQ(LoadFavorites(),
              (QStringList{QStringLiteral("/srv/www"), QStringLiteral("/"), QStringLiteral("/home/user")}));
}

// "/B/" removes "/b" by the same matching. An absent folder gives false, the root "/" can be
// removed, and the rest keep their order.
TEST(FavoriteFolders, RemoveIgnoresCaseAndSeparatorAndKeepsOrder)
{
    ASSERT_TRUE(SaveFavorites(
        {QStringLiteral("/a"), QStringLiteral("/"), QStringLiteral("/b"), QStringLiteral("/c")}));
    EXPECT_TRUE(RemoveFavorite(QStringLiteral("/B/")));
    EXPECT_FALSE(RemoveFavorite(QStringLiteral("/missing")));
    EXPECT_TRUE(RemoveFavorite(QStringLiteral("/")));
    EXPECT_EQ(LoadFavorites(), (QStringList{QStringLiteral("/a"), QStringLiteral("/c")}));
}

// Saving strips each entry and drops empty ones and later duplicates: "/X" repeats "/x", so the
// first spelling stays. ContainsFavorite matches the same way, so "/Y/" finds "/y".
TEST(FavoriteFolders, SavingDropsDuplicatesAndEmptyEntries)
{
    ASSERT_TRUE(
        SaveFavorites({QStringLiteral("/x/"), QString(), QStringLiteral("/X"), QStringLiteral("/y")}));
    EXPECT_EQ(LoadFavorites(), (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
    EXPECT_TRUE(ContainsFavorite(LoadFavorites(), QStringLiteral("/Y/")));
    EXPECT_FALSE(ContainsFavorite(LoadFavorites(), QStringLiteral("/z")));
}
