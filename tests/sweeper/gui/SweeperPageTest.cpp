// The list of saved sweepers: each button does its one thing to the files in
// the user's sweeper folder and to the default sweeper, and the shipped
// sweeper is never removed or renamed.
#include "sweeper/gui/SweeperPage.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "settings/Settings.h"
#include "sweeper/SweeperSettings.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/gui/StyleSweeperDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Name of the shipped sweeper, which the tests expect to be listed, selected first, and stored as
// a fresh in-memory Settings' active sweeper.
const QString kShipped = QStringLiteral("Skelmar Default");

class SweeperPageTest : public ::testing::Test
{
protected:
    // Points the settings' sweeper folder at a temporary directory and saves "Mine", which differs
    // from the defaults only by RemoveExtraSpaces. The page is built only after that, so its list
    // includes "Mine".
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetSweepers(m_dir.path());
        TqsSweeperSettings mine;
        mine.RemoveExtraSpaces = true;
        ASSERT_TRUE(SaveSweeper(Folders(), QStringLiteral("Mine"), mine));
        m_page = std::make_unique<TfSweeperPage>(m_settings, QStringList(), &m_prompt);
        // The configuration dialog is filled in and saved as a user would.
        m_page->runConfigDialog = [this](TfStyleSweeperDlg &dialog) {
            if (m_fill)
                m_fill(dialog);
            return dialog.Save();
        };
        m_page->askName = [this](const QString &, const QString &) { return m_answerName; };
    }

    // Read from the settings on each call, so it follows the folder set in SetUp.
    SweeperFolders Folders() const { return SweeperFoldersFromSettings(m_settings); }
    // Finds a push button by object name; findChild gives null if none carries that name.
    QPushButton *Button(const char *name) const
    {
        return m_page->findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    FakePrompt m_prompt{PromptAnswer::Yes};
    std::unique_ptr<TfSweeperPage> m_page;
    std::function<void(TfStyleSweeperDlg &)> m_fill;
    QString m_answerName;
};

TEST_F(SweeperPageTest, ListsUserAndShippedSweepers)
{
    EXPECT_TRUE(m_page->Names().contains(QStringLiteral("Mine")));
    EXPECT_TRUE(m_page->Names().contains(kShipped));
    // The default is the one selected at first.
    EXPECT_EQ(m_page->SelectedName(), kShipped);
}

TEST_F(SweeperPageTest, AddSavesANewSweeper)
{
    // Add saves the dialog's name and settings as a user sweeper, then lists and selects the new
    // name.
    m_fill = [](TfStyleSweeperDlg &dialog) {
        TqsSweeperSettings settings;
        settings.GroupMarginProps = true;
        dialog.SetSweeper(QStringLiteral("Margins"), settings, true);
    };
    Button("btnAdd")->click();
    TqsSweeperSettings loaded;
    ASSERT_TRUE(LoadSweeper(Folders(), QStringLiteral("Margins"), loaded));
    EXPECT_TRUE(loaded.GroupMarginProps);
    EXPECT_TRUE(m_page->Names().contains(QStringLiteral("Margins")));
    EXPECT_EQ(m_page->SelectedName(), QStringLiteral("Margins"));
}

TEST_F(SweeperPageTest, EditChangesTheSelectedSweeper)
{
    m_page->SelectName(QStringLiteral("Mine"));
    // Edit opens the dialog on the selected sweeper. Checking the padding box changes only that
    // setting, so RemoveExtraSpaces from SetUp survives.
    m_fill = [](TfStyleSweeperDlg &dialog) {
        EXPECT_EQ(dialog.SweeperName(), QStringLiteral("Mine"));
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPadding"))->setChecked(true);
    };
    Button("btnEdit")->click();
    TqsSweeperSettings loaded;
    ASSERT_TRUE(LoadSweeper(Folders(), QStringLiteral("Mine"), loaded));
    EXPECT_TRUE(loaded.GroupPaddingProps);
    EXPECT_TRUE(loaded.RemoveExtraSpaces);
}

TEST_F(SweeperPageTest, CopyAndRenameKeepTheSettings)
{
    struct Case
    {
        const char *button;
        const char *newName;
        bool oldRemains;
    };
    // Copy keeps "Mine" and Rename removes it; both carry the settings over and select the new
    // name. Copy runs first, so "Mine" still exists to be renamed; making it the active sweeper
    // checks that the rename updates the default.
    const Case cases[] = {{"btnCopy", "Mine too", true}, {"btnRename", "Renamed", false}};
    m_settings.SetActiveSweeper(QStringLiteral("Mine"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        m_page->SelectName(QStringLiteral("Mine"));
        m_answerName = QLatin1String(c.newName);
        Button(c.button)->click();
        TqsSweeperSettings loaded;
        ASSERT_TRUE(LoadSweeper(Folders(), m_answerName, loaded));
        EXPECT_TRUE(loaded.RemoveExtraSpaces);
        EXPECT_EQ(SweeperExists(Folders(), QStringLiteral("Mine")), c.oldRemains);
        EXPECT_EQ(m_page->SelectedName(), m_answerName);
    }
    // The default follows its sweeper's new name.
    EXPECT_EQ(m_settings.ActiveSweeper(), QStringLiteral("Renamed"));
}

TEST_F(SweeperPageTest, ANameInUseIsRefused)
{
    // Copying onto the shipped name shows one message and writes nothing, so the shipped sweeper
    // still loads without RemoveExtraSpaces.
    m_page->SelectName(QStringLiteral("Mine"));
    m_answerName = kShipped;
    Button("btnCopy")->click();
    EXPECT_EQ(m_prompt.messages.size(), 1);
    TqsSweeperSettings loaded;
    ASSERT_TRUE(LoadSweeper(Folders(), kShipped, loaded));
    EXPECT_FALSE(loaded.RemoveExtraSpaces);
}

TEST_F(SweeperPageTest, RemoveDeletesAfterAsking)
{
    m_page->SelectName(QStringLiteral("Mine"));
    // The first removal gets No and keeps the file. The second finds no queued answer, gets the
    // prompt's Yes and deletes it.
    m_prompt.answers = {PromptAnswer::No};
    Button("btnRemove")->click();
    EXPECT_TRUE(SweeperExists(Folders(), QStringLiteral("Mine")));
    Button("btnRemove")->click();
    EXPECT_FALSE(SweeperExists(Folders(), QStringLiteral("Mine")));
    EXPECT_FALSE(m_page->Names().contains(QStringLiteral("Mine")));
}

TEST_F(SweeperPageTest, TheShippedSweeperStays)
{
    // Remove and Rename are disabled for the shipped sweeper. Calling the slots directly still
    // refuses, with one message each.
    m_page->SelectName(kShipped);
    EXPECT_FALSE(Button("btnRemove")->isEnabled());
    EXPECT_FALSE(Button("btnRename")->isEnabled());
    m_page->RemoveSweeper();
    m_page->RenameSweeper();
    EXPECT_TRUE(SweeperExists(Folders(), kShipped));
    EXPECT_EQ(m_prompt.messages.size(), 2);
}

TEST_F(SweeperPageTest, SetDefaultAndConfirmationAreStoredWhenSaved)
{
    int changes = 0;
    // Counts Changed signals: one from the default button and one from the checkbox.
    QObject::connect(m_page.get(), &TfSweeperPage::Changed, [&changes] { ++changes; });
    m_page->SelectName(QStringLiteral("Mine"));
    Button("btnDefault")->click();
    EXPECT_EQ(m_page->DefaultName(), QStringLiteral("Mine"));
    auto *confirm = m_page->findChild<QCheckBox *>(QStringLiteral("chkConfirmSweep"));
    ASSERT_TRUE(confirm->isChecked());
    confirm->click();
    EXPECT_EQ(changes, 2);
    // Nothing is stored until the page is saved (a cancelled dialog keeps
    // the settings as they were).
    EXPECT_EQ(m_settings.ActiveSweeper(), kShipped);
    EXPECT_TRUE(m_settings.ConfirmStyleSweep());
    // SaveSettings stores the page's default and confirmation flag; LoadSettings reads what is
    // stored back into the page.
    m_page->SaveSettings();
    EXPECT_EQ(m_settings.ActiveSweeper(), QStringLiteral("Mine"));
    EXPECT_FALSE(m_settings.ConfirmStyleSweep());
    // Loading again shows what is stored.
    m_settings.SetActiveSweeper(kShipped);
    m_page->LoadSettings();
    EXPECT_EQ(m_page->DefaultName(), kShipped);
}

} // namespace
