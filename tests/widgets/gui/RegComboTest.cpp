// The history combo box over the settings store.
#include "widgets/gui/qsRegCombo.h"

#include "settings/u_RegProcs.h"

#include "common/TestSupport.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The result of RegReadList is ignored, so a failed read shows up as an empty list.
QStringList Stored(const QString &key)
{
    QStringList list;
    RegReadList(key, list);
    return list;
}

// Item texts in the order the combo shows them.
QStringList Items(const QComboBox &combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

} // namespace

// The stored list is bar, foo. Adding Foo drops foo regardless of case and puts Foo on top, giving
// Foo, bar. The store is rewritten at once, and the edit text the user typed is left as it was.
TEST(RegCombo, AddingMovesTheEntryToTheTopWithoutDuplicates)
{
    const QString key = QStringLiteral("Software\\Test\\SavedCombo\\Dedupe");
    RegWriteList(key, {QStringLiteral("bar"), QStringLiteral("foo")});
    TqsRegCombo combo;
    combo.SetRegistryLoc(key);
    combo.setEditText(QStringLiteral("typed"));
    combo.AddToHistory(QStringLiteral("Foo"));
    EXPECT_EQ(Items(combo), (QStringList{QStringLiteral("Foo"), QStringLiteral("bar")}));
    EXPECT_EQ(Stored(key), Items(combo));
    EXPECT_EQ(combo.currentText(), QStringLiteral("typed"));
    // An empty string is not added, so the count stays at 2.
    combo.AddToHistory(QString()); // nothing to add
    EXPECT_EQ(combo.count(), 2);
}

TEST(RegCombo, LoadsAtMostMaxItemsAndSavesWhatItShows)
{
    const QString key = QStringLiteral("Software\\Test\\SavedCombo\\Many");
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QStringLiteral("entry %1").arg(i);
    RegWriteList(key, twenty);
    TqsRegCombo combo;
    combo.SetRegistryLoc(key);
    // Of the 20 stored entries, only the first MaxItems are loaded.
    EXPECT_EQ(Items(combo), twenty.mid(0, combo.MaxItems()));
    combo.setEditText(QStringLiteral("new"));
    combo.AddToHistory();
    // After adding "new", the store holds "new" followed by the MaxItems loaded entries. The
    // entries past MaxItems that were never loaded are not written back.
    EXPECT_EQ(Stored(key), QStringList{QStringLiteral("new")} + twenty.mid(0, combo.MaxItems()));
}

TEST(RegCombo, WithoutALocationNothingIsStored)
{
    // With no registry location, AddToHistory adds nothing and Save still reports success.
    TqsRegCombo combo;
    combo.addItem(QStringLiteral("a"));
    combo.setEditText(QStringLiteral("b"));
    combo.AddToHistory();
    EXPECT_EQ(combo.count(), 1);
    EXPECT_TRUE(combo.Save());
}

TEST(RegCombo, DeleteInTheOpenListRemovesTheEntry)
{
    const QString key = QStringLiteral("Software\\Test\\SavedCombo\\Delete");
    RegWriteList(key, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TqsRegCombo combo;
    combo.SetRegistryLoc(key);
    combo.show();
    combo.showPopup();
    // Row 1 is "b". Delete in the open list removes it from both the combo and the store, and the
    // current row becomes 0.
    combo.view()->setCurrentIndex(combo.model()->index(1, 0));
    QTest::keyClick(combo.view(), Qt::Key_Delete);
    EXPECT_EQ(Stored(key), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(combo.view()->currentIndex().row(), 0);
    combo.hidePopup();

    // In the closed box Delete edits the text.
    combo.setEditText(QStringLiteral("xy"));
    combo.lineEdit()->setCursorPosition(0);
    QTest::keyClick(combo.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(combo.currentText(), QStringLiteral("y"));
    EXPECT_EQ(Stored(key).size(), 2);
}
