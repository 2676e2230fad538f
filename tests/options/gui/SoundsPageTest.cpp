// The Sounds page: one row per event in number order (never a gap), the
// switch and files loaded from and saved to the store, and editing a row
// through the Edit Sound dialog; the dialog shows the page it opens.
#include "options/gui/SoundsPage.h"

#include "OptionsTestSupport.h"
#include "common/TestSupport.h"
#include "options/OptionsPageTable.h"
#include "options/gui/f_Options.h"
#include "preferences/EventSounds.h"
#include "preferences/gui/f_EditSoundDlg.h"
#include "settings/u_RegProcs.h"
#include "widgets/gui/qsRegCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// The Sounds key is cleared, sounds are switched on, and two files are stored before the page is
// made and loaded. One file keeps "%SystemRoot%" as written, so the test can see whether it is
// stored unchanged.
struct SoundsPageTest : ::testing::Test
{
    void SetUp() override
    {
        // Removes files that earlier tests stored, so only the two set below show up.
        RegDeleteKey(SoundsKey());
        fixture.settings.SetEnableSounds(true);
        SetSoundFile(sound::SaveDoc, QStringLiteral("/s/save.wav"));
        SetSoundFile(sound::StyleCheckErr, QStringLiteral("%SystemRoot%\\Media\\chord.wav"));
        page = std::make_unique<TqsSoundsPage>(fixture.context);
        page->Load();
    }

    // Rows are not indexed by event number, because numbers 11–14 and 17–19 have no row. This asks
    // the page which event each row holds and returns -1 when no row has it.
    int RowOf(int event) const
    {
        for (int row = 0; row < page->EventList()->topLevelItemCount(); ++row) {
            if (TqsSoundsPage::EventOfRow(row, page->EventList()) == event)
                return row;
        }
        return -1;
    }

    OptionsFixture fixture;
    std::unique_ptr<TqsSoundsPage> page;
};

} // namespace

TEST_F(SoundsPageTest, LoadListsEveryEventInOrderWithItsFile)
{
    EXPECT_TRUE(page->EnableBox()->isChecked());
    QTreeWidget *list = page->EventList();
    QList<int> numbers;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const int number = TqsSoundsPage::EventOfRow(row, list);
        numbers << number;
        EXPECT_EQ(list->topLevelItem(row)->text(0), SoundEventDescription(number));
    }
    // Fifteen rows, ascending, with no gap numbers.
    EXPECT_EQ(numbers, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 20, 21}));
    EXPECT_EQ(list->topLevelItem(RowOf(sound::SaveDoc))->text(1), QStringLiteral("/s/save.wav"));
    EXPECT_EQ(list->topLevelItem(RowOf(sound::StyleCheckErr))->text(1),
              QStringLiteral("%SystemRoot%\\Media\\chord.wav"));
    // An event with no stored file shows an empty second column.
    EXPECT_TRUE(list->topLevelItem(RowOf(sound::Start))->text(1).isEmpty());
}

TEST_F(SoundsPageTest, EditIsOfferedForASelectedRowAndUpdatesIt)
{
    // Edit stays disabled until a row is selected.
    EXPECT_FALSE(page->EditButton()->isEnabled());
    const int row = RowOf(sound::Dock);
    page->EventList()->setCurrentItem(page->EventList()->topLevelItem(row));
    EXPECT_TRUE(page->EditButton()->isEnabled());

    QSignalSpy changed(page.get(), &TqsOptionsPage::Changed);
    QString shownEvent;
    // The click does not return while the modal dialog is open. The answer is therefore queued
    // beforehand, and the zero-delay timer runs it inside the dialog's own event loop, where
    // activeModalWidget finds the dialog.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfEditSoundDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The first QLabel of the dialog is read as the event line, which shows the row's
        // description after a bold "Event:".
        shownEvent = dialog->findChild<QLabel *>()->text();
        dialog->FileCombo()->setEditText(QStringLiteral("/s/dock.wav"));
        dialog->accept();
    });
    page->EditButton()->click();
    EXPECT_EQ(shownEvent, QStringLiteral("<b>Event:</b> Dock"));
    EXPECT_EQ(page->EventList()->topLevelItem(row)->text(1), QStringLiteral("/s/dock.wav"));
    // Accepting must emit Changed at least once.
    EXPECT_FALSE(changed.isEmpty());

    // Cancelling leaves the row as it was.
    QTimer::singleShot(0, [] {
        // The guard means that if no dialog opens, nothing is touched and the row check below
        // still decides.
        if (auto *dialog = qobject_cast<TfEditSoundDlg *>(QApplication::activeModalWidget())) {
            dialog->FileCombo()->setEditText(QStringLiteral("/s/other.wav"));
            dialog->reject();
        }
    });
    page->EditButton()->click();
    EXPECT_EQ(page->EventList()->topLevelItem(row)->text(1), QStringLiteral("/s/dock.wav"));
}

TEST_F(SoundsPageTest, SaveStoresTheSwitchAndEveryRowAsShown)
{
    // Switch off, SaveDoc's file cleared and Undock given a file, all only on the page before
    // Save.
    page->EnableBox()->setChecked(false);
    page->EventList()->topLevelItem(RowOf(sound::SaveDoc))->setText(1, QString());
    page->EventList()->topLevelItem(RowOf(sound::Undock))->setText(1, QStringLiteral("/s/undock.wav"));
    ASSERT_TRUE(page->Save());

    EXPECT_FALSE(fixture.settings.EnableSounds());
    EXPECT_TRUE(GetSoundFile(sound::SaveDoc).isEmpty());
    EXPECT_EQ(GetSoundFile(sound::Undock), QStringLiteral("/s/undock.wav"));
    // Stored as shown: the system folder is not folded back, nor expanded.
    EXPECT_EQ(RegReadString(SoundsKey(), QStringLiteral("StyleCheckErr"), QString()),
              QStringLiteral("%SystemRoot%\\Media\\chord.wav"));
    // Only the events' own values exist: no gap was written.
    for (const QString &name : RegistryStore::Instance().ValueNames(RegRoot::CurrentUser, SoundsKey()))
        EXPECT_GE(SoundEventNumber(name), 0) << name.toStdString();
    // One Sounds effect for the save.
    EXPECT_EQ(fixture.host.effects, std::vector<TqsOptionsEffect>{TqsOptionsEffect::Sounds});
}

// Opening the Options dialog on the Sounds page must leave the page and its list visible.
// processEvents lets the page switch and the show settle before the checks.
TEST(SoundsPageInDialog, TheDialogShowsThePage)
{
    OptionsFixture fixture;
    TfOptionsDlg dialog(fixture.context);
    dialog.show();
    dialog.ShowPage(optionspage::Sounds);
    QApplication::processEvents();
    auto *page = dialog.findChild<TqsSoundsPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->EventList()->isVisible());
}
