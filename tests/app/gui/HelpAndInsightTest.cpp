// Help and completion as a user reaches them in the main window: the help
// commands and F1 open the right page, the property help strip follows the
// caret, and Style Insight pops up in the editor.

#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "help/gui/HelpViewer.h"
#include "help/gui/f_HelpWindow.h"
#include "help/gui/qsPropertyHelp.h"
#include "insight/gui/StyleInsightPopup.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

class HelpAndInsightTest : public ::testing::Test
{
protected:
    // Shortcut and settings state live in the temporary folder or in memory, so the tests touch no
    // user files.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        // The 250 ms delay is well inside the 3000 ms the insight test waits for the list.
        m_settings.SetInsightDelay(250);
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        // Prompts answer yes, and file dialogs and the opener do nothing, so no test blocks on a
        // modal window.
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::Yes),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        ASSERT_TRUE(m_window->Create());
        const QString path = m_dir.filePath(QStringLiteral("sheet.css"));
        // The sheet has a filled rule for the help tests and an empty "p" rule where Style Insight
        // is tried.
        ASSERT_TRUE(test::WriteAll(path, "body { color: navy; margin: 0 }\np {\n}\n"));
        // The request signal opens the sheet the same way the window's own commands do; processing
        // events lets the opening finish.
        emit m_window->OpenDocumentRequested(path);
        QApplication::processEvents();
    }
    TqsStyleMemo *Editor() const { return m_window->RuleSelectionFlow()->CurrentEditor(); }
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    // An empty string is returned when the help window is missing or hidden, so a stale page in a
    // closed window never passes a test.
    QString HelpPage() const
    {
        TfHelpWindow *help = m_window->HelpViewer()->Window();
        return help && help->isVisible() ? help->CurrentPage() : QString();
    }
    // The caret goes `into` characters past the first match of `text`; flushing makes the panels
    // reflect it before the test reads them.
    void CaretAt(const QString &text, int into)
    {
        Editor()->SetCaretOffset(int(Editor()->LfText().indexOf(text)) + into);
        m_window->RuleSelectionFlow()->FlushPanels();
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
};

TEST_F(HelpAndInsightTest, HelpCommandsOpenTheirTopics)
{
    const std::pair<const char *, const char *> cases[] = {
        {"actHelpMain", "index.html"},
        {"actHelpTutorial", "Tutorial/index.html"},
        {"actHelpCssReference", "WDG CSS Reference/properties.html"},
        {"actHelpCssTips", "CSS Tips & Tricks/index.html"},
        {"actHelpKeyboardShortcuts", "Appendix/KeyboardShortcuts.html"},
    };
    for (const auto &[command, page] : cases) {
        // A disabled command would do nothing when triggered, so each one is checked before use.
        ASSERT_TRUE(Action(command)->isEnabled()) << command;
        Action(command)->trigger();
        EXPECT_EQ(HelpPage(), QString::fromUtf8(page)) << command;
    }
}

TEST_F(HelpAndInsightTest, CssHelpOpensThePropertyAtTheCaretAndTheStripFollowsTheInspector)
{
    // "color" starts at offset 7 ("body { " is 7 characters), so the caret lands at 9, inside the
    // word.
    CaretAt(QStringLiteral("color"), 2);
    // This is what the inspector reports when a row is chosen; the help strip must then show that
    // property.
    m_window->RuleSelectionFlow()->InspectorPropertySelected(QStringLiteral("color"));
    EXPECT_EQ(m_window->PropertyHelpStrip()->CurrentProperty(), QStringLiteral("color"));
    EXPECT_TRUE(m_window->PropertyHelpStrip()->PropertyHasHelp());
    Action("actHelpCSS")->trigger();
    EXPECT_EQ(HelpPage(), QStringLiteral("WDG CSS Reference/color/color.html"));
}

TEST_F(HelpAndInsightTest, F1OpensThePageOfTheFocusedPlace)
{
    // Activating the window first lets the focus calls below take effect, since context help is
    // chosen by the focused widget.
    m_window->activateWindow();
    Editor()->setFocus();
    m_window->ShowContextHelp();
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));

    auto *selectors = m_window->findChild<QDockWidget *>(QStringLiteral("qsAlignSelectors"));
    ASSERT_NE(selectors, nullptr);
    // Any focused widget inside the selector dock selects that dock's help page; the dock's widget
    // owns the new field and deletes it.
    auto *field = new QLineEdit(selectors->widget());
    field->show();
    field->setFocus();
    m_window->ShowContextHelp();
    EXPECT_EQ(HelpPage(), QStringLiteral("Editing Style Sheets/selector-list.html"));
}

TEST_F(HelpAndInsightTest, StyleInsightPopsUpInTheEditorAndInsertsAProperty)
{
    ASSERT_NE(m_window->StyleInsight(), nullptr);
    EXPECT_EQ(m_window->StyleInsight()->Editor(), Editor());
    // "p {" plus 3 puts the caret right after the brace of the empty rule.
    CaretAt(QStringLiteral("p {"), 3);
    Editor()->setFocus();
    QTest::keyClick(Editor(), Qt::Key_Return);
    // The list appears only after the insight delay, so the test polls for up to 3000 ms.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->StyleInsight()->ListVisible(); }, 3000));
    QTest::keyClicks(Editor(), QStringLiteral("co"));
    // Return takes the first entry matching "co"; the expected text shows "color" inserted as
    // "color : ".
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_TRUE(Editor()->LfText().contains(QStringLiteral("p {\ncolor : \n}")))
        << Editor()->LfText().toStdString();
}

} // namespace
