// The find dialog over a pane of real tabs: one match at a time, the
// overlapping rule, no wrap-around, prompted replacements, regular-expression
// replacements, and replace-all across the pane's documents.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/SearchTexts.h"
#include "search/gui/f_FindReplace.h"
#include "search/gui/qsFindResults.h"
#include "settings/Settings.h"
#include "widgets/gui/qsRegCombo.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Each test gets a tab of real documents, a fake prompt that records messages and questions, and a
// dialog and results list both attached to the tab. The prompt box starts unchecked, so
// replacements run without asking unless a test turns it on.
class FindReplaceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tab.SetPrompt(&prompt);
        tab.Initialize();
        dialog.SetEditorTab(&tab);
        results.SetEditorTab(&tab);
        dialog.PromptBox()->setChecked(false);
    }

    // Files go into the temporary directory. EXPECT rather than ASSERT lets the path be returned
    // even if writing fails, and Open then asserts that the tab opened it.
    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }

    void Open(const char *name, const QByteArray &bytes) { ASSERT_TRUE(tab.OpenFile(Write(name, bytes))); }

    // Both combos are set on every call, so a find-only call clears any earlier replacement text.
    void SetFind(const QString &find, const QString &replace = QString())
    {
        dialog.FindCombo()->setEditText(find);
        dialog.ReplaceCombo()->setEditText(replace);
    }

    TqsSyntaxMemoBase &Editor() { return *tab.Editor(); }

    // Members are built in declaration order, so dialog must stay after settings, prompt and
    // results, which its constructor receives.
    QTemporaryDir dir;
    test::FakePrompt prompt;
    Settings settings = Settings::InMemory();
    TqsStyleMemoTab tab;
    TqsFindResults results;
    TfFindReplaceDlg dialog{settings, prompt, results, nullptr};
};

// With "aa" in "aaaa" the selection moves to 0, then 1, then 2, because each search starts one
// past the selected match's start. The fourth call finds nothing, does not wrap to 0, and shows
// exactly one not-found message naming the find text.
TEST_F(FindReplaceDialogTest, FindNextOverlapsAndDoesNotWrap)
{
    Open("a.css", "aaaa");
    dialog.ShowFindMode();
    SetFind(QStringLiteral("aa"));
    Editor().SetCaretOffset(0);
    ASSERT_TRUE(dialog.FindNext());
    EXPECT_EQ(Editor().SelStart(), 0);
    ASSERT_TRUE(dialog.FindNext());
    EXPECT_EQ(Editor().SelStart(), 1);
    ASSERT_TRUE(dialog.FindNext());
    EXPECT_EQ(Editor().SelStart(), 2);
    EXPECT_FALSE(dialog.FindNext());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages[0], searchtext::sNotFound.toString().arg(QStringLiteral("aa")));

    // Find All records the matches without overlaps, from the start.
    dialog.FindAll();
    ASSERT_EQ(results.Count(), 2);
    EXPECT_EQ(results.Row(0)->SelStart, 0);
    EXPECT_EQ(results.Row(1)->SelStart, 2);
}

// An expression that matches empty text used to hold find next in place.
TEST_F(FindReplaceDialogTest, FindNextMovesOnFromAnEmptyMatch)
{
    // The caret records each match of "^". The empty match at 0, where the caret starts, is passed
    // over, so the line starts 2 and 4 follow, and then the expression-not-found message ends the
    // loop. The size limit keeps a search that stopped advancing from looping forever.
    Open("a.css", "a\nb\nc");
    dialog.ShowFindMode();
    dialog.RegexBox()->setChecked(true);
    SetFind(QStringLiteral("^"));
    Editor().SetCaretOffset(0);
    std::vector<int> found;
    while (dialog.FindNext() && found.size() < 10)
        found.push_back(Editor().CaretOffset());
    EXPECT_EQ(found, (std::vector<int>{2, 4}));
    EXPECT_EQ(prompt.messages.back(), searchtext::sExpressionNotFound.toString());
}

TEST_F(FindReplaceDialogTest, PromptedReplacementsFollowTheAnswers)
{
    Open("a.css", "a { color: red; color: blue; color: green; color: black }");
    dialog.ShowReplaceMode();
    dialog.PromptBox()->setChecked(true);
    SetFind(QStringLiteral("color"), QStringLiteral("background"));
    // The answers are used in order for the first three of four "color" matches. No keeps the
    // first, Yes replaces the second, and YesToAll replaces the third and then the fourth without
    // another question. The question text names the replacement, and results ends with three rows.
    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::YesToAll};
    Editor().SetCaretOffset(0);
    dialog.FindAll();
    EXPECT_EQ(Editor().LfText(),
              QStringLiteral("a { color: red; background: blue; background: green; background: black }"));
    EXPECT_FALSE(dialog.PromptBox()->isChecked()); // "All" stops the asking
    EXPECT_EQ(prompt.questions.size(), 3);
    EXPECT_EQ(prompt.questions[0], searchtext::sConfirmReplace.toString().arg(QStringLiteral("background")));
    EXPECT_EQ(prompt.buttons[0], PromptButtons::YesNoCancelAll);
    EXPECT_EQ(results.Count(), 3);
    // The whole run is one undo step.
    Editor().Undo();
    EXPECT_EQ(Editor().LfText(), QStringLiteral("a { color: red; color: blue; color: green; color: black }"));
}

TEST_F(FindReplaceDialogTest, CancelStopsAfterTheReplacementsMade)
{
    Open("a.css", "x x x");
    dialog.ShowReplaceMode();
    dialog.PromptBox()->setChecked(true);
    SetFind(QStringLiteral("x"), QStringLiteral("y"));
    // Yes replaces the first "x". Cancel stops before the second, marks the dialog cancelled, and
    // keeps the one replacement already made and its row.
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
    Editor().SetCaretOffset(0);
    dialog.FindAll();
    EXPECT_EQ(Editor().LfText(), QStringLiteral("y x x"));
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(results.Count(), 1);
}

TEST_F(FindReplaceDialogTest, ReplaceNextWithGroups)
{
    Open("a.css", "a { margin: 0px; padding: 10px }");
    dialog.ShowReplaceMode();
    dialog.RegexBox()->setChecked(true);
    SetFind(QStringLiteral("(\\w+): (\\d+)px"), QStringLiteral("%1: %2em /* was %2px, 100%% */"));
    Editor().SetCaretOffset(0);
    ASSERT_TRUE(dialog.ReplaceNext());
    EXPECT_EQ(Editor().LfText(), QStringLiteral("a { margin: 0em /* was 0px, 100% */; padding: 10px }"));
    EXPECT_EQ(Editor().GetTextRange(Editor().SelStart(), Editor().SelEnd() - Editor().SelStart()),
              QStringLiteral("margin: 0em /* was 0px, 100% */"));
}

TEST_F(FindReplaceDialogTest, EmptyMatchesEndInReplaceAll)
{
    Open("a.css", "a {}\nb {}");
    dialog.ShowReplaceMode();
    dialog.RegexBox()->setChecked(true);
    // Replace-all inserts once at each line start rather than repeating at an empty match it
    // already handled.
    SetFind(QStringLiteral("^"), QStringLiteral("/* */ "));
    dialog.FindAll();
    EXPECT_EQ(Editor().LfText(), QStringLiteral("/* */ a {}\n/* */ b {}"));

    // Prompted, with an empty replacement: each empty match is offered once.
    dialog.PromptBox()->setChecked(true);
    // The text holds no x, so in prompted mode every offset from 0 to the end holds one empty
    // match and is asked about once. The question count is therefore the text length plus one, and
    // the fake answers Yes to each.
    SetFind(QStringLiteral("x*"), QString());
    prompt.agreeToEverything = false;
    prompt.fallbackAnswer = PromptAnswer::Yes;
    dialog.FindAll();
    EXPECT_EQ(prompt.questions.size(), Editor().LfText().size() + 1);
}

// The middle document is read-only. Replace-all across the pane changes the first and third
// documents, leaves the second as it was, and the test expects MultiDocumentSearch to fire twice
// for this run.
TEST_F(FindReplaceDialogTest, ReplaceAllAcrossDocumentsLeavesReadOnlyOnesAlone)
{
    const QByteArray first = "a { color: red }\nb { color: blue }\n";
    const QByteArray second = "c { color: green }\n";
    Open("first.css", first);
    Open("locked.css", second);
    tab.SetDocumentReadOnly(1, true);
    Open("third.css", first);
    dialog.ShowReplaceMode();
    dialog.AllDocumentsButton()->setChecked(true);
    SetFind(QStringLiteral("color"), QStringLiteral("border-color"));
    QSignalSpy walking(&dialog, &TfFindReplaceDlg::MultiDocumentSearch);
    dialog.FindAll();

    EXPECT_EQ(tab.DocumentText(0), QString::fromLatin1(first).replace("color", "border-color"));
    EXPECT_EQ(tab.DocumentText(1), QString::fromLatin1(second));
    EXPECT_EQ(tab.DocumentText(2), QString::fromLatin1(first).replace("color", "border-color"));
    ASSERT_EQ(walking.size(), 2);

    // Header rows: a count for each changed document, a note for the locked one.
    std::vector<const TqsFindResultObj *> headers;
    // Rows with IsMatch false are the per-document headers; match rows are left out.
    for (int i = 0; i < results.Count(); ++i)
        if (!results.Row(i)->IsMatch)
            headers.push_back(results.Row(i));
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[0]->MatchCount, 2);
    EXPECT_EQ(headers[1]->MatchCount, -1);
    EXPECT_EQ(headers[1]->Note, searchtext::sReadOnlySkipped.toString());
    EXPECT_EQ(headers[2]->MatchCount, 2);

    // One undo restores each document whole.
    for (const int index : {0, 2}) {
        // The document is selected first so that Editor() and its Undo act on it.
        tab.SelectTab(index);
        Editor().Undo();
        EXPECT_EQ(tab.DocumentText(index), QString::fromLatin1(first));
    }
}

TEST_F(FindReplaceDialogTest, ChoosingARowSelectsTheMatchOrItsLine)
{
    Open("a.css", "a { color: red }\nb { color: blue }\n");
    Open("b.css", "x {}\n");
    dialog.ShowFindMode();
    dialog.AllDocumentsButton()->setChecked(true);
    SetFind(QStringLiteral("blue"));
    dialog.FindAll();
    int matchRow = -1;
    for (int i = 0; i < results.Count(); ++i)
        if (results.Row(i)->IsMatch)
            matchRow = i;
    ASSERT_GE(matchRow, 0);
    // The last opened document, b.css, is active after Find All. Choosing the row switches to
    // a.css and selects "blue".
    ASSERT_EQ(tab.ActiveIndex(), 1);
    results.ChooseRow(matchRow, false);
    EXPECT_EQ(tab.ActiveIndex(), 0);
    EXPECT_EQ(Editor().GetTextRange(Editor().SelStart(), Editor().SelEnd() - Editor().SelStart()),
              QStringLiteral("blue"));

    // After an edit moved the text, the caret goes to the stored line.
    Editor().SetCaretOffset(0);
    // Four characters inserted before the match make the stored offsets stale, so choosing the row
    // again gives an empty selection.
    Editor().InsertText(QStringLiteral("/**/"), false);
    results.ChooseRow(matchRow, false);
    EXPECT_EQ(Editor().SelStart(), Editor().SelEnd());
    EXPECT_EQ(Editor().LineOfOffset(Editor().CaretOffset()), 1);
}

TEST_F(FindReplaceDialogTest, ButtonsFollowTheTextAndLocation)
{
    Open("a.css", "a {}");
    dialog.ShowFindMode();
    SetFind(QString());
    // With no find text both buttons are disabled. Searching all documents disables the
    // single-step Find button, while Find All stays usable.
    EXPECT_FALSE(dialog.FindButton()->isEnabled());
    EXPECT_FALSE(dialog.FindAllButton()->isEnabled());
    SetFind(QStringLiteral("a"));
    EXPECT_TRUE(dialog.FindButton()->isEnabled());
    dialog.AllDocumentsButton()->setChecked(true);
    EXPECT_FALSE(dialog.FindButton()->isEnabled());
    EXPECT_TRUE(dialog.FindAllButton()->isEnabled());
}

TEST_F(FindReplaceDialogTest, ReplaceInAReadOnlyDocumentIsRefused)
{
    Open("a.css", "a { color: red }");
    tab.SetDocumentReadOnly(0, true);
    dialog.ShowReplaceMode();
    SetFind(QStringLiteral("red"), QStringLiteral("blue"));
    // With the only document read-only, ReplaceNext reports failure and Find All leaves the text
    // as it is. Two messages are shown, and the first is the read-only notice.
    EXPECT_FALSE(dialog.ReplaceNext());
    dialog.FindAll();
    EXPECT_EQ(tab.DocumentText(0), QStringLiteral("a { color: red }"));
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_EQ(prompt.messages[0], searchtext::sReadOnlySheet.toString());
}

} // namespace
