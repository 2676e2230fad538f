// Where the main window opens the Options dialog: the command (which comes
// back to the page last left), and the links of other windows that name a
// page; and a page's saved change taking effect on the open window.
#include "app/gui/MainWindowFixture.h"
#include "app/gui/f_SKEditMain.h"
#include "checker/gui/f_CheckerResults.h"
#include "common/TestSupport.h"
#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/f_Options.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "sites/gui/SiteWorkspace.h"
#include "web/gui/f_OpenFromWebDlg.h"
#include "wizards/gui/f_NewStyleSheetWizard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// The page the Options dialog showed when `work` opened it; -1 when it did
// not open. `inside` may act on the dialog before it is cancelled.
int OptionsPageOpenedBy(const std::function<void()> &work,
                        const std::function<void(TfOptionsDlg *)> &inside = {})
{
    // Starts at -1, so if no visible Options dialog is ever seen the result is -1, and every
    // EXPECT_EQ against a real page fails.
    int page = -1;
    // The timeout only fires while work() is running if work enters an event loop, such as the
    // modal loop of the dialog it opens; that is how the callback gets to see the dialog.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&page, &inside] {
        auto *dialog = qobject_cast<TfOptionsDlg *>(QApplication::activeModalWidget());
        // Ticks that fire before the dialog exists, or while it is still hidden, do nothing, so
        // the page is only ever read from a dialog that is on screen.
        if (!dialog || !dialog->isVisible())
            return;
        // The page is read before `inside` runs, so the value returned is the page the dialog
        // opened at, not one `inside` switched to. In the first test, the opening page is returned
        // even though `inside` then moves to Sounds.
        page = dialog->currentPageNumber();
        if (inside)
            inside(dialog);
        // Cancelling ends the dialog's modal loop, which lets work() return and the timer be
        // stopped.
        dialog->reject();
    });
    timer.start();
    work();
    // Stopped right after work, so a later modal widget of another kind is never touched by this
    // callback.
    timer.stop();
    return page;
}

class OptionsDialogLinksTest : public MainWindowFixture
{
protected:
    // Points the user folder into the fixture's temporary directory, so whatever the window saves
    // there stays out of the real home.
    void PrepareSettings() override { m_settings.SetUserDir(m_dir.filePath(QStringLiteral("user"))); }
    // The window's own QAction for a command; triggering it acts as the menu item would.
    QAction &Command(Cmd command) const { return m_window->Command(command); }
};

TEST_F(OptionsDialogLinksTest, OptionsCommandReturnsToThePageLastLeft)
{
    // The first open records whatever page the dialog starts at, then `inside` moves it to Sounds
    // before the cancel. The checks below then show that this page is remembered even though the
    // dialog was cancelled, not accepted.
    const int first =
        OptionsPageOpenedBy([this] { Command(Cmd::actOptions).trigger(); },
                            [](TfOptionsDlg *dialog) { dialog->ShowPage(optionspage::Sounds); });
    // This fails both when no dialog opened (-1) and when it opened at page 0.
    EXPECT_GT(first, 0);
    EXPECT_EQ(OptionsPageOpenedBy([this] { Command(Cmd::actOptions).trigger(); }), optionspage::Sounds);
    // Opening at a given page does not move the remembered one.
    EXPECT_EQ(OptionsPageOpenedBy([this] { Command(Cmd::actToolsConfigureStyleChecker).trigger(); }),
              optionspage::StyleChecker);
    // After the style checker's command opened its own page, the plain command still comes back to
    // Sounds.
    EXPECT_EQ(OptionsPageOpenedBy([this] { Command(Cmd::actOptions).trigger(); }), optionspage::Sounds);
}

TEST_F(OptionsDialogLinksTest, LinksOfOtherWindowsOpenTheirPages)
{
    // The panel is taken from the window's children, so this uses the instance the window itself
    // connected, not a fresh one.
    auto *explanation = m_window->findChild<TqsCheckerExplanationPanel *>();
    ASSERT_NE(explanation, nullptr);
    // This panel names pages by a string key: "stylecheck_err" must reach ErrorLevels and "colors"
    // must reach Colors.
    EXPECT_EQ(OptionsPageOpenedBy([explanation] {
                  emit explanation->OptionsPageRequested(QStringLiteral("stylecheck_err"));
              }),
              optionspage::ErrorLevels);
    EXPECT_EQ(OptionsPageOpenedBy(
                  [explanation] { emit explanation->OptionsPageRequested(QStringLiteral("colors")); }),
              optionspage::Colors);
    // The sites workspace names its page by number rather than by key.
    EXPECT_EQ(OptionsPageOpenedBy(
                  [this] { emit m_window->Sites()->OptionsPageRequested(optionspage::FileExtensions); }),
              optionspage::FileExtensions);

    // The wizard is built here and wired to ShowOptions by hand. This case therefore checks that
    // its key "optfont" maps to Fonts through ShowOptions.
    TfNewStyleSheetWizard wizard(m_settings, nullptr, nullptr, m_window.get());
    QObject::connect(&wizard, &TfNewStyleSheetWizard::OptionsPageRequested, m_window.get(),
                     &TfSKEditMain::ShowOptions);
    auto *fontLink = wizard.findChild<QLabel *>(QStringLiteral("lblOptFont"));
    ASSERT_NE(fontLink, nullptr);
    EXPECT_EQ(OptionsPageOpenedBy([fontLink] { emit fontLink->linkActivated(QStringLiteral("optfont")); }),
              optionspage::Fonts);

    // This dialog does not open Options itself; its link only emits ConnectionSettingsRequested,
    // and the counter shows it fired exactly once for one activation.
    TfOpenFromWebDlg web(m_settings);
    int asked = 0;
    QObject::connect(&web, &TfOpenFromWebDlg::ConnectionSettingsRequested, [&asked] { ++asked; });
    auto *connection = web.findChild<QLabel *>(QStringLiteral("lblConnectionSettings"));
    ASSERT_NE(connection, nullptr);
    emit connection->linkActivated(QStringLiteral("opt"));
    EXPECT_EQ(asked, 1);
}

TEST_F(OptionsDialogLinksTest, DockingStyleChangesTheOpenWindowAtOnce)
{
    // Starts from style 1, so that checking the stacked button is a real change to look for.
    m_settings.SetDockingStyle(1);
    OptionsPageOpenedBy([this] { m_window->ShowOptions(optionspage::General); },
                        [](TfOptionsDlg *dialog) {
                            dialog->Page(optionspage::General)
                                ->findChild<QRadioButton *>(QStringLiteral("rbDockStacked"))
                                ->setChecked(true);
                            // Applied while the dialog is still open; the dialog is then rejected,
                            // so the checks below show the applied change survives the cancel.
                            ASSERT_TRUE(dialog->ApplyChanges());
                        });
    // The stacked button is saved as style 0.
    EXPECT_EQ(m_settings.DockingStyle(), 0);
    // The open window already allows nested docks; it was not recreated.
    EXPECT_TRUE(m_window->dockOptions().testFlag(QMainWindow::AllowNestedDocks));
}

} // namespace
