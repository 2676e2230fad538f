// The font picker building values as families are checked, and the font
// groups it keeps.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "fonts/FontGroups.h"
#include "fonts/gui/f_FontGroupDlg.h"
#include "fonts/gui/f_FontPicker.h"
#include "fonts/gui/qsFontCheckListBox.h"
#include "settings/RegistryStore.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

class FontPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The registry store is pointed at the temporary folder so the picker's stored state goes
        // there; TearDown clears it again.
        RegistryStore::Instance().SetFolder(folder.path());
        definition.GenericFamilies = {Q("serif"), Q("sans-serif"), Q("monospace")};
        // The groups file lies in a user subfolder that does not exist yet, as in a fresh user
        // folder.
        settings.SetFontGroupsFile(folder.filePath(Q("user/fontgrp.dat")));
        picker = std::make_unique<TfFontPicker>(settings, &prompt);
        // A fixed font list takes the place of the installed fonts, so the rows do not depend on
        // the machine. It is set before SetStyleDefinition, which fills the list.
        picker->List()->OnRequestFontList = [] {
            return QStringList{Q("Arial"), Q("Georgia"), Q("Times New Roman")};
        };
        picker->SetStyleDefinition(&definition);
    }
    void TearDown() override
    {
        // The picker is destroyed before the registry folder is cleared.
        picker.reset();
        RegistryStore::Instance().SetFolder(QString());
    }
    void Check(const char *family)
    {
        QListWidgetItem *item = picker->List()->FindFamily(Q(family));
        ASSERT_TRUE(item) << family;
        // Changing the check state is enough for the picker to rebuild its value and report it.
        item->setCheckState(Qt::Checked);
    }

    QTemporaryDir folder;
    Settings settings = Settings::InMemory();
    test::FakePrompt prompt;
    TqsStyleDefinition definition;
    std::unique_ptr<TfFontPicker> picker;
};

TEST_F(FontPickerTest, CheckedFamiliesBuildTheValueWithGenericFamiliesLast)
{
    QStringList changes;
    // Each rebuilt value is collected; the last one must match the text the picker shows.
    picker->OnSelectionChange = [&changes](QObject *, const QString &value) { changes << value; };
    Check("Times New Roman");
    Check("serif");
    Check("Arial");
    // serif was checked second but ends last, as a generic family.
    EXPECT_EQ(picker->SelectedFontsText(), Q("\"Times New Roman\", Arial, serif"));
    EXPECT_EQ(changes.last(), picker->SelectedFontsText());
    picker->List()->FindFamily(Q("Arial"))->setCheckState(Qt::Unchecked);
    EXPECT_EQ(picker->SelectedFontsText(), Q("\"Times New Roman\", serif"));
}

TEST_F(FontPickerTest, SetFontsChecksQuotedFamiliesAndKeepsTheText)
{
    const QString value = Q("'Times New Roman', \"Georgia\", Nowhere Sans, serif");
    // Nowhere Sans is not in the list, so it stays in the text and in Selection but is not
    // checked. CheckedFamilies follows list order, generic rows first, not the order in the value.
    picker->SetFonts(value);
    EXPECT_EQ(picker->SelectedFontsText(), value);
    EXPECT_EQ(picker->List()->CheckedFamilies(),
              (QStringList{Q("serif"), Q("Georgia"), Q("Times New Roman")}));
    EXPECT_EQ(picker->Selection(),
              (QStringList{Q("Times New Roman"), Q("Georgia"), Q("Nowhere Sans"), Q("serif")}));
}

TEST_F(FontPickerTest, WithoutShowAllAndNoUserFontsOnlyGenericFamiliesAreListed)
{
    settings.SetFontPickerShowAll(false);
    // A new picker is built because the fixture's picker was made before show-all was turned off.
    // It lists only the generic rows.
    TfFontPicker fresh(settings, &prompt);
    fresh.SetStyleDefinition(&definition);
    QStringList rows;
    for (int i = 0; i < fresh.List()->count(); ++i)
        rows << fresh.List()->item(i)->text();
    EXPECT_EQ(rows, definition.GenericFamilies);
}

// A fresh user folder has no groups file: the group is kept all the same.
TEST_F(FontPickerTest, GroupFromTheSelectionIsKeptInAFreshUserFolder)
{
    Check("Georgia");
    Check("serif");
    // The group is built from the checked families, named first and generic last, and written to a
    // file whose folder does not exist yet. No message may be shown.
    picker->CreateGroupFromSelection();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'\n').toStdString();
    QStringList groups;
    ASSERT_TRUE(LoadFontGroups(settings.FontGroupsFile(), groups));
    EXPECT_EQ(groups.last(), Q("Georgia, serif"));

    // The groups menu is refilled from the file, so the new group must appear among its actions.
    picker->FillGroupsMenu();
    bool listed = false;
    for (QAction *action : picker->GroupsMenu()->actions())
        listed = listed || action->text() == Q("Georgia, serif");
    EXPECT_TRUE(listed);
}

TEST_F(FontPickerTest, GroupThatCannotBeSavedIsReported)
{
    const QString blocked = folder.filePath(Q("blocked"));
    ASSERT_TRUE(test::WriteAll(blocked, "x"));
    // The groups path lies under a plain file, so it cannot be created; the failure is shown as
    // exactly one message.
    settings.SetFontGroupsFile(blocked + Q("/fontgrp.dat"));
    Check("Arial");
    picker->CreateGroupFromSelection();
    EXPECT_EQ(prompt.messages.size(), 1);
}

TEST_F(FontPickerTest, MovingBeyondTheEndsChangesNothing)
{
    const QString file = settings.FontGroupsFile();
    ASSERT_TRUE(SaveFontGroups(file, {Q("a, serif"), Q("b, serif"), Q("c, serif")}));
    TfFontGroupDlg dialog(file);
    const QStringList start = dialog.Groups();
    dialog.List()->setCurrentRow(0);
    // Moving the first row up and the last row down changes nothing.
    dialog.MoveSelected(-1);
    dialog.List()->setCurrentRow(2);
    dialog.MoveSelected(1);
    EXPECT_EQ(dialog.Groups(), start);
    // Row 2 moves up past row 1, and the current row follows it to 1.
    dialog.MoveSelected(-1);
    EXPECT_EQ(dialog.Groups(), (QStringList{Q("a, serif"), Q("c, serif"), Q("b, serif")}));
    EXPECT_EQ(dialog.List()->currentRow(), 1);
    // Deleting the current row removes "c, serif", so the saved file keeps the other two in order.
    dialog.DeleteSelected();
    QString error;
    ASSERT_TRUE(dialog.Save(&error)) << error.toStdString();
    QStringList saved;
    LoadFontGroups(file, saved);
    EXPECT_EQ(saved, (QStringList{Q("a, serif"), Q("b, serif")}));
}

} // namespace

namespace {

// A picture of the picker with a value built by checking families, for a
// person to look at; runs only when SKELMAR_SCREENSHOT names the file.
TEST_F(FontPickerTest, Screenshot)
{
    const QString path = qEnvironmentVariable("SKELMAR_SCREENSHOT");
    // Without the variable the test is skipped, so normal runs write no file.
    if (path.isEmpty())
        GTEST_SKIP() << "SKELMAR_SCREENSHOT not set";
    Check("Times New Roman");
    Check("Georgia");
    Check("serif");
    // A fixed size keeps the picture the same on each run, and processing events lets the picker
    // paint before grab.
    picker->resize(360, 300);
    picker->show();
    QApplication::processEvents();
    ASSERT_TRUE(picker->grab().save(path));
}

} // namespace

namespace {

TEST_F(FontPickerTest, ANewDefinitionReplacesTheGenericFamiliesKeepingChecks)
{
    Check("Georgia");
    TqsStyleDefinition other;
    other.GenericFamilies = {Q("cursive"), Q("fantasy")};
    // Switching definition swaps the generic rows for the new ones, keeps the installed fonts
    // after them and keeps Georgia checked.
    picker->SetStyleDefinition(&other);
    QStringList rows;
    for (int i = 0; i < picker->List()->count(); ++i)
        rows << picker->List()->item(i)->text();
    EXPECT_EQ(rows,
              (QStringList{Q("cursive"), Q("fantasy"), Q("Arial"), Q("Georgia"), Q("Times New Roman")}));
    EXPECT_EQ(picker->List()->CheckedFamilies(), QStringList{Q("Georgia")});
}

TEST_F(FontPickerTest, LettersTypedSelectTheFirstFamilyTheyBegin)
{
    picker->show();
    // The list needs focus so the key clicks reach it; typing t then i selects the first row that
    // begins with them.
    picker->List()->setFocus();
    QTest::keyClicks(picker->List(), Q("ti"));
    ASSERT_TRUE(picker->List()->currentItem());
    EXPECT_EQ(picker->List()->currentItem()->text(), Q("Times New Roman"));
}

// The main window cancels a picker shown beside a row when it moves.
TEST_F(FontPickerTest, CancelOpenPickersCancelsAPickerShownWithoutWaiting)
{
    // The shared picker outlives this test's fixture, so it is destroyed at the end.
    TfFontPicker &shared = TfFontPicker::SharedFontPicker(settings, &prompt, true);
    int cancelled = 0;
    shared.OnCancel = [&cancelled](QObject *) { ++cancelled; };
    shared.ShowNonModal(QPoint(10, 10));
    ASSERT_TRUE(shared.isVisible());
    // Cancelling hides the shown picker and calls OnCancel once. A second call finds nothing open
    // and calls nothing.
    CancelOpenPickers();
    EXPECT_FALSE(shared.isVisible());
    EXPECT_EQ(cancelled, 1);
    CancelOpenPickers();
    EXPECT_EQ(cancelled, 1);
    TfFontPicker::DestroySharedFontPicker();
}

} // namespace
