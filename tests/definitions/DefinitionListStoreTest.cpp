// The checker's definition list in the settings store: where it is kept, and
// that a list saved by one run is read back by the next.

#include "definitions/DefinitionListStore.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"
#include "settings/RegistryStore.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// A settings store of its own in a fresh folder, and a definitions folder.
class DefinitionListStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storeFolder.isValid());
        ASSERT_TRUE(defFolder.isValid());
        RegistryStore::Instance().SetFolder(storeFolder.path());
        for (const char *name : {"CSS Level 1", "CSS Level 2", "Opera 5"})
            ASSERT_TRUE(test::WriteAll(Path(name), "[definition]\nversion=2.5\n\n[color]\nvalue1=<color>\n"));
    }
    void TearDown() override { RegistryStore::Instance().SetFolder(QString()); }

    QString Path(const char *name) const { return defFolder.filePath(Q(name) + Q(".def")); }
    static QString Value(int n) { return kCheckDefinitionValuePrefix.toString() + QString::number(n); }

    QTemporaryDir storeFolder;
    QTemporaryDir defFolder;
};

TEST_F(DefinitionListStoreTest, ListLivesUnderTheCheckerKeyOfTheSettings)
{
    EXPECT_EQ(kCheckDefinitionsKey.toString(), SettingsRootKey() + Q("\\StyleChecker\\CssDefs"));
    TqsRegDefinitionListStore store;
    EXPECT_EQ(store.Key(), kCheckDefinitionsKey.toString());

    TqsStyleDefCatalogue catalogue(defFolder.path());
    catalogue.SaveCheckDefinitions(store, {Path("Opera 5"), Path("CSS Level 1")});
    EXPECT_EQ(RegReadString(store.Key(), Value(0), QString()), Q("Opera 5"));
    EXPECT_EQ(RegReadString(store.Key(), Value(1), QString()), Q("CSS Level 1"));
    EXPECT_FALSE(RegValueExists(store.Key(), Value(2)));
}

TEST_F(DefinitionListStoreTest, SavedListIsReadByTheNextRun)
{
    {
        TqsStyleDefCatalogue catalogue(defFolder.path());
        TqsRegDefinitionListStore store;
        catalogue.SaveCheckDefinitions(store, {Path("CSS Level 2"), Path("Gone"), Path("Opera 5")});
    }
    RegistryStore::Instance().Reload(); // drop what is in memory, as a new run would

    TqsStyleDefCatalogue catalogue(defFolder.path());
    TqsRegDefinitionListStore store;
    QStringList paths;
    ASSERT_TRUE(catalogue.LoadCheckDefinitions(store, paths));
    EXPECT_EQ(paths, (QStringList{Path("CSS Level 2"), Path("Opera 5")}));
}

// Saving rewrites the whole key: a shorter list leaves no stale entries from
// a longer one, and an empty list removes the key.
TEST_F(DefinitionListStoreTest, SavingReplacesTheWholeList)
{
    TqsStyleDefCatalogue catalogue(defFolder.path());
    TqsRegDefinitionListStore store;
    catalogue.SaveDefaultCheckDefinitions(store);
    ASSERT_EQ(store.ReadValue(Value(2)), Q("Opera 5"));

    catalogue.SaveCheckDefinitions(store, {Path("CSS Level 2")});
    RegistryStore::Instance().Reload();
    EXPECT_EQ(store.ReadValue(Value(0)), Q("CSS Level 2"));
    EXPECT_TRUE(store.ReadValue(Value(1)).isEmpty());
    EXPECT_TRUE(store.ReadValue(Value(2)).isEmpty());

    catalogue.SaveCheckDefinitions(store, {});
    RegistryStore::Instance().Reload();
    EXPECT_FALSE(RegKeyExists(store.Key()));
    QStringList paths;
    EXPECT_FALSE(catalogue.LoadCheckDefinitions(store, paths));
}

// Another part of the program keeps its own values beside the list; the
// adapter touches only its key.
TEST_F(DefinitionListStoreTest, OtherKeysAreLeftAlone)
{
    const QString sibling = SettingsRootKey() + Q("\\StyleChecker");
    ASSERT_TRUE(RegWriteString(sibling, Q("Keep"), Q("yes")));
    TqsStyleDefCatalogue catalogue(defFolder.path());
    TqsRegDefinitionListStore store;
    catalogue.SaveCheckDefinitions(store, {Path("CSS Level 1")});
    catalogue.SaveCheckDefinitions(store, {});
    EXPECT_EQ(RegReadString(sibling, Q("Keep"), QString()), Q("yes"));
}

} // namespace
