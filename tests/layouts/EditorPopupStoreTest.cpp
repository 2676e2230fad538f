// The editor menu store in the settings store.
#include "layouts/EditorPopupStore.h"
#include "settings/RegistryStore.h"

#include <gtest/gtest.h>

using namespace skelmar;

TEST(EditorPopupStore, RoundTripAndReset)
{
    // The settings store is shared and persists between runs, so it is reset first; after a reset,
    // loading yields no value at all rather than an empty list.
    ResetEditorPopup();
    EXPECT_FALSE(LoadEditorPopup().has_value());
    const QList<TqsPopupItemRec> items = {{QStringLiteral("actEditUndo"), false, true},
                                          {QStringLiteral("actEditCut"), true, true},
                                          {QStringLiteral("actEditCopy"), false, false}};
    ASSERT_TRUE(SaveEditorPopup(items));
    EXPECT_EQ(LoadEditorPopup(), items);
    // Saving replaces the whole list: no item of the longer one is left.
    ASSERT_TRUE(SaveEditorPopup(items.mid(0, 1)));
    EXPECT_EQ(LoadEditorPopup(), items.mid(0, 1));
    // "ItemLink1" would hold the second item. It must be gone after saving a list of one.
    EXPECT_FALSE(RegistryStore::Instance().KeyExists(RegRoot::CurrentUser, EditorPopupKey() + "\\ItemLink1"));
    ASSERT_TRUE(ResetEditorPopup());
    EXPECT_FALSE(LoadEditorPopup().has_value());
}

TEST(EditorPopupStore, DamagedCountIsBounded)
{
    ASSERT_TRUE(SaveEditorPopup({{QStringLiteral("actEditUndo"), false, true}}));
    // A damaged count of 2^40 is written directly, yet loading still returns just the one stored
    // item. The final reset leaves the store clean for other tests.
    RegistryStore::Instance().WriteValue(RegRoot::CurrentUser, EditorPopupKey(),
                                         QStringLiteral("ItemLinkCount"), RegValue::Integer(1LL << 40));
    const auto loaded = LoadEditorPopup();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->size(), 1);
    ResetEditorPopup();
}
