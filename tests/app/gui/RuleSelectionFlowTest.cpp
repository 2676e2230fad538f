// The main window's rule-selection flow over a real pane and style memo:
// tools follow the rule under the caret, panels refresh once per burst,
// validation shows in the status bar, inspector edits are one undo step, and
// Ctrl+click links open only what is safe to open without asking.
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/MainWindowTexts.h"
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "model/u_CssRule.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace skelmar;

namespace {

// Records targets instead of launching anything, in one list per route, so a test can see which
// route the flow chose for each link.
class Opener : public IDocumentOpener
{
public:
    void OpenWithSystem(const QString &target) override { opened << target; }
    void OpenInHtmlEditor(const QString &path) override { inHtmlEditor << path; }
    QStringList opened;
    QStringList inHtmlEditor;
};

// Records what each tool was asked to do.
class Tools : public IStyleInspectorPanel,
              public ISelectorTreePanel,
              public IPreviewPanel,
              public IStylePalettePanel
{
public:
    bool IsPanelVisible() const override { return true; }
    // Flattens a rule into "property=value" pairs joined by ';'. For example, h1 { color: red }
    // becomes "color=red", so each call leaves exactly one string to compare.
    void ShowRule(const TqsCssRule &rule, const TqsStyleDefinition *) override
    {
        QStringList declarations;
        for (const TqsCssDeclarationRec &d : rule.Items())
            declarations << d.property + u'=' + d.value;
        shownRules << declarations.join(u';');
    }
    void ClearRule() override { ++cleared; }
    bool HasFocus() const override { return false; }
    bool RulePreviewShown() const override { return false; }
    void ShowAndFocus() override {}
    void MarkSelector(const QString &selector) override { marked << selector; }
    void AddSelector(const QString &selector) override { added << selector; }
    void Rebuild(const QString &) override { ++rebuilds; }
    void UpdatePreview() override { ++previews; }
    // Keeps only the currentRuleOnly flag. The tests expect true after typing inside a rule and
    // false after a new rule is added.
    void Reread(const QString &, bool currentRuleOnly) override { rereads << currentRuleOnly; }

    QStringList shownRules;
    int cleared = 0;
    QStringList marked;
    QStringList added;
    int rebuilds = 0;
    int previews = 0;
    QList<bool> rereads;
};

class RuleSelectionFlowTest : public ::testing::Test
{
protected:
    RuleSelectionFlowTest()
    {
        // The panes are created before the flow because AttachPanes needs them; the window is the
        // parent of both.
        panes = new TqsEditorPanes(&prompt, &window);
        window.setCentralWidget(panes);
        // The enable callback writes into `enabled`, so a test reads each command's last reported
        // state. A command never reported reads false through operator[].
        flow = new TqsRuleSelectionFlow(
            window.statusBar(), [this](Cmd command, bool on) { enabled[command] = on; }, &prompt, &opener,
            &window);
        // One Tools object stands in for four panel interfaces; the fifth slot is null, so the
        // flow runs without that panel.
        flow->SetToolPanels({&tools, &tools, &tools, &tools, nullptr});
        flow->AttachPanes(panes);
        window.resize(800, 600);
        // The window is shown and the memo focused so that QTest key clicks reach the memo.
        window.show();
        Memo()->setFocus();
    }
    // Always the memo of the pane that is current at the time of the call.
    TqsStyleMemo *Memo() { return panes->CurrentPane()->StyleMemo(); }
    void Load(const QString &text)
    {
        Memo()->SetText(text);
        Settle();
    }
    // Lets queued editor reports run, then does the collected panel refresh.
    void Settle()
    {
        // Events are processed first: flushing before the queued editor reports run would refresh
        // with stale state and leave those reports pending.
        QCoreApplication::processEvents();
        flow->FlushPanels();
    }

    QMainWindow window;
    // Questions are answered No unless a test changes fallbackAnswer, so links that need a yes are
    // refused by default.
    test::FakePrompt prompt{PromptAnswer::No};
    Opener opener;
    Tools tools;
    std::map<Cmd, bool> enabled;
    TqsEditorPanes *panes = nullptr;
    TqsRuleSelectionFlow *flow = nullptr;
};

TEST_F(RuleSelectionFlowTest, ToolsFollowTheRuleUnderTheCaret)
{
    Load(QStringLiteral("h1 { color: red }\np.note { margin: 0 }\n"));
    // Clears every record, so only what happens after this point is counted.
    tools = {};
    Memo()->SetCaretOffset(13); // in "red"
    Settle();
    EXPECT_EQ(tools.shownRules, QStringList{QStringLiteral("color=red")});
    EXPECT_EQ(tools.marked, QStringList{QStringLiteral("h1")});
    EXPECT_TRUE(enabled[Cmd::actEditSelectRule]);
    EXPECT_TRUE(enabled[Cmd::actToolsRuleFormatSingle]);
    EXPECT_TRUE(enabled[Cmd::actEditColorValue]); // "red" at the caret's declaration
    EXPECT_EQ(flow->CaretStatusText(), QStringLiteral("Ln 1, Col 14 "));

    // Out of the rule and into the next one, quickly: the panels show the end
    // state once.
    tools = {};
    // End puts the caret after "}", outside the rule. The command turns off at once, with no
    // Settle: command states update immediately, while panel refreshes wait.
    QTest::keyClick(Memo(), Qt::Key_End);
    EXPECT_FALSE(enabled[Cmd::actEditSelectRule]);
    // Down then Left puts the caret inside the braces of the second rule.
    QTest::keyClick(Memo(), Qt::Key_Down);
    QTest::keyClick(Memo(), Qt::Key_Left);
    EXPECT_TRUE(enabled[Cmd::actEditSelectRule]);
    EXPECT_FALSE(enabled[Cmd::actEditColorValue]);
    Settle();
    EXPECT_EQ(tools.shownRules, QStringList{QStringLiteral("margin=0")});
    EXPECT_EQ(tools.marked, QStringList{QStringLiteral("p.note")});
    // The moment outside any rule never reached the panels; only the state at Settle is shown, so
    // ClearRule was not called.
    EXPECT_EQ(tools.cleared, 0);
}

TEST_F(RuleSelectionFlowTest, TypingRefreshesThePanelsOncePerBurst)
{
    Load(QStringLiteral("a { x: 1 }\n"));
    // Offset 4 is just after "a { ", inside the braces.
    Memo()->SetCaretOffset(4);
    Settle();
    tools = {};
    // Fifty key presses with no event processing in between, all one burst.
    for (int i = 0; i < 10; ++i)
        QTest::keyClicks(Memo(), QStringLiteral("b: 2;"));
    // The refresh has been collected but does not run until FlushPanels.
    EXPECT_TRUE(flow->PanelsPending());
    EXPECT_TRUE(tools.shownRules.isEmpty()); // nothing per keystroke
    Settle();
    EXPECT_EQ(tools.shownRules.size(), 1);
    // No rule was added, so the palette re-reads only the current rule and the preview updates
    // once.
    EXPECT_EQ(tools.rereads, QList<bool>{true});
    EXPECT_EQ(tools.previews, 1);
    // A brace typed adds a rule: the tree is rebuilt, the palette re-reads all.
    tools = {};
    // Caret at the very end, after the final newline, so "q {" begins a new rule.
    Memo()->SetCaretOffset(int(Memo()->Text().size()));
    QTest::keyClicks(Memo(), QStringLiteral("q {"));
    Settle();
    // The new selector is added to the tree, the tree is rebuilt once, and the palette re-reads
    // everything (false).
    EXPECT_EQ(tools.added, QStringList{QStringLiteral("q")});
    EXPECT_EQ(tools.rebuilds, 1);
    EXPECT_EQ(tools.rereads, QList<bool>{false});
}

TEST_F(RuleSelectionFlowTest, ValidationShowsInTheStatusBar)
{
    QSignalSpy sounds(flow, &TqsRuleSelectionFlow::SoundRequested);
    // An invalid result (last argument false) with a message puts the message in the status bar as
    // an error and asks once for the StyleCheckErr sound.
    flow->InspectorValidate(QStringLiteral("colr"), {}, QStringLiteral("Property colr does not exist"),
                            false);
    EXPECT_EQ(flow->StatusText(), QStringLiteral("Property colr does not exist"));
    EXPECT_TRUE(flow->StatusIsError());
    ASSERT_EQ(sounds.count(), 1);
    EXPECT_EQ(sounds.at(0).at(0).toString(), QStringLiteral("StyleCheckErr"));
    // The status timer is found by its object name and must be running with a 5000 ms interval.
    auto *timer = window.findChild<QTimer *>(QStringLiteral("tmrStatus"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);
    // A valid result with no message empties the status text and clears the error flag.
    flow->InspectorValidate(QStringLiteral("color"), QStringLiteral("red"), {}, true);
    EXPECT_EQ(flow->StatusText(), QString());
    EXPECT_FALSE(flow->StatusIsError());

    // With AutoValidate off, even an invalid result leaves the status empty. The sound count stays
    // at the 1 from before.
    flow->Options.AutoValidate = false;
    flow->InspectorValidate(QStringLiteral("colr"), {}, QStringLiteral("wrong"), false);
    EXPECT_EQ(flow->StatusText(), QString());
    EXPECT_EQ(sounds.count(), 1);
}

TEST_F(RuleSelectionFlowTest, InspectorEditIsOneUndoStep)
{
    // CRLF line ends. The first line plus its ending is 12 characters, so offset 16 falls just
    // inside "h1 {".
    const QString original = QStringLiteral("a { x: 1 }\r\nh1 { color: red; margin: 0 }\r\n");
    Load(original);
    Memo()->SetCaretOffset(16);
    Settle();
    // The new value replaces "red" in the memo text itself.
    flow->InspectorPropertyUpdated(QStringLiteral("color"), QStringLiteral("blue"));
    EXPECT_TRUE(Memo()->Text().contains(QStringLiteral("blue"))) << Memo()->Text().toStdString();
    EXPECT_FALSE(Memo()->Text().contains(QStringLiteral("red")));
    EXPECT_TRUE(Memo()->IsRuleMarked());
    QString text;
    ASSERT_TRUE(Memo()->GetRuleText(text)); // the caret stays in the rule
    // A single Undo brings back the original exactly, CRLF included, so the rewrite was one undo
    // step.
    Memo()->Undo();
    EXPECT_EQ(Memo()->Text(), original);

    // In a read-only memo, the edit is refused and the text stays as it was. The prompt gets
    // exactly one message, sReadOnlyStyleSheet.
    Memo()->setReadOnly(true);
    flow->InspectorPropertyUpdated(QStringLiteral("color"), QStringLiteral("blue"));
    EXPECT_EQ(Memo()->Text(), original);
    EXPECT_EQ(prompt.messages, QStringList{texts::sReadOnlyStyleSheet.toString()});
}

// Entering the inspector refreshes it when the text changed since, and the
// rule being edited stays marked while the inspector has the focus.
TEST_F(RuleSelectionFlowTest, InspectorFocusKeepsTheRuleMarked)
{
    Load(QStringLiteral("a { x: 1 }\r\nh1 { color: red }\r\n"));
    Memo()->SetCaretOffset(16);
    Settle();
    // A count rather than the list, since Load and Settle have already shown this rule once.
    const qsizetype shownBefore = tools.shownRules.size();
    Memo()->InsertText(QStringLiteral("b"), true); // typing alone refreshes nothing
    Settle();
    EXPECT_EQ(tools.shownRules.size(), shownBefore);
    // Entering the inspector after the text changed shows the rule exactly once more.
    flow->InspectorEntered();
    EXPECT_EQ(tools.shownRules.size(), shownBefore + 1);
    EXPECT_TRUE(Memo()->InspectorActive());

    Memo()->MarkRule();
    // While the inspector is active, a Shift press in the memo leaves the marked rule marked.
    QTest::keyClick(Memo(), Qt::Key_Shift);
    EXPECT_TRUE(Memo()->IsRuleMarked());
    flow->InspectorExited();
    EXPECT_FALSE(Memo()->InspectorActive());
    // After InspectorExited, the same key press drops the mark.
    QTest::keyClick(Memo(), Qt::Key_Shift);
    EXPECT_FALSE(Memo()->IsRuleMarked());
}

TEST_F(RuleSelectionFlowTest, LinksOpenOnlyKnownKindsWithoutAsking)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("a.css"));
    const QString page = dir.filePath(QStringLiteral("index.html"));
    const QString image = dir.filePath(QStringLiteral("a.png"));
    const QString desktop = dir.filePath(QStringLiteral("run.desktop"));
    // Real files are written because the flow checks whether a linked file exists; gone.css is
    // left out to reach the missing-file message.
    for (const QString &path : {sheet, page, image, desktop})
        ASSERT_TRUE(test::WriteAll(path, "x"));
    QSignalSpy documents(flow, &TqsRuleSelectionFlow::OpenDocumentRequested);
    QSignalSpy web(flow, &TqsRuleSelectionFlow::OpenWebAddressRequested);

    // The expected routes: a .css file goes to OpenDocumentRequested, .html goes to the HTML
    // editor, .png goes to the system opener, a web .css goes to OpenWebAddressRequested, and any
    // other https link goes to the system opener. None of them asks a question.
    flow->EditorURLClick(Memo(), sheet);
    flow->EditorURLClick(Memo(), page);
    flow->EditorURLClick(Memo(), image);
    flow->EditorURLClick(Memo(), QStringLiteral("https://example.org/s.css"));
    flow->EditorURLClick(Memo(), QStringLiteral("https://example.org/"));
    ASSERT_EQ(documents.count(), 1);
    EXPECT_EQ(documents.at(0).at(0).toString(), sheet);
    EXPECT_EQ(opener.inHtmlEditor, QStringList{page});
    EXPECT_EQ(web.count(), 1);
    EXPECT_EQ(opener.opened, (QStringList{image, QStringLiteral("https://example.org/")}));
    EXPECT_TRUE(prompt.questions.isEmpty());

    // A desktop entry or another scheme is opened only after a yes.
    opener.opened.clear();
    // The desktop entry and the ftp link each ask one question. With the default No, nothing is
    // opened.
    flow->EditorURLClick(Memo(), desktop);
    flow->EditorURLClick(Memo(), QStringLiteral("ftp://example.org/x"));
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_TRUE(opener.opened.isEmpty());
    // Once the answer is Yes, the same desktop entry is handed to the system opener.
    prompt.fallbackAnswer = PromptAnswer::Yes;
    flow->EditorURLClick(Memo(), desktop);
    EXPECT_EQ(opener.opened, QStringList{desktop});

    // A missing sheet produces a message with its path filled in, and no question. It is the only
    // message, since nothing earlier produced one.
    flow->EditorURLClick(Memo(), dir.filePath(QStringLiteral("gone.css")));
    EXPECT_EQ(prompt.messages,
              QStringList{texts::sLinkFileMissing.toString().arg(dir.filePath(QStringLiteral("gone.css")))});
}

} // namespace
