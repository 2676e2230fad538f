// Document tabs: reuse of the empty untitled tab, the per-tab documents, the
// neighbour chosen on close, line breaks and encodings on save, save
// failures, and tabs moved between panes.
#include "FakeDialogs.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/EditorTexts.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/EditorPanes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace skelmar;

namespace {

// Each test gets its own temporary folder and one tab control wired to a fake prompt, which
// records messages, questions and canned answers instead of showing dialogs.
class MemoTabTest : public ::testing::Test
{
protected:
    // After Initialize the control holds one empty document named Untitled-1, which the first test
    // checks.
    void SetUp() override
    {
        tab.SetPrompt(&prompt);
        tab.Initialize();
    }

    // Writes the bytes to a file in the temporary folder and returns its full path. A failed write
    // is reported as a non-fatal failure, and the path is still returned.
    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }

    // Collects the caption of every document in tab order. These captions carry none of the spaces
    // or "*" that the tab bar's own texts have.
    QStringList Captions() const
    {
        QStringList list;
        for (int i = 0; i < tab.DocumentCount(); ++i)
            list << tab.Caption(i);
        return list;
    }

    // Members are destroyed in reverse order, so the tab goes first and the prompt it points to,
    // and the folder, are still alive while it is destroyed.
    QTemporaryDir dir;
    test::FakePrompt prompt;
    TqsStyleMemoTab tab;
};

TEST_F(MemoTabTest, OpeningReusesTheEmptyUntitledTabOnly)
{
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Untitled-1")});
    EXPECT_TRUE(tab.IsEmptyUntitled());
    // Because the only document is untitled and empty, opening a.css replaces it instead of adding
    // a tab.
    const QString a = Write("a.css", "a {}\r\n");
    ASSERT_TRUE(tab.OpenFile(a));
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("a.css")});
    // The new untitled document gets a character, so it is no longer empty and b.css opens in a
    // third tab. It is named Untitled-1 again because the first one was replaced.
    ASSERT_TRUE(tab.NewDocument());
    tab.Editor()->InsertText(QStringLiteral("x"), true);
    ASSERT_TRUE(tab.OpenFile(Write("b.css", "b {}")));
    EXPECT_EQ(Captions(), (QStringList{"a.css", "Untitled-1", "b.css"}));
    // Opening again only switches; names compare with case on Linux.
    ASSERT_TRUE(tab.OpenFile(a));
    EXPECT_EQ(tab.ActiveIndex(), 0);
    EXPECT_EQ(tab.DocumentCount(), 3);
    EXPECT_EQ(tab.IndexOfFile(dir.filePath("A.css")), -1);
    // A missing file makes OpenFile return false and adds no tab.
    EXPECT_FALSE(tab.OpenFile(dir.filePath("missing.css")));
    EXPECT_EQ(tab.DocumentCount(), 3);
}

TEST_F(MemoTabTest, EachTabKeepsItsTextUndoAndSavePoint)
{
    ASSERT_TRUE(tab.OpenFile(Write("a.css", "a {}")));
    ASSERT_TRUE(tab.OpenFile(Write("b.css", "b {}")));
    // The caret goes to the start of b.css, so the comment lands before "b {}".
    tab.Editor()->SetSelection(0, 0);
    tab.Editor()->InsertText(QStringLiteral("/* b */"), true);
    // Switching to a.css shows that document's own unmodified text, while b.css keeps its edit and
    // its modified flag.
    tab.SelectTab(0);
    EXPECT_EQ(tab.Editor()->LfText(), QStringLiteral("a {}"));
    EXPECT_FALSE(tab.Editor()->IsModified());
    EXPECT_TRUE(tab.IsDocumentModified(1));
    EXPECT_EQ(tab.DocumentText(1), QStringLiteral("/* b */b {}"));
    tab.SelectTab(1);
    EXPECT_TRUE(tab.Editor()->IsModified());
    // The undo takes b.css back to its save point, so the flag clears and the tab text loses its
    // "*".
    tab.Editor()->Undo();
    EXPECT_EQ(tab.Editor()->LfText(), QStringLiteral("b {}"));
    EXPECT_FALSE(tab.Editor()->IsModified());
    EXPECT_EQ(tab.TabBar()->tabText(1), QStringLiteral(" b.css "));
}

// The first keystroke after opening or saving must report the
// document modified at once (the "*" appeared one edit late), and an undo back
// to the save point must report it saved again.
TEST_F(MemoTabTest, TheFirstEditReportsTheModifiedStateAtOnce)
{
    const QString a = Write("a.css", "a {}");
    ASSERT_TRUE(tab.OpenFile(a));
    // Counts OnEditorModifyChanged emissions. Each flip between modified and saved must add
    // exactly one.
    QSignalSpy changed(&tab, &TqsSyntaxMemoTabBase::OnEditorModifyChanged);
    const auto activeText = [this] { return tab.TabBar()->tabText(tab.ActiveIndex()); };
    // Round 0 starts from the freshly opened file, and round 1 from the save made at the end of
    // round 0.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after opening" : "after saving");
        changed.clear();
        QTest::keyClick(tab.Editor(), Qt::Key_X);
        EXPECT_EQ(changed.size(), 1);
        EXPECT_TRUE(activeText().endsWith(u'*'));
        tab.Editor()->Undo();
        EXPECT_EQ(changed.size(), 2);
        EXPECT_FALSE(activeText().endsWith(u'*'));
        tab.Editor()->Redo();
        EXPECT_EQ(changed.size(), 3);
        EXPECT_TRUE(activeText().endsWith(u'*'));
        ASSERT_TRUE(tab.SaveDocument(tab.ActiveIndex(), a));
        EXPECT_FALSE(activeText().endsWith(u'*'));
    }
}

// A tool's edit group that changes nothing is no undo step and leaves the
// document at its save point.
TEST_F(MemoTabTest, AnEditGroupThatChangesNothingLeavesTheDocumentSaved)
{
    ASSERT_TRUE(tab.OpenFile(Write("a.css", "a {}")));
    TqsSyntaxMemoBase *editor = tab.Editor();
    {
        // The group ends at the closing brace with nothing inserted inside it.
        const TqsUndoGroup nothing(*editor, ugRuleEdit);
    }
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(editor->CanUndo());
    {
        const TqsUndoGroup step(*editor, ugRuleEdit);
        editor->InsertText(QStringLiteral("b "), true);
    }
    EXPECT_TRUE(editor->IsModified());
    // Undo returns the kind given to the group that made the step, here ugRuleEdit.
    EXPECT_EQ(editor->Undo(), int(ugRuleEdit));
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(MemoTabTest, ClosingSelectsTheNeighbour)
{
    // Five files t0 to t4 are opened for each row. For example, closing index 2 leaves t0 t1 t3
    // t4, and t1 at index 1 becomes active.
    struct Row
    {
        int close;          // 0-based tab index out of five
        int expectedActive; // index after the close
        const char *expectedCaption;
    };
    const Row rows[] = {
        {2, 1, "t1.css"}, {3, 3, "t4.css"}, {4, 3, "t3.css"}, {0, 0, "t1.css"}, {1, 0, "t0.css"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.close);
        // Starting from CloseAll keeps the tabs left over from the previous row out of the count
        // of five.
        tab.CloseAll();
        QStringList names;
        for (int i = 0; i < 5; ++i)
            names << Write(QStringLiteral("t%1.css").arg(i).toLatin1().constData(), "x {}");
        // names[row.close] is passed as the file to show.
        ASSERT_TRUE(tab.OpenFiles(names, names[size_t(row.close)]));
        ASSERT_EQ(tab.DocumentCount(), 5);
        tab.CloseDocument(row.close);
        EXPECT_EQ(tab.ActiveIndex(), row.expectedActive);
        EXPECT_EQ(tab.Caption(tab.ActiveIndex()), QString::fromLatin1(row.expectedCaption));
        // The editor must show the file of the newly active tab, not the file of the closed one.
        EXPECT_EQ(tab.Editor()->Filename(), tab.FileNameOf(tab.ActiveIndex()));
    }
    tab.CloseAll();
    // Closing the single document left after CloseAll still leaves one empty Untitled-1 rather
    // than no document at all.
    tab.CloseDocument(0);
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Untitled-1")});
    EXPECT_TRUE(tab.IsEmptyUntitled());
}

TEST_F(MemoTabTest, SavedFilesKeepLineBreaksAndEncodingByteForByte)
{
    const QByteArray crlf = "a {\r\n  content: \"caf\xC3\xA9 \xF0\x9F\x98\x80\";\r\n}\r\n";
    const QByteArray lf = "a {\n  b: c;\n}\n";
    const QByteArray cp1252 = "a { content: \"\x93q\x94\"; }\r\n";
    // The cases cover CRLF text with multibyte UTF-8, LF-only text, a file named for cp1252, and
    // an empty file. Each must be written back unchanged right after it is opened.
    for (const QByteArray &bytes : {crlf, lf, cp1252, QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        tab.CloseAll();
        const QString path = Write("rt.css", bytes);
        ASSERT_TRUE(tab.OpenFile(path));
        ASSERT_TRUE(tab.SaveDocument(tab.ActiveIndex(), path));
        EXPECT_EQ(test::ReadAll(path), bytes);
    }
    // An edit changes only the edited bytes.
    tab.CloseAll();
    const QString path = Write("edit.css", crlf);
    ASSERT_TRUE(tab.OpenFile(path));
    // Editor offsets count the text with LF line breaks only, so the CR characters are removed
    // before the closing brace is located.
    const int at = int(QString::fromUtf8(crlf).remove(u'\r').indexOf(u'}'));
    tab.Editor()->SetSelection(at, at);
    // The line is inserted with an LF break. The expected bytes show it saved with CRLF, like the
    // rest of the file, and the new character saved as UTF-8.
    tab.Editor()->InsertText(QStringLiteral("  \u4e2d: x;\n"), true);
    ASSERT_TRUE(tab.SaveDocument(tab.ActiveIndex(), path));
    EXPECT_EQ(test::ReadAll(path), QByteArray(crlf).insert(crlf.indexOf('}'), "  \xE4\xB8\xAD: x;\r\n"));
    EXPECT_FALSE(tab.Editor()->IsModified());
}

TEST_F(MemoTabTest, EmptyFilesOpenEmptyAmongSeveral)
{
    const QString empty = Write("empty.css", "");
    const QString other = Write("other.css", "o {}");
    // empty.css is the file passed to be shown, so the active editor holds empty text even though
    // other.css is open beside it.
    ASSERT_TRUE(tab.OpenFiles({empty, other}, empty));
    EXPECT_EQ(tab.DocumentCount(), 2);
    EXPECT_EQ(tab.Editor()->LfText(), QString());
    ASSERT_TRUE(tab.SaveDocument(tab.ActiveIndex(), empty));
    EXPECT_EQ(test::ReadAll(empty), QByteArray());
}

TEST_F(MemoTabTest, FailedSaveKeepsDocumentModifiedAndSaysWhy)
{
    const QString path = Write("a.css", "a {}");
    ASSERT_TRUE(tab.OpenFile(path));
    tab.Editor()->InsertText(QStringLiteral("x"), true);
    const QString bad = dir.filePath("no/such/folder/a.css");
    // The folder does not exist, so the save fails, and the file name, the modified flag and the
    // old file on disk all stay as they were.
    EXPECT_FALSE(tab.SaveDocument(tab.ActiveIndex(), bad));
    ASSERT_EQ(prompt.messages.size(), 1);
    // The message names the missing folder rather than the file inside it.
    EXPECT_EQ(prompt.messages[0], editortext::sPathInvalid.toString().arg(dir.filePath("no/such/folder")));
    EXPECT_TRUE(tab.Editor()->IsModified());
    EXPECT_EQ(tab.Editor()->Filename(), path);
    EXPECT_EQ(test::ReadAll(path), QByteArray("a {}"));
}

TEST_F(MemoTabTest, DraggingToAPaneWithTheSameFileKeepsItsEdits)
{
    // The second control has a prompt of its own, so questions raised by a drop onto it land in
    // prompt2.
    test::FakePrompt prompt2;
    TqsStyleMemoTab other;
    other.SetPrompt(&prompt2);
    other.Initialize();
    const QString path = Write("same.css", "s {}");
    ASSERT_TRUE(tab.OpenFile(path));
    ASSERT_TRUE(other.OpenFile(path));
    other.Editor()->InsertText(QStringLiteral("/* unsaved */"), true);
    ASSERT_TRUE(other.OpenFile(Write("else.css", "e {}")));
    // Tab 0 of the first control holds same.css, which the target already has open with unsaved
    // edits. The drop switches to that tab and keeps the edits, and the source is left with an
    // empty untitled document.
    ASSERT_TRUE(other.DropFromPane(&tab, 0));
    EXPECT_EQ(other.Caption(other.ActiveIndex()), QStringLiteral("same.css"));
    EXPECT_EQ(other.Editor()->LfText(), QStringLiteral("/* unsaved */s {}"));
    EXPECT_TRUE(other.Editor()->IsModified());
    EXPECT_TRUE(tab.IsEmptyUntitled());
}

TEST_F(MemoTabTest, DraggingAModifiedDocumentAsksAndCancelMovesNothing)
{
    test::FakePrompt prompt2;
    TqsStyleMemoTab other;
    other.SetPrompt(&prompt2);
    other.Initialize();
    const QString path = Write("m.css", "m {}");
    ASSERT_TRUE(tab.OpenFile(path));
    tab.Editor()->InsertText(QStringLiteral("x"), true);
    // Answering Cancel to the save question makes the drop return false and moves nothing; both
    // controls stay as they were.
    prompt2.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(other.DropFromPane(&tab, 0));
    EXPECT_EQ(prompt2.questions, QStringList{editortext::sSaveBeforeDrag.toString()});
    EXPECT_TRUE(other.IsEmptyUntitled());
    EXPECT_EQ(tab.FileNameOf(0), path);
    prompt2.answers = {PromptAnswer::Yes};
    ASSERT_TRUE(other.DropFromPane(&tab, 0));
    // Answering Yes saves the source's edit, an "x" typed at the start, to disk before the
    // document moves.
    EXPECT_EQ(test::ReadAll(path), QByteArray("xm {}"));
    EXPECT_EQ(other.Editor()->LfText(), QStringLiteral("xm {}"));
    EXPECT_TRUE(tab.IsEmptyUntitled());
}

TEST_F(MemoTabTest, PanesSplitAndKeepOneCurrent)
{
    test::FakePrompt p;
    TqsEditorPanes panes(&p);
    EXPECT_EQ(panes.PaneCount(), 1);
    // The second pane exists only after a split.
    EXPECT_EQ(panes.Pane(1), nullptr);
    panes.SetSplitMode(TqsEditorPanes::smSideBySide);
    ASSERT_NE(panes.Pane(1), nullptr);
    EXPECT_EQ(panes.PaneCount(), 2);
    panes.SetCurrentPane(1);
    EXPECT_EQ(panes.CurrentPane(), panes.Pane(1));
    EXPECT_FALSE(panes.Pane(0)->IsActivePane());
    // Hiding the second pane while it is current makes pane 0 current and active again.
    panes.HideSecondPane();
    EXPECT_EQ(panes.CurrentPane(), panes.Pane(0));
    EXPECT_TRUE(panes.Pane(0)->IsActivePane());
}

} // namespace
