// The rule-selection flow wired into the main window: walking the caret
// through a real style sheet shows the rule in the status bar and switches
// the rule commands, and the menu's rule commands act on the editor.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "common/TestSupport.h"
#include "editor/RuleLocator.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Builds the real main window around in-memory settings and session state, so the flow is tested
// through the window's own wiring.
class RuleSelectionWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The shortcut file lives in the temporary folder.
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        MakeWindow();
    }
    // The window reads the settings it follows when it is created.
    void MakeWindow()
    {
        // The old window is destroyed before the new one is built, so findChild below can only
        // find the new window's panes.
        m_window.reset();
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList{}, m_dir.path());
        // Installed before Create: questions are answered No, file dialogs are cancelled, and
        // nothing is handed to other programs.
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::No),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        ASSERT_TRUE(m_window->Create());
        // The window's own panes carry the flow.
        m_panes = m_window->findChild<TqsEditorPanes *>();
        ASSERT_NE(m_panes, nullptr);
    }
    TqsStyleMemo *Memo() { return m_panes->CurrentPane()->StyleMemo(); }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    TqsEditorPanes *m_panes = nullptr;
};

TEST_F(RuleSelectionWiringTest, CaretWalkThroughACorpusSheet)
{
    SKELMAR_REQUIRE_CORPUS();
    const QByteArray bytes =
        test::ReadAll(test::CorpusPath(QStringLiteral("css/normalize.css/normalize.css")));
    ASSERT_FALSE(bytes.isEmpty());
    Memo()->SetText(QString::fromUtf8(bytes));
    const QString text = Memo()->LfText();
    // The locator functions are the reference here. They read the memo's LF text, and at each
    // sampled caret the window must agree with them.
    const TqsStringRuleText source(text);
    QAction *selectRule = &m_window->Command(Cmd::actEditSelectRule);
    QAction *formatRule = &m_window->Command(Cmd::actToolsRuleFormatMultiple);
    TqsRuleSelectionFlow *flow = m_window->RuleSelectionFlow();
    int rulesSeen = 0;
    // Samples every seventh offset of the sheet rather than all of them.
    for (int caret = 0; caret < text.size(); caret += 7) {
        Memo()->SetCaretOffset(caret);
        const auto span = FindRuleSpan(source, caret);
        SCOPED_TRACE(caret);
        // Both rule commands must be on exactly when the caret lies in a rule span.
        ASSERT_EQ(selectRule->isEnabled(), span.has_value());
        ASSERT_EQ(formatRule->isEnabled(), span.has_value());
        QString selector;
        // Where a span exists but no selector is found, the status text is not checked. Where a
        // selector is found, it is compared with its whitespace collapsed.
        if (span && GetSelectorOfRule(source, span->start, selector)) {
            ASSERT_EQ(flow->RuleStatusText(), selector.simplified());
            ++rulesSeen;
        } else if (!span) {
            ASSERT_EQ(flow->RuleStatusText(), QString());
        }
    }
    // Guards against a walk that never landed in a rule, which would pass every check above
    // trivially.
    EXPECT_GT(rulesSeen, 0);
}

TEST_F(RuleSelectionWiringTest, MenuRuleCommandsActOnTheEditor)
{
    Memo()->SetText(QStringLiteral("a { x: 1 }\nh1 { color:red;  margin : 0 }\n"));
    // "a { x: 1 }\n" is 11 characters, so offset 16 is on the "c" of "color", inside the second
    // rule.
    Memo()->SetCaretOffset(16);
    m_window->Command(Cmd::actEditSelectRule).trigger();
    // The selection runs from brace to brace and leaves out the selector.
    EXPECT_EQ(Memo()->selectedText(), QStringLiteral("{ color:red;  margin : 0 }"));
    EXPECT_TRUE(Memo()->IsRuleMarked());
    Memo()->SetCaretOffset(16);
    m_window->Command(Cmd::actToolsRuleFormatMultiple).trigger();
    // Formatting splits the rule over lines ending in CRLF.
    EXPECT_TRUE(Memo()->Text().contains(QStringLiteral("h1 {\r\n")));
    Memo()->SetCaretOffset(0);
    m_window->Command(Cmd::actEditNextDecBlock).trigger();
    // From offset 0, the next declaration block starts at 3, just after the first "{".
    EXPECT_EQ(Memo()->CaretOffset(), 3);
}

// Formatted rules are indented as the settings the window was given say:
// the table's defaults (a tab, or TabWidth spaces), then the user's width.
TEST_F(RuleSelectionWiringTest, FormattedRulesFollowTheSettings)
{
    struct Row
    {
        const char *name;
        bool useTabs;
        int tabWidth;
        QString expected;
    };
    const Row rows[] = {
        {"defaults", true, 4, QStringLiteral("h1 {\r\n\tcolor:red\r\n}")},
        {"spaces of the default width", false, 4, QStringLiteral("h1 {\r\n    color:red\r\n}")},
        {"the user's width", false, 2, QStringLiteral("h1 {\r\n  color:red\r\n}")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The window reads these settings only when it is created, so it is rebuilt only when a
        // row differs from the current settings.
        if (row.useTabs != m_settings.UseTabs() || row.tabWidth != m_settings.TabWidth()) {
            m_settings.SetUseTabs(row.useTabs);
            m_settings.SetTabWidth(row.tabWidth);
            MakeWindow();
        }
        Memo()->SetText(QStringLiteral("h1 {color:red}"));
        // Offset 6 is inside "{color", so the rule under the caret is the one that gets formatted.
        Memo()->SetCaretOffset(6);
        m_window->Command(Cmd::actToolsRuleFormatMultiple).trigger();
        // The whole text is compared, so both the CRLF line ends and the row's indent are checked.
        EXPECT_EQ(Memo()->Text(), row.expected);
    }
}

} // namespace
