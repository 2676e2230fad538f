// The three stored lists of the preview: DOCTYPEs, server mappings and
// preview files.
#include "common/TestSupport.h"
#include "preview/u_DocType.h"
#include "preview/u_Mappings.h"
#include "preview/u_PreviewFiles.h"
#include "settings/u_RegProcs.h"

#include <QDir>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Fixture: each test starts with none of the three lists stored, so the getters fall back to their
// built-in content. ForgetMappings drops any mapping list held in memory, so what follows sees
// only what is stored.
class PreviewLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteKey(DocTypesKey());
        RegDeleteKey(MappingsKey());
        RegDeleteKey(PreviewFilesKey());
        ForgetMappings();
    }
};

// With no stored list the eight built-in entries come back. Entries 2 and 4 carry the same public
// identifier, and only entry 4 adds the strict.dtd address. The lower-case name at 45 still finds
// entry 2's text, so the name lookup ignores case. The "(None/Unchanged)" placeholder has no text.
TEST_F(PreviewLists, DefaultDocTypes)
{
    const TqsDocTypeArray list = GetDocTypes();
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list.at(0).Name, QStringLiteral("HTML 4.0 Strict"));
    EXPECT_EQ(list.at(2).Text, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Strict//EN\">"));
    EXPECT_EQ(list.at(4).Text, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                              "\"http://www.w3.org/TR/html4/strict.dtd\">"));
    EXPECT_EQ(list.at(5).Text,
              QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                             "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    EXPECT_EQ(list.at(6).Text, QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"));
    EXPECT_EQ(list.at(7).Text,
              QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    EXPECT_EQ(GetDocTypeText(QStringLiteral("html 4.01 strict")), list.at(2).Text);
    EXPECT_TRUE(GetDocTypeText(QStringLiteral("(None/Unchanged)")).isEmpty());
}

// A saved list replaces the defaults completely and keeps its own order, with Zed before Alpha and
// no sorting. FindDocTypeByText ignores case: "<!doctype HTML>" finds index 1, and no match gives
// -1.
TEST_F(PreviewLists, SavedDocTypesReplaceDefaultsInOrder)
{
    const TqsDocTypeArray mine = {{QStringLiteral("Zed"), QStringLiteral("<!DOCTYPE z>")},
                                  {QStringLiteral("Alpha"), QStringLiteral("<!DOCTYPE html>")}};
    ASSERT_TRUE(SaveDocTypes(mine));
    EXPECT_EQ(GetDocTypes(), mine);
    EXPECT_EQ(FindDocTypeByText(mine, QStringLiteral("<!doctype HTML>")), 1);
    EXPECT_EQ(FindDocTypeByText(mine, QStringLiteral("none")), -1);
}

TEST_F(PreviewLists, MappingsMapBothWays)
{
    ASSERT_TRUE(SaveMappings({QStringLiteral("/srv/web")}, {QStringLiteral("http://localhost/")}));
    EXPECT_EQ(GetMappingCount(), 1);
    EXPECT_TRUE(IsMappedPath(QStringLiteral("/SRV/Web/a/b.php")));
    EXPECT_EQ(MapToUrl(QStringLiteral("/srv/web/a/b.php")), QStringLiteral("http://localhost/a/b.php"));
    EXPECT_EQ(MapToPath(QStringLiteral("http://LOCALHOST/a/b.php")), QStringLiteral("/srv/web/a/b.php"));
    EXPECT_EQ(MapToUrl(QStringLiteral("/other/a.htm")), QStringLiteral("/other/a.htm"));
    // Found anywhere in the path, not only at its start.
    EXPECT_EQ(MapToUrl(QStringLiteral("/x/srv/web/p.htm")), QStringLiteral("http://localhost/p.htm"));
    EXPECT_EQ(GetMappingTo(QStringLiteral("/SRV/WEB/")), QStringLiteral("http://localhost/"));
    EXPECT_EQ(GetMappingFrom(QStringLiteral("http://localhost/")), QStringLiteral("/srv/web/"));
}

// Only the first pair has both sides; the other two each have an empty side and are dropped. The
// spaces around " c:\docs " are trimmed and a backslash is added to match the path's own
// separator. The "to" side's backslash becomes "/" but gets no trailing separator when stored;
// MappingSideWithSeparator adds one when asked.
TEST_F(PreviewLists, MappingSeparatorsAndSkippedPairs)
{
    ASSERT_TRUE(SaveMappings({QStringLiteral(" c:\\docs "), QStringLiteral("/a"), QString()},
                             {QStringLiteral("localhost\\docs"), QString(), QStringLiteral("http://x/")}));
    QStringList froms;
    QStringList tos;
    ASSERT_TRUE(GetMappings(froms, tos));
    EXPECT_EQ(froms, QStringList{QStringLiteral("c:\\docs\\")});
    EXPECT_EQ(tos, QStringList{QStringLiteral("localhost/docs")});
    EXPECT_EQ(MappingSideWithSeparator(QStringLiteral("localhost/docs")), QStringLiteral("localhost/docs/"));
}

TEST_F(PreviewLists, EarlierMappingWins)
{
    ASSERT_TRUE(SaveMappings({QStringLiteral("/web/"), QStringLiteral("/web/sub/")},
                             {QStringLiteral("http://one/"), QStringLiteral("http://two/")}));
    EXPECT_EQ(MapToUrl(QStringLiteral("/web/sub/a.htm")), QStringLiteral("http://one/sub/a.htm"));
}

// A list that cannot be saved must not cost the stored mappings.
TEST_F(PreviewLists, BadMappingListKeepsStoredOnes)
{
    ASSERT_TRUE(SaveMappings({QStringLiteral("/web/")}, {QStringLiteral("http://one/")}));
    QString error;
    // Two "from" entries against one "to" cannot be paired, so the save fails, says why, and
    // writes nothing.
    EXPECT_FALSE(
        SaveMappings({QStringLiteral("/a/"), QStringLiteral("/b/")}, {QStringLiteral("http://a/")}, &error));
    EXPECT_FALSE(error.isEmpty());
    // Dropping the in-memory list makes the next call reread the store, which proves the failed
    // save did not overwrite the stored pair.
    ForgetMappings();
    EXPECT_EQ(GetMappingCount(), 1);
    EXPECT_EQ(MapToUrl(QStringLiteral("/web/x")), QStringLiteral("http://one/x"));
    // An empty list on either side leaves none.
    EXPECT_TRUE(SaveMappings({}, {}));
    EXPECT_EQ(GetMappingCount(), 0);
}

// Preview files are compared ignoring case and a trailing separator. The second add repeats the
// first, and the first spelling is kept. "/Site/" is stored as "/Site", so the fourth add repeats
// it. Removal uses the same comparison, so "/SITE/" removes "/Site". Removing an absent name
// changes nothing.
TEST_F(PreviewLists, PreviewFilesCompareNormalised)
{
    AddPreviewFile(QStringLiteral("/Site/Index.htm"));
    AddPreviewFile(QStringLiteral("/site/index.htm"));
    AddPreviewFile(QStringLiteral("/Site/"));
    AddPreviewFile(QStringLiteral("/Site"));
    QStringList list;
    ASSERT_TRUE(GetPreviewFiles(list));
    EXPECT_EQ(list, (QStringList{QStringLiteral("/Site/Index.htm"), QStringLiteral("/Site")}));
    RemovePreviewFile(QStringLiteral("/SITE/"));
    EXPECT_EQ(GetPreviewFileCount(), 1);
    RemovePreviewFile(QStringLiteral("/nothing"));
    EXPECT_EQ(GetPreviewFileCount(), 1);
}

} // namespace
} // namespace skelmar
