// The selector tree on a real editor, offscreen: refreshing only on change,
// jumping to a selector, and deleting a selector with its rule, including
// from a tree older than the text.

#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/qsStyleMemo.h"
#include "inspector/InspectorTexts.h"
#include "inspector/gui/qsSelectorTree.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

class SelectorTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.SetEditor(&memo);
        memo.SetText(Q(kSheet));
        tree.Refresh();
    }
    QTreeWidgetItem *Node(const char *selector) const
    {
        const QList<QTreeWidgetItem *> found =
            tree.findItems(Q(selector), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    static constexpr const char *kSheet = "p { color: red }\n\n.note { margin: 0 }\n\n#main { width: 5px }\n";
    FakePrompt prompt{PromptAnswer::Yes};
    TqsStyleMemo memo;
    TqsSelectorTree tree{&prompt};
};

TEST_F(SelectorTreeTest, HeadingsHoldTheirSelectors)
{
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), texts::sHeadingElements.toString());
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), Q("p"));
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), Q(".note"));
    EXPECT_EQ(tree.topLevelItem(2)->child(0)->text(0), Q("#main"));
}

TEST_F(SelectorTreeTest, UnchangedSelectorsDoNotRebuild)
{
    const int built = tree.BuildCount();
    tree.topLevelItem(0)->setExpanded(false);
    tree.Refresh();
    // Text changed, selectors did not.
    EXPECT_FALSE(tree.IsStale());
    memo.SetCaretOffset(int(memo.LfText().indexOf(Q("red"))));
    memo.InsertText(Q("dark"), false);
    EXPECT_TRUE(tree.IsStale());
    tree.Refresh();
    EXPECT_FALSE(tree.IsStale());
    EXPECT_EQ(tree.BuildCount(), built);
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
    memo.SetText(Q("p { } .other { }"));
    tree.Refresh();
    EXPECT_EQ(tree.BuildCount(), built + 1);
    EXPECT_NE(Node(".other"), nullptr);
}

TEST_F(SelectorTreeTest, SelectingAClassMovesTheEditorToItsRule)
{
    memo.SetCaretOffset(0);
    tree.setCurrentItem(Node(".note"));
    const int caret = memo.CaretOffset();
    EXPECT_EQ(memo.LfText().mid(caret, 5), Q(".note"));
    EXPECT_EQ(tree.SelectedSelector(), Q(".note"));
    // Focusing from the flow selects without moving the editor.
    memo.SetCaretOffset(0);
    tree.FocusSelector(Q("#MAIN"));
    EXPECT_EQ(tree.SelectedSelector(), Q("#main"));
    EXPECT_EQ(memo.CaretOffset(), 0);
    tree.FocusSelector(QString());
    EXPECT_EQ(tree.SelectedSelector(), QString());
}

TEST_F(SelectorTreeTest, DeletingRemovesTheRuleAndTheBlankLineBefore)
{
    tree.setCurrentItem(Node(".note"));
    ASSERT_TRUE(tree.DeleteSelectedSelector());
    EXPECT_EQ(memo.LfText(), Q("p { color: red }\n\n#main { width: 5px }\n"));
    EXPECT_EQ(prompt.questions, QStringList{texts::sConfirmDeleteSelector.toString()});
    EXPECT_EQ(Node(".note"), nullptr);
    // One undo brings it back whole.
    memo.Undo();
    EXPECT_EQ(memo.LfText(), Q(kSheet));
}

TEST_F(SelectorTreeTest, NoKeepsTheRule)
{
    prompt.answers.push_back(PromptAnswer::No);
    tree.setCurrentItem(Node(".note"));
    EXPECT_FALSE(tree.DeleteSelectedSelector());
    EXPECT_EQ(memo.LfText(), Q(kSheet));
}

TEST_F(SelectorTreeTest, StaleTreeDeletesNothingElse)
{
    tree.setCurrentItem(Node(".note"));
    // The text changes behind the tree's back: the selector is gone, and the
    // user has selected some text of their own.
    memo.SetText(Q("p { color: red }\n\n   .renamed { margin: 0 }\n"));
    memo.SetSelection(0, 1);
    EXPECT_FALSE(tree.DeleteSelectedSelector());
    EXPECT_EQ(memo.LfText(), Q("p { color: red }\n\n   .renamed { margin: 0 }\n"));
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages.first(), texts::sSelectorNotFound.toString().arg(Q(".note")));
    // The tree now shows the text as it is.
    EXPECT_NE(Node(".renamed"), nullptr);
}

TEST_F(SelectorTreeTest, SelectorTheEditorCannotFindDeletesNothing)
{
    // The list names ".note", but its rule does not start a line, so the
    // editor cannot find it to select it: without the check, the deletion
    // would take the blanks before the caret.
    memo.SetText(Q("p { color: red }   .note { margin: 0 }\n\n\n"));
    tree.Refresh();
    tree.setCurrentItem(Node(".note"));
    const QString before = memo.LfText();
    memo.SetCaretOffset(int(before.size()));
    EXPECT_FALSE(tree.DeleteSelectedSelector());
    EXPECT_EQ(memo.LfText(), before);
    EXPECT_EQ(prompt.messages, QStringList{texts::sSelectorNotFound.toString().arg(Q(".note"))});
}

} // namespace
