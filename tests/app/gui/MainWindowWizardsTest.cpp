// The box editor, "&New" and "New Selector" as a user meets them in the main
// window: the rule at the caret rewritten as one undo step, the wizard's
// sheet written and opened, selectors inserted as new rules; and a read-only
// sheet refused.
#include "app/gui/MainWindowFixture.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "boxes/gui/f_PropertyEditDlg.h"
#include "boxes/gui/qsValueField.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "wizards/gui/f_NewStyleSheetWizard.h"
#include "wizards/gui/f_SelectorWizard.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Short helper that turns a UTF-8 C string into a QString.
QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Runs `work` while the first modal dialog shown is handed to `answer`.
void AnswerDialog(const std::function<void(QDialog *)> &answer, const std::function<void()> &work)
{
    // Unlike a helper that closes dialogs, this one leaves ending the dialog to `answer` (accept,
    // Finish), and it does not check that a dialog appeared.
    QTimer timer;
    timer.setInterval(10);
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&answer, &answered] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Waits until the dialog is visible, and answers only the first one.
        if (!answered && dialog && dialog->isVisible()) {
            answered = true;
            answer(dialog);
        }
    });
    timer.start();
    work();
    timer.stop();
}

class MainWindowWizardsTest : public MainWindowFixture
{
protected:
    void PrepareSettings() override
    {
        // ": " is the separator written between property and value, as seen in the expected
        // "margin-top: 5px".
        m_settings.SetColonStr(Q(": "));
        m_settings.SetUserDir(m_dir.filePath(Q("user")));
        m_settings.SetCssFileDir(m_dir.path());
    }
};

TEST_F(MainWindowWizardsTest, BoxEditorRewritesTheRuleAsOneUndoStep)
{
    Open("h1 { color: navy }\n\np { margin: 0 auto; border: 1px solid }\n");
    // The caret goes inside the p rule, so the box editor works on that rule and leaves h1 alone.
    PutCaretAt("margin", 2);
    ASSERT_TRUE(Action("actToolsBoxEditor")->isEnabled());
    // The text is snapshotted so one undo can be checked to restore all of it.
    const QString before = Editor()->LfText();
    QString shownMargin;
    QString shownBorder;
    AnswerDialog(
        [&](QDialog *dialog) {
            auto *box = qobject_cast<TfPropertyEditDlg *>(dialog);
            ASSERT_TRUE(box);
            shownMargin = box->Field(Q("margin"))->Text();
            shownBorder = box->Field(Q("border"))->Text();
            box->Field(Q("margin-top"))->SetText(Q("5px"));
            box->accept();
        },
        [this] { Action("actToolsBoxEditor")->trigger(); });
    // The fields show the rule's existing values; border shows only its width "1px" out of "1px
    // solid".
    EXPECT_EQ(shownMargin, Q("0 auto"));
    EXPECT_EQ(shownBorder, Q("1px"));
    // The rule is rewritten with one tab-indented declaration per line and the existing
    // declarations in order. The new margin-top comes last, the semicolon after "solid" is added,
    // and h1 is untouched.
    EXPECT_EQ(Editor()->LfText(),
              Q("h1 { color: navy }\n\np {\n\tmargin: 0 auto;\n\tborder: 1px solid;\n\tmargin-top: "
                "5px;\n}\n"));
    EXPECT_TRUE(Editor()->IsInRule());
    // A single undo restores the whole text, which shows the rewrite was one step.
    Action("actEditUndo")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);
}

TEST_F(MainWindowWizardsTest, ReadOnlySheetIsRefused)
{
    Open("p { margin: 0 }\n");
    PutCaretAt("margin", 1);
    Editor()->setReadOnly(true);
    // On a read-only sheet the position editor is refused with a message and the text stays as it
    // was.
    Action("actToolsPosEditor")->trigger();
    EXPECT_EQ(m_prompt->messages.last(), Q("This operation cannot be performed on a read-only style sheet."));
    EXPECT_EQ(Editor()->LfText(), Q("p { margin: 0 }\n"));
}

TEST_F(MainWindowWizardsTest, NewRunsTheWizardAndOpensItsSheet)
{
    const QString path = m_dir.filePath(Q("made.css"));
    AnswerDialog(
        [&](QDialog *dialog) {
            auto *wizard = qobject_cast<TfNewStyleSheetWizard *>(dialog);
            ASSERT_TRUE(wizard);
            wizard->SetColorAnswer(TfNewStyleSheetWizard::TextColor, Q("black"));
            wizard->SetFileName(path);
            wizard->Finish();
        },
        [this] { Action("actFileNew")->trigger(); });
    // Lets events queued after the wizard ran be handled before the file and editor are checked.
    QApplication::processEvents();
    // The file on disk uses CRLF line ends and no final line break; the editor shows the same text
    // with LF.
    EXPECT_EQ(test::ReadAll(path), QByteArray("BODY {\r\n\tcolor: black;\r\n}"));
    EXPECT_EQ(Editor()->LfText(), Q("BODY {\n\tcolor: black;\n}"));
}

TEST_F(MainWindowWizardsTest, NewSelectorInsertsTheWizardsSelectors)
{
    Open("h1 { color: navy }\n");
    // The caret goes at the very end, after the h1 rule.
    Editor()->SetCaretOffset(int(Editor()->LfText().size()));
    m_settings.SetSelectorWizInsert(1);
    AnswerDialog(
        [&](QDialog *dialog) {
            auto *wizard = qobject_cast<TfSelectorWizard *>(dialog);
            ASSERT_TRUE(wizard);
            wizard->ShowPage(TfSelectorWizard::pgSimple);
            QListWidget *elements = wizard->ElementList(TfSelectorWizard::pgSimple);
            // EM is added before STRONG, and the text must keep that order.
            for (const char *name : {"EM", "STRONG"}) {
                elements->setCurrentItem(elements->findItems(Q(name), Qt::MatchExactly).value(0));
                wizard->AddFromPage();
            }
            wizard->accept();
        },
        [this] { Action("actToolsNewSelector")->trigger(); });
    const QString text = Editor()->LfText();
    EXPECT_TRUE(text.contains(Q("EM {"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Q("STRONG {"))) << text.toStdString();
    EXPECT_LT(text.indexOf(Q("EM {")), text.indexOf(Q("STRONG {")));
}

} // namespace

#include "inspector/gui/SelectorPanel.h"
#include "inspector/gui/qsSelectorTree.h"

#include <QDockWidget>
#include <QTreeWidgetItemIterator>

namespace {

TEST_F(MainWindowWizardsTest, NewSelectorUsingASelectorsRule)
{
    Open("h1 { color: navy }\n\np { margin: 0 }\n");
    auto *panel = m_window->findChild<TqsSelectorPanel *>();
    ASSERT_TRUE(panel);
    // The selectors dock is shown, and the tree is bound to the editor and refreshed before it is
    // searched.
    m_window->findChild<QDockWidget *>(Q("qsAlignSelectors"))->show();
    TqsSelectorTree *tree = panel->Tree();
    tree->SetEditor(Editor());
    tree->Refresh(nullptr, true);
    QTreeWidgetItem *h1 = nullptr;
    // Keeps the last selector node whose text is "h1".
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (tree->IsSelectorNode(*it) && (*it)->text(0) == Q("h1"))
            h1 = *it;
    }
    ASSERT_TRUE(h1);
    tree->setCurrentItem(h1);
    auto *useRule = panel->findChild<QAction *>(Q("actSelectorNewUsingRule"));
    ASSERT_TRUE(useRule);
    ASSERT_TRUE(useRule->isEnabled());
    m_settings.SetSelectorWizInsert(0);
    AnswerDialog(
        [&](QDialog *dialog) {
            auto *wizard = qobject_cast<TfSelectorWizard *>(dialog);
            ASSERT_TRUE(wizard);
            wizard->ShowPage(TfSelectorWizard::pgSimple);
            QListWidget *elements = wizard->ElementList(TfSelectorWizard::pgSimple);
            elements->setCurrentItem(elements->findItems(Q("H2"), Qt::MatchExactly).value(0));
            wizard->AddFromPage();
            wizard->accept();
        },
        [useRule] { useRule->trigger(); });
    const QString text = Editor()->LfText();
    // The new rule follows h1's, with its declarations.
    EXPECT_TRUE(text.startsWith(Q("h1 { color: navy }\n\nH2 {\n\tcolor: navy"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Q("p { margin: 0 }"))) << text.toStdString();
}

} // namespace
