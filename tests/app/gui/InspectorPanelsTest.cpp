// The Style Inspector and the selector tree in the main window, on a
// real-world sheet: the rule under the caret shows its values first; a value
// chosen from the pick list rewrites exactly that declaration and one undo
// restores the text byte for byte; a shortcut's child row rewrites the
// shortcut; the selector tree jumps to a class.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "inspector/gui/InspectorModel.h"
#include "inspector/gui/InspectorValueEditor.h"
#include "inspector/gui/SelectorPanel.h"
#include "inspector/gui/qsSelectorTree.h"
#include "inspector/gui/qsStyleInspector.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Short helper for UTF-8 literals, used throughout this file.
QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Chooses an entry of the open pick list as a click in its list does.
void ChooseFromList(TqsInspectorValueEditor &editor, int entry)
{
    // setCurrentIndex alone does not emit activated, which is what the editor reacts to, so the
    // signal is emitted by hand as a click would do.
    QComboBox *combo = editor.Combo();
    combo->showPopup();
    combo->setCurrentIndex(entry);
    combo->hidePopup();
    emit combo->activated(entry);
}

class InspectorPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests need bootstrap.css from the corpus; without it they are skipped rather than
        // failed.
        if (!CorpusAvailable())
            GTEST_SKIP() << "the corpus is not there";
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(Q("shortcut.dat")));
        m_settings.SetActiveStyleDef(Q("CSS Level 2"));
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::Yes),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        ASSERT_TRUE(m_window->Create());
        // The original bytes are kept so an undo can be checked byte for byte against the file as
        // it was loaded.
        m_original = ReadAll(CorpusPath(Q("css/bootstrap3/dist/css/bootstrap.css")));
        const QString path = m_dir.filePath(Q("bootstrap.css"));
        ASSERT_TRUE(WriteAll(path, m_original));
        emit m_window->OpenDocumentRequested(path);
        QApplication::processEvents();
        ASSERT_NE(Inspector(), nullptr);
    }
    TqsStyleMemo *Editor() const
    {
        // The editor is found through the document commands' current pane, the one the inspector
        // follows.
        return m_window->findChild<DocumentCommands *>()->CurrentPane()->StyleMemo();
    }
    TqsStyleInspector *Inspector() const { return m_window->StyleInspector(); }
    void PutCaretAt(const char *text, int into)
    {
        // A missing text fails the test here instead of placing the caret at a bogus offset.
        const qsizetype at = Editor()->LfText().indexOf(Q(text));
        ASSERT_GE(at, 0) << text;
        Editor()->SetCaretOffset(int(at) + into);
        // Processing events delivers the caret move; flushing then brings the panels up to date
        // before any assertion.
        QApplication::processEvents();
        m_window->RuleSelectionFlow()->FlushPanels();
    }
    // The row is looked up in the source model, optionally narrowed to the child with the given
    // label (the last match wins), then mapped through the grid's sort/filter proxy to its value
    // column; with no matching child it stays the parent row.
    QModelIndex Shown(const QString &property, const QString &child = QString()) const
    {
        const auto *shown = static_cast<QSortFilterProxyModel *>(Inspector()->Grid()->model());
        QModelIndex row = Inspector()->Model()->PropertyIndex(property);
        if (!child.isEmpty()) {
            for (int c = 0; c < Inspector()->Model()->rowCount(row); ++c)
                if (Inspector()->Model()->index(c, 0, row).data().toString() == child)
                    row = Inspector()->Model()->index(c, 0, row);
        }
        return shown->mapFromSource(row).siblingAtColumn(1);
    }
    // This returns null when the widget opened for the cell is not a TqsInspectorValueEditor.
    TqsInspectorValueEditor *OpenEditor(const QModelIndex &index) const
    {
        QTreeView *grid = Inspector()->Grid();
        grid->scrollTo(index);
        grid->setCurrentIndex(index);
        grid->edit(index);
        return qobject_cast<TqsInspectorValueEditor *>(grid->indexWidget(index));
    }
    QString Text() const { return Editor()->LfText(); }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    QByteArray m_original;
};

TEST_F(InspectorPanelsTest, RuleValuesComeFirst)
{
    // ".lead {" is 7 characters, so +8 puts the caret one character into the rule's body.
    PutCaretAt(".lead {", 8);
    const QAbstractItemModel *shown = Inspector()->Grid()->model();
    QStringList top;
    // The first four rows of the proxy are read as "name=value" from the edit role; they must be
    // the rule's own four declarations.
    for (int r = 0; r < 4; ++r)
        top << shown->index(r, 0).data().toString() + u'=' + shown->index(r, 1).data(Qt::EditRole).toString();
    EXPECT_EQ(top, (QStringList{Q("font-size=16px"), Q("font-weight=300"), Q("line-height=1.4"),
                                Q("margin-bottom=20px")}));
    EXPECT_TRUE(Inspector()->Grid()->isEnabled());
}

TEST_F(InspectorPanelsTest, PickListRewritesOneDeclarationAndOneUndoRestoresIt)
{
    // ".text-muted {" is 13 characters; +16 puts the caret inside the first declaration.
    PutCaretAt(".text-muted {", 16);
    ASSERT_EQ(Inspector()->RowValue(Q("color")), Q("#777777"));
    TqsInspectorValueEditor *editor = OpenEditor(Shown(Q("color")));
    ASSERT_NE(editor, nullptr);
    int red = -1;
    // The pick list's spelling of "red" is matched without case, and the last match is kept; the
    // expected text uses that spelling.
    for (int i = 0; i < editor->PickList().size(); ++i)
        if (editor->PickList().at(i).Text.compare(Q("red"), Qt::CaseInsensitive) == 0)
            red = i;
    ASSERT_GE(red, 0);
    const QString before = Text();
    ChooseFromList(*editor, red);
    QApplication::processEvents();
    QString expected = before;
    // The 31 characters are ".text-muted {" (13), the newline (1), "  color: " (9), "#777777" (7)
    // and ";" (1).
    const qsizetype at = expected.indexOf(Q(".text-muted {\n  color: #777777;"));
    ASSERT_GE(at, 0);
    expected.replace(at, 31, Q(".text-muted {\n  color: ") + editor->PickList().at(red).Text + u';');
    EXPECT_EQ(Text(), expected);
    Editor()->Undo();
    // Comparing with the file's bytes shows that a single undo reverts the whole rewrite.
    EXPECT_EQ(Text().toUtf8(), m_original);
}

TEST_F(InspectorPanelsTest, ClearingAValueRemovesItsDeclaration)
{
    PutCaretAt(".lead {", 8);
    const QString before = Text();
    // An empty value means the declaration is removed rather than written empty.
    Inspector()->ApplyValue(Q("font-weight"), QString());
    QApplication::processEvents();
    const QString text = Text();
    EXPECT_FALSE(text.mid(text.indexOf(Q(".lead {")), 80).contains(Q("font-weight")));
    // The text must shrink by exactly 18 characters, the length of "font-weight: 300;\n".
    EXPECT_EQ(text.size(), before.size() - int(QStringLiteral("font-weight: 300;\n").size()));
    Editor()->Undo();
    EXPECT_EQ(Text(), before);
}

TEST_F(InspectorPanelsTest, ReadOnlySheetKeepsItsTextAndTheInspectorShowsIt)
{
    PutCaretAt(".text-muted {", 16);
    // Editing in a read-only document must be refused: the text stays the same and the row keeps
    // its old value.
    Editor()->setReadOnly(true);
    const QString before = Text();
    Inspector()->ApplyValue(Q("color"), Q("red"));
    QApplication::processEvents();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Inspector()->RowValue(Q("color")), Q("#777777"));
}

TEST_F(InspectorPanelsTest, ShortcutChildRewritesTheShortcut)
{
    PutCaretAt(".text-hide {", 14);
    ASSERT_EQ(Inspector()->RowValue(Q("font")), Q("0/0 a"));
    // The child row labelled "(font-size)" holds the font-size part of the font shorthand.
    const QModelIndex size = Shown(Q("font"), Q("(font-size)"));
    ASSERT_TRUE(size.isValid());
    EXPECT_EQ(size.data(Qt::EditRole).toString(), Q("0"));
    TqsInspectorValueEditor *editor = OpenEditor(size);
    ASSERT_NE(editor, nullptr);
    editor->Combo()->lineEdit()->setText(Q("12px"));
    // Leaving the row applies what was typed.
    Inspector()->Grid()->setCurrentIndex(Shown(Q("color")));
    QApplication::processEvents();
    const QString text = Text();
    EXPECT_TRUE(text.contains(Q(".text-hide {\n  font: 12px/0 a;\n")))
        << text.mid(text.indexOf(Q(".text-hide")), 60).toStdString();
    EXPECT_EQ(Inspector()->RowValue(Q("font")), Q("12px/0 a"));
    // Replacing "0" with "12px" adds 3 characters.
    EXPECT_EQ(text.size(), QString::fromUtf8(m_original).size() + 3);
}

TEST_F(InspectorPanelsTest, SelectorTreeJumpsToAClass)
{
    TqsSelectorTree *tree = m_window->SelectorPanel()->Tree();
    m_window->RuleSelectionFlow()->FlushPanels();
    tree->Refresh();
    const QList<QTreeWidgetItem *> found =
        tree->findItems(Q(".text-muted"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // The class appears exactly once in the tree, under the "Classes" group.
    EXPECT_EQ(found.first()->parent()->text(0), Q("Classes"));
    // The caret is reset to 0 first, so any move must come from selecting the tree item.
    Editor()->SetCaretOffset(0);
    tree->setCurrentItem(found.first());
    const int caret = Editor()->CaretOffset();
    // The caret is placed at the start of the selector; the next 12 characters are ".text-muted ".
    EXPECT_EQ(Text().mid(caret, 12), Q(".text-muted "));
    // The rule under the caret is marked in the tree.
    PutCaretAt(".lead {", 8);
    // Moving the caret into another rule moves the tree's selection to that rule's selector.
    EXPECT_EQ(tree->SelectedSelector(), Q(".lead"));
}

} // namespace
