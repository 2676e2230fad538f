// The welcome wizard: moving through the pages by button and key, and what
// each page stores, including the restore list cleared on the last page,
// the layout kept for the main window to start with, and the preview
// document stored when its page is left rather than on every key.
#include "welcome/gui/f_WelcomeWizard.h"

#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"
#include "layouts/LayoutStore.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "web/u_ExternalBrowsers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

QString RestoreKey()
{
    return SettingsRootKey() + QStringLiteral("\\RestoreFiles");
}

struct WelcomeWizardTest : ::testing::Test
{
    void SetUp() override
    {
        // An invalid temporary directory would make every path below meaningless, so the ASSERT
        // ends SetUp and the test at once.
        ASSERT_TRUE(dir.isValid());
        settings.SetLayouts(dir.filePath(QStringLiteral("layouts")));
        settings.SetPreviewFileDir(dir.filePath(QStringLiteral("preview")));
        // Seeds one entry named /old.css in the restore list, so the tests can tell whether a path
        // through the wizard kept the list or cleared it.
        ASSERT_TRUE(RegWriteString(RestoreKey(), QStringLiteral("/old.css"), QString()));
        // No browser detection on the test machine: one is configured.
        ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("Viewer")}, {QStringLiteral("/usr/bin/env")}));
    }

    // Builds the wizard over the fixture's settings. The catalogue is null unless a test passes
    // one, as the definition test does. It then shows and activates the window and waits until it
    // is active, because the key tests below send key clicks to focused widgets. A second call
    // replaces, and so destroys, the previous wizard.
    TfWelcomeWizard &Make(TqsStyleDefCatalogue *catalogue = nullptr)
    {
        wizard = std::make_unique<TfWelcomeWizard>(settings, catalogue);
        wizard->show();
        wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
        return *wizard;
    }

    QTemporaryDir dir;
    Settings settings = Settings::InMemory();
    // Declared last, so it is destroyed before the settings and the directory it was built over.
    std::unique_ptr<TfWelcomeWizard> wizard;
};

} // namespace

// Startup action 2 is set before the wizard opens, yet it reads 0 right after Make. Opening the
// wizard resets it, and Skip then rejects the dialog, leaving 0 and the seeded restore entry
// untouched.
TEST_F(WelcomeWizardTest, SkipOnTheFirstPageLeavesABlankStartAndTheRestoreList)
{
    settings.SetStartupAction(2);
    TfWelcomeWizard &w = Make();
    EXPECT_EQ(w.CurrentPage(), 0);
    EXPECT_EQ(settings.StartupAction(), 0);
    EXPECT_TRUE(w.SkipButton()->isVisible());
    EXPECT_FALSE(w.PreviousButton()->isEnabled());
    w.SkipButton()->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(settings.StartupAction(), 0);
    EXPECT_TRUE(RegValueExists(RestoreKey(), QStringLiteral("/old.css")));
}

TEST_F(WelcomeWizardTest, ButtonsWalkThePagesAndTheLastPageClearsTheRestoreList)
{
    TfWelcomeWizard &w = Make();
    // Six Next clicks reach pages 1 to 6. From page 1 on, Skip is hidden and Previous is enabled.
    for (int page = 1; page <= 6; ++page) {
        w.NextButton()->click();
        EXPECT_EQ(w.CurrentPage(), page);
        EXPECT_FALSE(w.SkipButton()->isVisible()) << page;
        EXPECT_TRUE(w.PreviousButton()->isEnabled()) << page;
    }
    // Page 6 is the last page: Next gives way to Finish.
    EXPECT_FALSE(w.NextButton()->isVisible());
    EXPECT_TRUE(w.FinishButton()->isVisible());
    // Just arriving on the last page has removed the whole restore key, before Finish is pressed.
    EXPECT_FALSE(RegKeyExists(RestoreKey()));

    // The start action chosen here is what the main window will do.
    w.StartChoice(2)->click();
    EXPECT_EQ(settings.StartupAction(), 2);
    // The start-up check box moved here and still writes the setting.
    EXPECT_TRUE(w.ShowWelcomeBox()->isVisible());
    w.ShowWelcomeBox()->setChecked(false);
    EXPECT_FALSE(settings.ShowWelcome());

    // Previous goes back to 5, and ShowPage jumps straight to 6 without the buttons. The start
    // choice of 2 made earlier survives Finish.
    w.PreviousButton()->click();
    EXPECT_EQ(w.CurrentPage(), 5);
    w.ShowPage(6);
    w.FinishButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(settings.StartupAction(), 2);
}

TEST_F(WelcomeWizardTest, TheLayoutChoiceIsKeptForTheMainWindow)
{
    TfWelcomeWizard &w = Make();
    // A new user starts with the beginner layout.
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Beginner"));
    // On page 3, choices 0, 1 and 2 store Beginner, Default and Minimal, each at the moment it is
    // clicked.
    w.ShowPage(3);
    w.LayoutChoice(2)->click();
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Minimal"));
    w.LayoutChoice(1)->click();
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Default"));
    w.LayoutChoice(0)->click();
    // Entering the page with the beginner choice chooses it again.
    ClearStartingLayout(settings);
    w.ShowPage(2);
    w.ShowPage(3);
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Beginner"));
}

TEST_F(WelcomeWizardTest, ThePreviewDocumentIsStoredWhenThePageIsLeft)
{
    // UseDefault on and an empty file make page 4 open on the generate choice. The file field and
    // the remove-links box are disabled.
    settings.SetUseDefault(true);
    settings.SetBrowsePreviewFile(QString());
    TfWelcomeWizard &w = Make();
    w.ShowPage(4);
    EXPECT_TRUE(w.PreviewGenerateChoice()->isChecked());
    EXPECT_FALSE(w.PreviewFileEdit()->isEnabled());
    EXPECT_FALSE(w.PreviewRemoveLinksBox()->isEnabled());

    w.PreviewDocumentChoice()->click();
    EXPECT_FALSE(settings.UseDefault());
    EXPECT_TRUE(w.PreviewFileEdit()->isEnabled());
    w.PreviewFileEdit()->setFocus();
    // The text ends in "htmn" so the n is typed into the field. Backspace and L then turn it into
    // index.html, still without storing anything.
    QTest::keyClicks(w.PreviewFileEdit(), QStringLiteral("/site/index.htmn"));
    // Typing stored nothing, and "n" in the field was typed, not "next".
    EXPECT_TRUE(settings.BrowsePreviewFile().isEmpty());
    EXPECT_EQ(w.CurrentPage(), 4);
    QTest::keyClick(w.PreviewFileEdit(), Qt::Key_Backspace);
    QTest::keyClick(w.PreviewFileEdit(), Qt::Key_L);
    // Unlike the file field, the remove-links box writes its setting at once.
    w.PreviewRemoveLinksBox()->setChecked(true);
    EXPECT_TRUE(settings.PreviewRemoveLinks());

    // Leaving the page by Next is what stores the edited file name.
    w.NextButton()->click();
    EXPECT_EQ(settings.BrowsePreviewFile(), QStringLiteral("/site/index.html"));
}

TEST_F(WelcomeWizardTest, BrowsingForThePreviewDocumentStoresItAtOnce)
{
    TfWelcomeWizard &w = Make();
    QString askedFolder;
    const QString chosen = dir.filePath(QStringLiteral("pages/home.html"));
    // Replaces the file dialog. The callback records the folder it is asked to start in, ignores
    // the second argument and returns a fixed path.
    w.SetChooseFile([&](const QString &folder, const QString &) {
        askedFolder = folder;
        return chosen;
    });
    w.ShowPage(4);
    w.PreviewDocumentChoice()->click();
    w.PreviewBrowseButton()->click();
    // The dialog starts in the preview folder from SetUp. After the choice, the file is stored at
    // once and the preview folder moves to the chosen file's folder, pages. QDir comparison
    // ignores differences in how the paths are written.
    EXPECT_EQ(QDir(askedFolder), QDir(dir.filePath(QStringLiteral("preview"))));
    EXPECT_EQ(settings.BrowsePreviewFile(), chosen);
    EXPECT_EQ(QDir(settings.PreviewFileDir()), QDir(dir.filePath(QStringLiteral("pages"))));
    EXPECT_FALSE(settings.UseDefault());
}

TEST_F(WelcomeWizardTest, LettersMoveOnlyWhereTheyAreNotTyped)
{
    TfWelcomeWizard &w = Make();
    // The check box takes no text, so N acts as Next and moves from page 0 to 1.
    w.ShowWelcomeBox()->setFocus();
    QTest::keyClick(w.ShowWelcomeBox(), Qt::Key_N);
    EXPECT_EQ(w.CurrentPage(), 1);
    w.PropertyHelpBox(); // page 2's box; page 1 has the combo
    w.ShowPage(2);
    w.PropertyHelpBox()->setFocus();
    // P on page 2 acts as Previous and goes back to 1.
    QTest::keyClick(w.PropertyHelpBox(), Qt::Key_P);
    EXPECT_EQ(w.CurrentPage(), 1);
    // F finishes only on the last page; S skips only on the first.
    w.ShowPage(3);
    w.LayoutChoice(0)->setFocus();
    // F and S do nothing on page 3, the middle of the wizard: the page stays and the window stays
    // open.
    QTest::keyClick(w.LayoutChoice(0), Qt::Key_F);
    QTest::keyClick(w.LayoutChoice(0), Qt::Key_S);
    EXPECT_EQ(w.CurrentPage(), 3);
    EXPECT_TRUE(w.isVisible());
    // Enter moves on, and finishes on the last page.
    QTest::keyClick(w.LayoutChoice(0), Qt::Key_Return);
    EXPECT_EQ(w.CurrentPage(), 4);
    w.ShowPage(6);
    w.StartChoice(0)->setFocus();
    // On the last page F finishes and accepts the dialog.
    QTest::keyClick(w.StartChoice(0), Qt::Key_F);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(WelcomeWizardTest, HelpGoesToThePageTopic)
{
    TfWelcomeWizard &w = Make();
    // F1 emits HelpRequested with the page's topic number as its first argument.
    QSignalSpy help(&w, &TfWelcomeWizard::HelpRequested);
    w.ShowWelcomeBox()->setFocus();
    QTest::keyClick(w.ShowWelcomeBox(), Qt::Key_F1);
    EXPECT_TRUE(help.isEmpty()); // the first page has no topic
    w.ShowPage(5);
    w.BrowserList()->setFocus();
    // Page 5, the browser page, gives topic 116.
    QTest::keyClick(w.BrowserList(), Qt::Key_F1);
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 116);
}

TEST_F(WelcomeWizardTest, DefinitionPropertyHelpAndBrowsersAreStoredAtOnce)
{
    // Needs at least two definitions, so a different one than the active one can be chosen.
    TqsStyleDefCatalogue catalogue(settings.CSSDefDir());
    QStringList names;
    ASSERT_TRUE(catalogue.ListDefinitions(names));
    ASSERT_GE(names.size(), 2);
    TfWelcomeWizard &w = Make(&catalogue);
    w.ShowPage(1);
    EXPECT_EQ(w.DefinitionCombo()->currentText(), settings.ActiveStyleDef());
    // Picks index 1 when the active definition is first, else index 0. For example, active at 0
    // gives 1, and active at 3 gives 0. If the name is not found, indexOf gives -1, which also
    // gives 0.
    const int other = names.indexOf(settings.ActiveStyleDef()) == 0 ? 1 : 0;
    w.DefinitionCombo()->setCurrentIndex(other);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is sent by hand to reach the wizard's handler.
    emit w.DefinitionCombo()->activated(other);
    EXPECT_EQ(settings.ActiveStyleDef(), names.at(other));

    w.ShowPage(2);
    // Whatever the starting value is, one click flips it and the flipped value is stored at once.
    const bool shown = settings.ShowPropertyHelp();
    EXPECT_EQ(w.PropertyHelpBox()->isChecked(), shown);
    w.PropertyHelpBox()->click();
    EXPECT_EQ(settings.ShowPropertyHelp(), !shown);

    // Replaces the browser dialog. It fills in the name and path, and true means the user
    // accepted.
    w.SetChooseBrowser([](QString &name, QString &path) {
        name = QStringLiteral("Shell Viewer");
        path = QStringLiteral("/bin/sh");
        return true;
    });
    w.ShowPage(5);
    // Only the browser configured in SetUp is listed, and Remove is disabled while nothing is
    // selected.
    ASSERT_EQ(w.BrowserList()->topLevelItemCount(), 1);
    EXPECT_FALSE(w.RemoveBrowserButton()->isEnabled());
    w.AddBrowserButton()->click();
    EXPECT_EQ(GetExternalBrowserPath(QStringLiteral("Shell Viewer")), QStringLiteral("/bin/sh"));
    ASSERT_EQ(w.BrowserList()->topLevelItemCount(), 2);
    // Removing the first row deletes it from storage and from the list alike, leaving one in each.
    w.BrowserList()->setCurrentItem(w.BrowserList()->topLevelItem(0));
    w.RemoveBrowserButton()->click();
    EXPECT_EQ(GetExternalBrowserCount(), 1);
    EXPECT_EQ(w.BrowserList()->topLevelItemCount(), 1);
}
