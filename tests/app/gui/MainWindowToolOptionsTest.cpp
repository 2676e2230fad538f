// The Options dialog's checker, sweeper and preview pages, driven as a user
// does from the running window: what OK saves takes effect on the open
// checker, its results panel and the sweeper, and holds after a restart.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleChecker.h"
#include "common/TestSupport.h"
#include "definitions/DefinitionListStore.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/f_Options.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "sweeper/SweeperSettings.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/gui/SweeperPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Runs `work` while the Options dialog it opens is handed to `answer`
// (which closes it), so nothing waits for a user.
void AnswerOptions(const std::function<void(TfOptionsDlg *)> &answer, const std::function<void()> &work)
{
    // The timer polls every 10 ms. It fires from inside the event loop that the modal dialog runs,
    // so `answer` gets the dialog while `work()` is still blocked waiting for it.
    QTimer timer;
    timer.setInterval(10);
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Only the first Options dialog reaches `answer`, because `answered` is set before the
        // call. Any other modal dialog, or a later one, is simply closed on the same tick.
        if (auto *options = qobject_cast<TfOptionsDlg *>(dialog); options && !answered) {
            answered = true;
            answer(options);
        }
        // Closing follows `answer` on the same tick, so the dialog ends either way. Whether
        // anything was saved depends on what `answer` did, for example calling ApplyChanges.
        dialog->close();
    });
    timer.start();
    work();
    timer.stop();
    // Fails the test when `work()` returned without an Options dialog ever appearing.
    EXPECT_TRUE(answered);
}

class MainWindowToolOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shortcut file and sweeper folder point into the temporary directory, and the stored
        // definition list is cleared before the first start, so nothing saved earlier shapes this
        // window.
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_settings.SetSweepers(m_dir.filePath(QStringLiteral("sweepers")));
        TqsRegDefinitionListStore().DeleteKey();
        Start();
    }
    void TearDown() override
    {
        m_window.reset();
        // Clearing the key again leaves no definition list behind for the next test.
        TqsRegDefinitionListStore().DeleteKey();
    }
    // A start of the program over the same settings.
    void Start()
    {
        // The old window is destroyed before the new one is built over the same `m_settings` and
        // `m_session`. A second call therefore sees only what the first window saved, as a restart
        // would.
        m_window.reset();
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        // Every prompt answers Yes, and file dialogs and the opener do nothing, so no step waits
        // for a user.
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::Yes),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        // An ASSERT in a helper returns only from the helper, so the calling test goes on even
        // after this fails.
        ASSERT_TRUE(m_window->Create());
    }
    // Gives null when no action has that object name, and callers trigger the result without
    // checking it.
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    TfCheckerResultsPanel *Results() const { return m_window->findChild<TfCheckerResultsPanel *>(); }

    // Checks a sheet whose comment is never closed and selects the finding
    // that has an explanation; false when there is none.
    bool SelectExplainedFinding()
    {
        Action("actFileNewBlank")->trigger();
        m_window->findChild<DocumentCommands *>()->CurrentPane()->StyleMemo()->SetText(
            QStringLiteral("p { color: red; }\n/* never closed\n"));
        Action("actToolsStyleCheck")->trigger();
        TqsStyleCheckerResultsTree *tree = Results()->Tree();
        // The walk is depth first over every item, and it stops at the first finding whose
        // explanation text is not empty.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (!tree->Explanation(*it).isEmpty()) {
                tree->setCurrentItem(*it);
                return true;
            }
        }
        return false;
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
};

TEST_F(MainWindowToolOptionsTest, CheckerPageChangesTheOpenCheckerAndItsHelpPane)
{
    ASSERT_TRUE(SelectExplainedFinding());
    // The panel starts shown, so finding it hidden later can only come from the dialog.
    EXPECT_FALSE(Results()->ExplanationPanel()->isHidden());
    const QStringList before = m_window->StyleChecker()->Definitions();
    // At least two definitions are needed, so that keeping only one is a visible change.
    ASSERT_GE(before.size(), 2);

    bool applied = false;
    QString kept;
    AnswerOptions(
        [&](TfOptionsDlg *dialog) {
            // The checker's configure action opens the dialog directly on the checker page.
            EXPECT_EQ(dialog->currentPageNumber(), optionspage::StyleChecker);
            QWidget *page = dialog->Page(optionspage::StyleChecker);
            ASSERT_NE(page, nullptr);
            page->findChild<QCheckBox *>(QStringLiteral("chkShowStyleCheckerHelp"))->setChecked(false);
            // Only the first ticked definition stays.
            auto *list = page->findChild<QListWidget *>(QStringLiteral("lstCheckDefinitions"));
            // The first ticked row's text goes into `kept` and every later ticked row is unticked;
            // ticked rows A, B, C leave only A.
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                if (item->checkState() != Qt::Checked)
                    continue;
                if (kept.isEmpty())
                    kept = item->text();
                else
                    item->setCheckState(Qt::Unchecked);
            }
            // The result is carried out of the lambda because an ASSERT inside it would only
            // return from the lambda.
            applied = dialog->ApplyChanges();
        },
        [this] { Action("actToolsConfigureStyleChecker")->trigger(); });
    ASSERT_TRUE(applied);

    // At once, without another check.
    EXPECT_TRUE(Results()->ExplanationPanel()->isHidden());
    ASSERT_EQ(m_window->StyleChecker()->Definitions().size(), 1);
    // The checker holds definition file paths, so the kept row's text is matched as the stem
    // before ".def".
    EXPECT_TRUE(m_window->StyleChecker()->Definitions().first().endsWith(kept + QStringLiteral(".def")));

    // And after a restart.
    Start();
    ASSERT_TRUE(SelectExplainedFinding());
    EXPECT_TRUE(Results()->ExplanationPanel()->isHidden());
    ASSERT_EQ(m_window->StyleChecker()->Definitions().size(), 1);
}

TEST_F(MainWindowToolOptionsTest, ConfigureStyleSweeperSetsTheDefaultOnOk)
{
    // A sweeper named "Mine" is saved with default settings in the folder the settings name, so
    // the sweeper page can select it.
    ASSERT_TRUE(
        SaveSweeper(SweeperFoldersFromSettings(m_settings), QStringLiteral("Mine"), TqsSweeperSettings()));
    AnswerOptions(
        [](TfOptionsDlg *dialog) {
            EXPECT_EQ(dialog->currentPageNumber(), optionspage::StyleSweeper);
            auto *sweepers = dialog->findChild<TfSweeperPage *>();
            ASSERT_NE(sweepers, nullptr);
            sweepers->SelectName(QStringLiteral("Mine"));
            sweepers->SetDefaultSweeper();
            // This goes through the OK button, not ApplyChanges, so the OK path is the one that
            // must store the default.
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        },
        [this] { Action("actToolsConfigureStyleSweeper")->trigger(); });
    // The choice is read back from the same settings object the window wrote to.
    EXPECT_EQ(m_settings.ActiveSweeper(), QStringLiteral("Mine"));
}

} // namespace
