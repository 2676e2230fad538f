// What the main window shows about its documents must follow the
// document in hand. Save and the tab's "*" follow whether the text differs
// from the saved one from the very first edit; a finding reaches its document
// in any tab; the rule commands, the selector in the status bar and the window
// caption follow a switch to another document.
#include "app/gui/MainWindowTexts.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/SettingIds.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Offset 6 is the "c" of "color" inside the p rule (p 0, space 1, "{" 2, newline 3, two spaces 4
// and 5). The first "}" is at 18, so offset 19 is the newline after it, outside every rule.
constexpr char kSheet[] = "p {\n  color: red;\n}\nh1 { margin: 0 }\n";

// Public, so the table of edits below can reach the window.
class DocumentStateTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // A failed assertion in SetUp ends the test before the window is built.
        ASSERT_TRUE(m_dir.isValid());
        // The shortcut file is kept inside the temporary directory, next to everything else the
        // tests write.
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        // Yes to every question: the sweeper asks before it rewrites.
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::Yes),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        // Every test reaches the window's actions and children, so creation must succeed first.
        ASSERT_TRUE(m_window->Create());
    }

    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }
    QString Open(const QString &name, const QByteArray &bytes = kSheet)
    {
        const QString path = Write(name, bytes);
        // The file goes through the window's open-request signal, the same path any other open
        // request takes.
        emit m_window->OpenDocumentRequested(path);
        return path;
    }
    // These accessors look up the current pane and editor on each call, so they follow tab and
    // pane switches made during a test.
    DocumentCommands *Commands() const { return m_window->findChild<DocumentCommands *>(); }
    TqsStyleMemoTab *Pane() const { return Commands()->CurrentPane(); }
    TqsStyleMemo *Editor() const { return Pane()->StyleMemo(); }
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString ActiveTabText() const { return Pane()->TabBar()->tabText(Pane()->ActiveIndex()); }
    QString RuleStatus() const { return m_window->RuleSelectionFlow()->RuleStatusText(); }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
};

// --- Save after the first edit ---------------------------------------------------------

struct FirstEdit
{
    const char *name;
    std::function<void(DocumentStateTest &)> edit;
    bool changesText; // false: the case ends where it began
};

class SaveFollowsTheFirstEdit : public DocumentStateTest, public ::testing::WithParamInterface<FirstEdit>
{
protected:
    bool DiffersFromFile(const QString &path) const
    {
        // Files are written with "\n" endings and compared with the LF text, so an untouched
        // document compares equal to its file.
        return Editor()->LfText() != QString::fromUtf8(test::ReadAll(path));
    }

    // Save is enabled and the tab shows "*" exactly when the text differs from
    // the file; Save then writes the text.
    void ExpectSaveFollowsText(const QString &path)
    {
        const bool differs = DiffersFromFile(path);
        EXPECT_EQ(Action("actFileSave")->isEnabled(), differs);
        EXPECT_EQ(ActiveTabText().endsWith(u'*'), differs) << ActiveTabText().toStdString();
        if (!differs)
            return;
        Action("actFileSave")->trigger();
        EXPECT_EQ(QString::fromUtf8(test::ReadAll(path)), Editor()->LfText());
        EXPECT_FALSE(Action("actFileSave")->isEnabled());
        EXPECT_FALSE(ActiveTabText().endsWith(u'*'));
    }

    void RunEdit(const QString &path)
    {
        const QString before = Editor()->LfText();
        GetParam().edit(*this);
        // At once, not only once the editor has painted or the event loop ran.
        EXPECT_EQ(Action("actFileSave")->isEnabled(), DiffersFromFile(path));
        EXPECT_EQ(ActiveTabText().endsWith(u'*'), DiffersFromFile(path));
        QApplication::processEvents();
        // Cases that end where they began, such as undo back to the save point, must leave the
        // text as it was.
        EXPECT_EQ(Editor()->LfText() != before, GetParam().changesText);
        ExpectSaveFollowsText(path);
    }
};

void TypeKey(TqsStyleMemo *editor, Qt::Key key)
{
    editor->setFocus();
    QTest::keyClick(editor, key);
}

// Lets gtest print a parameter by its name instead of the raw bytes of the struct.
void PrintTo(const FirstEdit &edit, std::ostream *os)
{
    *os << edit.name;
}

const FirstEdit kFirstEdits[] = {
    {"TypedCharacter",
     [](DocumentStateTest &t) {
         // Offset 1 is just after "p", so a typed X gives "pX {".
         t.Editor()->SetCaretOffset(1);
         TypeKey(t.Editor(), Qt::Key_X);
     },
     true},
    {"Backspace",
     [](DocumentStateTest &t) {
         t.Editor()->SetCaretOffset(1);
         TypeKey(t.Editor(), Qt::Key_Backspace);
     },
     true},
    {"Paste",
     [](DocumentStateTest &t) {
         // Pasting "em " at offset 0 turns the first selector into "em p".
         QApplication::clipboard()->setText(QStringLiteral("em "));
         t.Editor()->SetCaretOffset(0);
         t.Action("actEditPaste")->trigger();
     },
     true},
    {"Sweep", [](DocumentStateTest &t) { t.Action("actToolsStyleSweeper")->trigger(); }, true},
    {"InspectorWriteBack",
     [](DocumentStateTest &t) {
         // The caret is put on the "color" declaration so the inspector's write-back has a rule to
         // change, here to blue.
         t.Editor()->SetCaretOffset(int(t.Editor()->LfText().indexOf(QStringLiteral("color"))));
         t.m_window->RuleSelectionFlow()->InspectorPropertyUpdated(QStringLiteral("color"),
                                                                   QStringLiteral("blue"));
     },
     true},
    {"UndoBackToTheSavePoint",
     [](DocumentStateTest &t) {
         t.Editor()->SetCaretOffset(1);
         TypeKey(t.Editor(), Qt::Key_X);
         t.Action("actEditUndo")->trigger();
     },
     false},
    {"UndoThenRedo",
     [](DocumentStateTest &t) {
         t.Editor()->SetCaretOffset(1);
         TypeKey(t.Editor(), Qt::Key_X);
         t.Action("actEditUndo")->trigger();
         // Redo brings the X back, so the text differs from the file again.
         t.Action("actEditRedo")->trigger();
     },
     true},
};

TEST_P(SaveFollowsTheFirstEdit, AfterOpening)
{
    const QString path = Open(QStringLiteral("opened.css"));
    ASSERT_FALSE(Action("actFileSave")->isEnabled());
    RunEdit(path);
}

TEST_P(SaveFollowsTheFirstEdit, AfterSaving)
{
    const QString path = Open(QStringLiteral("saved.css"));
    // This edit and save move the save point, so the case runs from a saved state as well as from
    // a fresh open.
    Editor()->SetCaretOffset(0);
    Editor()->InsertText(QStringLiteral("/* first */\n"), true);
    ASSERT_TRUE(Action("actFileSave")->isEnabled());
    Action("actFileSave")->trigger();
    ASSERT_EQ(QString::fromUtf8(test::ReadAll(path)), Editor()->LfText());
    ASSERT_FALSE(Action("actFileSave")->isEnabled());
    RunEdit(path);
}

// Each case is named by its `name` field, giving names such as
// AfterOpenAndSave/SaveFollowsTheFirstEdit.AfterSaving/Paste.
INSTANTIATE_TEST_SUITE_P(AfterOpenAndSave, SaveFollowsTheFirstEdit, ::testing::ValuesIn(kFirstEdits),
                         [](const ::testing::TestParamInfo<FirstEdit> &info) { return info.param.name; });

// --- Findings reach their documents ---------------------------------------------------

QTreeWidgetItem *FindingItem(TqsStyleCheckerResultsTree *tree, const QString &property)
{
    // Walks every item in tree order. Items without a finding give null and are passed over, and
    // the first finding for `property` wins; null comes back when none matches.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const TqsStyleCheckerErrorRec *finding = tree->FindingOf(*it);
        if (finding && finding->PropertyName == property)
            return *it;
    }
    return nullptr;
}

TEST_F(DocumentStateTest, AFindingInAnotherTabActivatesItAndSelectsTheText)
{
    // An untitled sheet is checked, then another sheet becomes current.
    Action("actFileNewBlank")->trigger();
    Editor()->SetText(QStringLiteral("p {\n  colr: red;\n}\n"));
    const int untitled = Pane()->ActiveIndex();
    Action("actToolsStyleCheck")->trigger();
    Open(QStringLiteral("other.css"));
    ASSERT_NE(Pane()->ActiveIndex(), untitled);

    auto *tree = m_window->findChild<TqsStyleCheckerResultsTree *>();
    QTreeWidgetItem *item = FindingItem(tree, QStringLiteral("colr"));
    ASSERT_NE(item, nullptr);
    tree->setCurrentItem(item);
    EXPECT_EQ(Pane()->ActiveIndex(), untitled);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("colr"));

    // Clicking the finding that is already current shows it again.
    Pane()->SelectTab(untitled == 0 ? 1 : 0);
    const QRect row = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Pane()->ActiveIndex(), untitled);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("colr"));
}

TEST_F(DocumentStateTest, AFindingInTheOtherPaneMakesThatPaneCurrent)
{
    const QString left = Open(QStringLiteral("left.css"), "p {\n  colr: red;\n}\n");
    Action("actToolsStyleCheck")->trigger();
    Action("actViewSideBySideEditors")->trigger();
    TqsEditorPanes *panes = Commands()->Panes();
    panes->SetCurrentPane(1);
    Open(QStringLiteral("right.css"));
    // Opening in the second pane makes it current, so the finding has to switch both pane and tab.
    ASSERT_EQ(panes->CurrentPaneIndex(), 1);

    auto *tree = m_window->findChild<TqsStyleCheckerResultsTree *>();
    tree->setCurrentItem(FindingItem(tree, QStringLiteral("colr")));
    EXPECT_EQ(panes->CurrentPaneIndex(), 0);
    EXPECT_EQ(Pane()->FileNameOf(Pane()->ActiveIndex()), left);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("colr"));
    EXPECT_EQ(m_window->windowTitle(), texts::sCaptionWithFile.toString().arg(texts::sProductCaption, left));
}

TEST_F(DocumentStateTest, AFindingOfAClosedDocumentSaysSoOrOpensItsFileAgain)
{
    auto *tree = m_window->findChild<TqsStyleCheckerResultsTree *>();
    // An untitled sheet that was closed cannot come back.
    Action("actFileNewBlank")->trigger();
    Editor()->SetText(QStringLiteral("p { colr: red }\n"));
    Action("actToolsStyleCheck")->trigger();
    Commands()->CloseCurrentDocument(false);
    const QString shownBefore = Editor()->LfText();
    tree->setCurrentItem(FindingItem(tree, QStringLiteral("colr")));
    // With no file to reopen, only a status message appears and the shown document keeps its text.
    EXPECT_EQ(m_window->RuleSelectionFlow()->StatusText(), texts::sFindingDocumentClosed.toString());
    EXPECT_EQ(Editor()->LfText(), shownBefore);

    // A closed sheet with a file is opened again and the finding shown.
    const QString path = Open(QStringLiteral("closed.css"), "p {\n  colr: red;\n}\n");
    Action("actToolsStyleCheck")->trigger();
    Commands()->CloseCurrentDocument(false);
    // -1 means the file is not open in the pane, so the finding has to reopen it.
    ASSERT_EQ(Pane()->IndexOfFile(path), -1);
    tree->setCurrentItem(FindingItem(tree, QStringLiteral("colr")));
    EXPECT_EQ(Pane()->FileNameOf(Pane()->ActiveIndex()), path);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("colr"));
}

TEST_F(DocumentStateTest, StyleCheckAllChecksEveryDocumentUnderItsFileNode)
{
    const QString a = Open(QStringLiteral("all-a.css"), "p {\n  colr: red;\n}\n");
    const QString b = Open(QStringLiteral("all-b.css"), "h1 {\n  colour: red;\n}\n");
    ASSERT_TRUE(Action("actToolsStyleCheckAll")->isEnabled());
    Action("actToolsStyleCheckAll")->trigger();
    auto *tree = m_window->findChild<TqsStyleCheckerResultsTree *>();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // A check of all documents puts one top-level node per file, in opening order, each carrying
    // its path.
    EXPECT_EQ(tree->topLevelItem(0)->data(0, kCheckerNodeDataRole).toString(), a);
    EXPECT_EQ(tree->topLevelItem(1)->data(0, kCheckerNodeDataRole).toString(), b);
    // b is current; a finding of a brings its tab up.
    tree->setCurrentItem(FindingItem(tree, QStringLiteral("colr")));
    EXPECT_EQ(Pane()->FileNameOf(Pane()->ActiveIndex()), a);
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("colr"));
    // A single check afterwards shows no file nodes again.
    Action("actToolsStyleCheck")->trigger();
    // A single check puts group nodes at the top again instead of file nodes.
    EXPECT_EQ(tree->topLevelItem(0)->data(0, kCheckerNodeKindRole).toInt(), int(TqsCheckerNodeKind::Group));
}

// --- Rule commands, status bar and caption follow the document -------------------------

TEST_F(DocumentStateTest, RuleCommandsAndSelectorFollowASwitchOrANewDocument)
{
    const QString path = Open(QStringLiteral("rules.css"));
    // Offset 6 falls inside the p rule, so the rule commands and the status selector have a rule
    // to follow.
    Editor()->SetCaretOffset(6); // in "p { ... }"
    QApplication::processEvents();
    ASSERT_TRUE(Action("actEditSelectRule")->isEnabled());
    ASSERT_EQ(RuleStatus(), QStringLiteral("p"));

    Action("actFileNewBlank")->trigger();
    // A blank new document has no rule at the caret, no undo history and no unsaved text, and its
    // captions carry no file name.
    EXPECT_FALSE(Action("actEditSelectRule")->isEnabled());
    EXPECT_FALSE(Action("actToolsRuleFormatSingle")->isEnabled());
    EXPECT_EQ(RuleStatus(), QString());
    EXPECT_FALSE(Action("actEditUndo")->isEnabled());
    EXPECT_FALSE(Action("actFileSave")->isEnabled());
    EXPECT_EQ(m_window->windowTitle(), texts::sProductCaption.toString());
    EXPECT_EQ(m_window->windowIconText(), texts::sAppTitle.toString());

    // Switching back must restore the rule state and the captions with the file's path and name.
    Pane()->SelectTab(Pane()->IndexOfFile(path));
    EXPECT_TRUE(Action("actEditSelectRule")->isEnabled());
    EXPECT_EQ(RuleStatus(), QStringLiteral("p"));
    EXPECT_EQ(m_window->windowTitle(), texts::sCaptionWithFile.toString().arg(texts::sProductCaption, path));
    EXPECT_EQ(m_window->windowIconText(),
              texts::sAppTitleWithFile.toString().arg(QStringLiteral("rules.css"), texts::sAppTitle));
}

TEST_F(DocumentStateTest, CaptionFollowsSaveAsAndClose)
{
    Action("actFileNewBlank")->trigger();
    Editor()->SetText(QStringLiteral("p {}"));
    const QString target = m_dir.filePath(QStringLiteral("named.css"));
    ASSERT_TRUE(Commands()->SaveCurrentDocumentAs(target));
    EXPECT_EQ(m_window->windowTitle(),
              texts::sCaptionWithFile.toString().arg(texts::sProductCaption, target));
    Action("actFileClose")->trigger();
    EXPECT_EQ(m_window->windowTitle(), texts::sProductCaption.toString());
}

// --- The editor's own commands -----------------------------------------------------------

TEST_F(DocumentStateTest, RightClickShowsTheProgramsEditorMenuForTheCaret)
{
    Open(QStringLiteral("menu.css"));
    QMenu *menu = m_window->EditorPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(Action("actEditSelectRule")));
    for (const bool inRule : {true, false}) {
        SCOPED_TRACE(inRule ? "in a rule" : "outside rules");
        // Offset 6 is inside p; the other offset is just past p's closing brace, outside any rule.
        Editor()->SetCaretOffset(inRule ? 6 : int(Editor()->LfText().indexOf(u'}')) + 1);
        // Emitting the signal directly stands in for a right-click at that point.
        emit Editor()->customContextMenuRequested(QPoint(5, 5));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(Action("actEditSelectRule")->isEnabled(), inRule);
        menu->hide();
    }
}

TEST_F(DocumentStateTest, WordWrapAndHiddenCharactersSwitchBothPanesAndAreKept)
{
    // Stacked editors give two panes, so each toggle below is checked on both and in the settings.
    Action("actViewStackedEditors")->trigger();
    TqsEditorPanes *panes = Commands()->Panes();
    const bool wrapped = Action("actEditWordWrap")->isChecked();
    ASSERT_TRUE(Action("actEditWordWrap")->isEnabled());
    Action("actEditWordWrap")->trigger();
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(panes->Pane(p)->Editor()->wrapMode() == QsciScintilla::WrapWord, !wrapped);
    EXPECT_EQ(m_settings.Bool(setting::WordWrap), !wrapped);

    const bool shown = Action("actOptionsShowHidden")->isChecked();
    ASSERT_TRUE(Action("actOptionsShowHidden")->isEnabled());
    Action("actOptionsShowHidden")->trigger();
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(panes->Pane(p)->Editor()->eolVisibility(), !shown);
    EXPECT_EQ(m_settings.Bool(setting::ShowHidden), !shown);
}

TEST_F(DocumentStateTest, IndentAndUnindentTheSelectedLinesAsOneStep)
{
    Open(QStringLiteral("indent.css"), "a {}\nb {}\nc {}\n");
    const QString before = Editor()->LfText();
    Editor()->setSelection(0, 1, 1, 2); // from line 1 into line 2
    ASSERT_TRUE(Action("actEditIndent")->isEnabled());
    Action("actEditIndent")->trigger();
    EXPECT_GT(Editor()->indentation(0), 0);
    EXPECT_GT(Editor()->indentation(1), 0);
    EXPECT_EQ(Editor()->indentation(2), 0);
    Action("actEditUnindent")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);
    Action("actEditIndent")->trigger();
    // A single undo must undo the whole indent, not one line of it.
    Editor()->Undo();
    EXPECT_EQ(Editor()->LfText(), before);
}

} // namespace
