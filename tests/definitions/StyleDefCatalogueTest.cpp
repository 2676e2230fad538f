// The catalogue: display names, loading once, failed loads, the checker's
// definition list, icon keys and the active and dialog definitions.

#include "definitions/StyleDefCatalogue.h"
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/DefinitionNames.h"
#include "definitions/DefinitionTexts.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// A registry key in memory: value names compare without case.
class MemoryListStore : public IDefinitionListStore
{
public:
    QString ReadValue(const QString &name) const override { return values.value(name.toLower()); }
    void DeleteKey() override { values.clear(); }
    void WriteValue(const QString &name, const QString &data) override
    {
        values.insert(name.toLower(), data);
    }
    QMap<QString, QString> values;
};

const QByteArray kSmallDefinition = "[definition]\nversion=2.5\nicon=%1\n\n[color]\nvalue1=<color>\n";

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Write("CSS Level 1", "w3c");
        Write("Opera 5", "  MSIE ");
        Write("b.c", "ie");
        Write("Netscape 4", "");
        ASSERT_TRUE(test::WriteAll(Path("Broken"), "[definition]\nversion=9\n\n[color]\nvalue1=red\n"));
    }
    void Write(const char *name, const char *icon)
    {
        ASSERT_TRUE(test::WriteAll(Path(name), QByteArray(kSmallDefinition).replace("%1", icon)));
    }
    QString Path(const char *name) const { return folder.filePath(Q(name) + Q(".def")); }

    QTemporaryDir folder;
    test::FakePrompt prompt{PromptAnswer::Ok};
};

TEST(DefinitionNames, DisplayNameDropsFolderAndExtension)
{
    EXPECT_EQ(DefinitionDisplayName(Q("/defs/Netscape 6.1.def")), Q("Netscape 6.1"));
    EXPECT_EQ(DefinitionDisplayName(Q("a/b.c.def")), Q("b.c"));
    EXPECT_EQ(DefinitionDisplayName(Q("C:\\defs\\Opera 5.def")), Q("Opera 5"));
    EXPECT_EQ(DefinitionDisplayName(Q("/defs/NoExtension")), Q("NoExtension"));
}

TEST_F(CatalogueTest, ListsDisplayNamesOnceAndKeepsTheList)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    QStringList names;
    ASSERT_TRUE(catalogue.ListDefinitions(names));
    EXPECT_EQ(names, (QStringList{"b.c", "Broken", "CSS Level 1", "Netscape 4", "Opera 5"}));
    Write("Later", "");
    catalogue.ListDefinitions(names);
    EXPECT_FALSE(names.contains(Q("Later"))) << "a file added during the run is seen at the next start";
    EXPECT_TRUE(catalogue.AnyDefinitions());
    EXPECT_FALSE(TqsStyleDefCatalogue(folder.filePath(Q("empty"))).AnyDefinitions());
}

TEST_F(CatalogueTest, LoadsEachDefinitionOnce)
{
    TqsStyleDefCatalogue catalogue(folder.path(), &prompt);
    TqsStyleDefinition *first = catalogue.GetDefinition(Path("CSS Level 1"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QFile::remove(Path("CSS Level 1")));
    // Another spelling of the same display name returns the cached object
    // without reading the (now deleted) file.
    EXPECT_EQ(catalogue.GetDefinition(folder.filePath(Q("CSS LEVEL 1.DEF"))), first);
    EXPECT_EQ(catalogue.GetDefinition(Path("Missing")), nullptr);
    Write("Missing", "");
    EXPECT_NE(catalogue.GetDefinition(Path("Missing")), nullptr) << "a missing file is not remembered";
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// A definition that fails to load would make every property "unknown" if it
// were used; it is reported once and handed to nobody.
TEST_F(CatalogueTest, FailedDefinitionIsReportedOnceAndNotUsed)
{
    TqsStyleDefCatalogue catalogue(folder.path(), &prompt);
    EXPECT_EQ(catalogue.GetDefinition(Path("Broken")), nullptr);
    EXPECT_EQ(catalogue.GetDefinition(Path("Broken")), nullptr);
    EXPECT_TRUE(catalogue.DefinitionFailed(Path("Broken")));
    EXPECT_EQ(prompt.messages, QStringList{deftext::sVersionMismatch.arg(Q("Broken"), Q("9"))});
}

TEST_F(CatalogueTest, StoredNameInAnotherCaseFindsItsFile)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    EXPECT_EQ(catalogue.DefinitionFileName(Q("opera 5")), Path("Opera 5"));
    EXPECT_NE(catalogue.GetDefinition(catalogue.DefinitionFileName(Q("OPERA 5"))), nullptr);
    EXPECT_EQ(catalogue.DefinitionFileName(Q("Nowhere")), Path("Nowhere"));
}

TEST_F(CatalogueTest, IconKeysAndResources)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    EXPECT_EQ(catalogue.DefinitionIconKey(Path("Opera 5")), std::optional<QString>(Q("msie")));
    EXPECT_EQ(TqsStyleDefCatalogue::DefinitionIconResource(Q("msie")), Q("IDB_SM_CSSDEF_MSIE"));
    EXPECT_EQ(TqsStyleDefCatalogue::DefinitionIconResource(*catalogue.DefinitionIconKey(Path("b.c"))),
              Q("IDB_SM_CSSDEF_DEFAULT"));
    EXPECT_EQ(TqsStyleDefCatalogue::DefinitionIconResource(Q("")), Q("IDB_SM_CSSDEF_DEFAULT"));
    EXPECT_EQ(catalogue.DefinitionIconKey(Path("Netscape 4")), std::optional<QString>(Q("")));
    EXPECT_EQ(catalogue.DefinitionIconKey(Path("Nowhere")), std::nullopt);
    // Cached per display name, but a deleted file has no picture.
    ASSERT_TRUE(QFile::remove(Path("Opera 5")));
    EXPECT_EQ(catalogue.DefinitionIconKey(Path("Opera 5")), std::nullopt);
}

TEST_F(CatalogueTest, CheckerListStopsAtAGapAndSkipsMissingFiles)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    MemoryListStore store;
    store.values = {{Q("styledefname0"), Q("CSS Level 1")}, {Q("styledefname2"), Q("Opera 5")}};
    QStringList paths;
    ASSERT_TRUE(catalogue.LoadCheckDefinitions(store, paths));
    EXPECT_EQ(paths, QStringList{Path("CSS Level 1")});

    store.values = {{Q("styledefname0"), Q("Deleted")}, {Q("styledefname1"), Q("Opera 5")}};
    paths.clear();
    ASSERT_TRUE(catalogue.LoadCheckDefinitions(store, paths));
    EXPECT_EQ(paths, QStringList{Path("Opera 5")});
    catalogue.SaveCheckDefinitions(store, paths);
    EXPECT_EQ(store.values, (QMap<QString, QString>{{Q("styledefname0"), Q("Opera 5")}}));

    catalogue.SaveCheckDefinitions(store, {});
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(CatalogueTest, DefaultCheckerListHoldsTheDefinitionsThatExist)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    MemoryListStore store;
    catalogue.SaveDefaultCheckDefinitions(store);
    EXPECT_EQ(store.values, (QMap<QString, QString>{{Q("styledefname0"), Q("CSS Level 1")},
                                                    {Q("styledefname1"), Q("Netscape 4")},
                                                    {Q("styledefname2"), Q("Opera 5")}}));
}

TEST_F(CatalogueTest, ActiveDefinitionFallsBackToTheDefault)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    TqsActiveDefinition active(catalogue);
    QString activeStyleDef = Q("Gone");
    ASSERT_NE(active.SetActiveDefinition(Path("Gone"), false, activeStyleDef, {}), nullptr);
    EXPECT_EQ(activeStyleDef, Q("CSS Level 1"));
    EXPECT_EQ(active.ActiveDefinitionFile(), Path("CSS Level 1"));

    ASSERT_TRUE(QFile::remove(Path("CSS Level 1")));
    TqsStyleDefCatalogue fresh(folder.path());
    TqsActiveDefinition none(fresh);
    EXPECT_EQ(none.SetActiveDefinition(Path("Gone"), true, activeStyleDef, {}), nullptr);
    EXPECT_TRUE(none.ActiveDefinitionFile().isEmpty());
}

TEST_F(CatalogueTest, DialogDefinitionFollowsTheActiveOneUnlessChosen)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    TqsActiveDefinition active(catalogue);
    QString stored;
    TqsStyleDefinition *opera = active.SetActiveDefinition(Path("Opera 5"), true, stored, {});
    EXPECT_EQ(stored, Q("Opera 5"));
    EXPECT_EQ(active.DialogDefinition({}), opera);

    TqsStyleDefinition *netscape = active.SetActiveDefinition(Path("Netscape 4"), true, stored, {});
    EXPECT_EQ(active.DialogDefinition({}), netscape)
        << "the cached dialog definition followed the active one";

    TqsStyleDefinition *cssOne = catalogue.GetDefinition(Path("CSS Level 1"));
    const QString chosen = Path("CSS Level 1");
    active.SetActiveDefinition(Path("Opera 5"), true, stored, chosen);
    EXPECT_EQ(active.DialogDefinition(chosen), netscape) << "a chosen dialog definition stays cached";
    TqsActiveDefinition other(catalogue);
    other.SetActiveDefinition(Path("Opera 5"), true, stored, chosen);
    EXPECT_EQ(other.DialogDefinition(chosen), cssOne);
}

TEST_F(CatalogueTest, ValueActionHandlerMovesWithTheActiveDefinition)
{
    TqsStyleDefCatalogue catalogue(folder.path());
    TqsActiveDefinition active(catalogue);
    active.SetCustomActionHandler(
        [](TqsCustomStyleAction, const QString &, QString &out) { out = Q("#123456"); });
    QString stored;
    TqsStyleDefinition *first = active.SetActiveDefinition(Path("Opera 5"), true, stored, {});
    TqsStyleDefinition *second = active.SetActiveDefinition(Path("Netscape 4"), true, stored, {});
    QString out;
    EXPECT_FALSE(first->RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), out));
    EXPECT_TRUE(second->RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), out));
}

} // namespace
