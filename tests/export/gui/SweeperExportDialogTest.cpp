// The Style Sweeper configuration dialog, the sweeper command and the export
// dialog, opened offscreen and driven through their controls.
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "export/ExportTexts.h"
#include "export/gui/ExportDialog.h"
#include "settings/Settings.h"
#include "sweeper/SweeperTexts.h"
#include "sweeper/gui/StyleSweeperDialog.h"
#include "sweeper/gui/StyleSweeperRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Types as a user would: key events, so the dialog sees an edit.
void TypeText(QWidget *widget, const QString &text)
{
    // Each character goes as its own KeyPress with key code 0 and the character as the event text,
    // with no release after it. A line edit inserts that text, and the dialog reacts as it would
    // to typing, as the conditional layout check below shows.
    widget->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

void ShowAndSettle(QWidget &widget)
{
    widget.show();
    // Processing events lets the work queued by show() run before the test reads or clicks any
    // control.
    QCoreApplication::processEvents();
}

template <typename T> T *Child(QWidget &parent, const char *name)
{
    // Controls are found by object name. A missing one is reported with that name but the test
    // goes on, and the caller gets null back.
    T *child = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

} // namespace

TEST(StyleSweeperDialog, SavesWhatTheControlsSay)
{
    QTemporaryDir dir;
    SweeperFolders folders;
    folders.user = dir.filePath(QStringLiteral("sweepers/"));
    // The prompt answers Yes until fallbackAnswer is changed below. It records each text it shows
    // in said.
    test::FakePrompt prompt{PromptAnswer::Yes};
    // Of these two definition names, index 1 is the one picked in cboGroupDef below and saved as
    // GroupDefName.
    TfStyleSweeperDlg dialog(folders, {QStringLiteral("CSS Level 1"), QStringLiteral("CSS Level 2")},
                             &prompt);
    ShowAndSettle(dialog);

    // An empty name is refused.
    EXPECT_FALSE(dialog.Save());
    EXPECT_EQ(prompt.said, QStringList{sweepertexts::sEnterName.toString()});

    TypeText(Child<QLineEdit>(dialog, "txtName"), QStringLiteral("Mine"));
    // Typing a length selects the conditional layout.
    QLineEdit *length = Child<QLineEdit>(dialog, "txtRuleLength");
    // The field is cleared first so the typed 72 is the whole length, not added to a value already
    // there.
    length->clear();
    TypeText(length, QStringLiteral("72"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optConditional")->isChecked());
    // These three clicks show up in the saved settings as ColorFormat 2, GroupMarginProps true and
    // SelectorOrder 1.
    Child<QRadioButton>(dialog, "optColorRgb")->click();
    Child<QCheckBox>(dialog, "chkMargin")->click();
    Child<QRadioButton>(dialog, "optSelOrderLogical")->click();

    // The group order needs a definition.
    Child<QRadioButton>(dialog, "optPropOrderGroup")->click();
    prompt.said.clear();
    // Save is refused while the group order has no definition chosen, and the dialog turns to tab
    // index 2.
    EXPECT_FALSE(dialog.Save());
    EXPECT_EQ(prompt.said, QStringList{sweepertexts::sSelectDefinition.toString()});
    EXPECT_EQ(Child<QTabWidget>(dialog, "pgSweeper")->currentIndex(), 2);
    Child<QComboBox>(dialog, "cboGroupDef")->setCurrentIndex(1);

    ASSERT_TRUE(dialog.Save());
    TqsSweeperSettings saved;
    ASSERT_TRUE(LoadSweeper(folders, QStringLiteral("Mine"), saved));
    // Only the fields set here differ from a default TqsSweeperSettings, so comparing whole
    // objects also proves no other field was written. The conditional layout saves as RuleFormat 2
    // and the group order as PropertyOrder 2.
    TqsSweeperSettings expected;
    expected.RuleFormat = 2;
    expected.ConditionalLineLen = 72;
    expected.ColorFormat = 2;
    expected.GroupMarginProps = true;
    expected.SelectorOrder = 1;
    expected.PropertyOrder = 2;
    expected.GroupDefName = QStringLiteral("CSS Level 2");
    EXPECT_EQ(saved, expected);

    // A new sweeper with the same name asks first; No keeps the old file.
    TfStyleSweeperDlg second(folders, {}, &prompt);
    second.SetSweeper(QStringLiteral("Mine"), TqsSweeperSettings(), true);
    // The length field is emptied; the last check shows the empty text saved as 40.
    Child<QLineEdit>(second, "txtRuleLength")->setText(QString());
    prompt.said.clear();
    // A No to the overwrite question makes Save return false; the Yes set after it lets the same
    // Save go through.
    prompt.fallbackAnswer = PromptAnswer::No;
    EXPECT_FALSE(second.Save());
    EXPECT_EQ(prompt.said, QStringList{sweepertexts::sOverwriteSweeper.toString()});
    prompt.fallbackAnswer = PromptAnswer::Yes;
    ASSERT_TRUE(second.Save());
    ASSERT_TRUE(LoadSweeper(folders, QStringLiteral("Mine"), saved));
    EXPECT_EQ(saved.ConditionalLineLen, 40); // a length that is not a number
}

TEST(StyleSweeperCommand, ConfirmsAndHandsBackOneReplacement)
{
    test::FakePrompt prompt{PromptAnswer::Yes};
    // The settings live in memory for this test only.
    Settings settings = Settings::InMemory();
    TqsStyleSweeperRunner runner(settings, &prompt);
    QStringList replaced;
    // Each replacement the runner emits is collected; the object argument is ignored.
    QObject::connect(&runner, &TqsStyleSweeperRunner::ReplaceDocumentText,
                     [&](QObject *, const QString &text) { replaced << text; });
    settings.SetConfirmStyleSweep(true);
    const QString sheet = QStringLiteral("p {COLOR:red}");

    EXPECT_FALSE(runner.Run(sheet, true)); // read-only editor: nothing happens
    EXPECT_TRUE(prompt.said.isEmpty());

    prompt.fallbackAnswer = PromptAnswer::No;
    EXPECT_FALSE(runner.Run(sheet, false));
    // With confirmation on, the question names the active sweeper. A No stops the run before any
    // text is handed back.
    EXPECT_EQ(prompt.said, QStringList{sweepertexts::sConfirmSweep.toString().arg(settings.ActiveSweeper())});
    EXPECT_EQ(replaced.count(), 0);

    prompt.fallbackAnswer = PromptAnswer::Yes;
    EXPECT_TRUE(runner.Run(sheet, false));
    ASSERT_EQ(replaced.count(), 1);
    // The active sweeper's settings reformat the rule. The property name is lowercased, " : " goes
    // between name and value, a semicolon closes it, it gets one tab of indent, and lines end in
    // CRLF.
    EXPECT_EQ(replaced.at(0), QStringLiteral("p {\r\n\tcolor : red;\r\n}\r\n"));

    // A sweeper that does not exist: the offer to set one, declined.
    prompt.said.clear();
    prompt.fallbackAnswer = PromptAnswer::No;
    // The third argument names the sweeper to use. Nobody is not found, so the runner offers to
    // set one, and a No ends the run with false.
    EXPECT_FALSE(runner.Run(sheet, false, QStringLiteral("Nobody")));
    EXPECT_EQ(prompt.said, QStringList{sweepertexts::sDefaultNotSet.toString()});
}

TEST(ExportDialog, OkNeedsADefinitionAndACheck)
{
    test::FakePrompt prompt{PromptAnswer::Yes};
    Settings settings = Settings::InMemory();
    TfExportDlg dialog(settings, {QStringLiteral("CSS Level 1"), QStringLiteral("CSS Level 2")}, &prompt);
    ShowAndSettle(dialog);
    QPushButton *ok = Child<QPushButton>(dialog, "btnOK");
    // OK stays disabled until a definition is picked.
    EXPECT_FALSE(ok->isEnabled());

    QListWidget *list = Child<QListWidget>(dialog, "lstDefinitions");
    // Picking row 1 enables OK and stores that definition in the settings at once, before OK is
    // pressed.
    list->setCurrentRow(1);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(settings.ExportTargetStyleDef(), QStringLiteral("CSS Level 2"));

    // Clicking a box writes its setting at once.
    for (const char *name : {"chkProperties", "chkValues", "chkSelectors"}) {
        QCheckBox *box = Child<QCheckBox>(dialog, name);
        // Only checked boxes are clicked, so all three end unchecked whatever state they started
        // in.
        if (box->isChecked())
            box->click();
    }
    EXPECT_FALSE(settings.ExportCheckProperties());
    // With no box checked, OK shows sNoCheckBox and leaves the dialog open and not accepted.
    ok->click();
    EXPECT_EQ(prompt.said, QStringList{exporttexts::sNoCheckBox.toString()});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));

    // Choosing optRemove clears ExportCommentErrs in the settings straight away.
    Child<QRadioButton>(dialog, "optRemove")->click();
    EXPECT_FALSE(settings.ExportCommentErrs());
    // One checked box is enough for OK to accept.
    Child<QCheckBox>(dialog, "chkValues")->click();
    ok->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.TargetDefinition(), QStringLiteral("CSS Level 2"));

    // The next dialog starts from the stored choices.
    TfExportDlg again(settings, {QStringLiteral("CSS Level 1"), QStringLiteral("CSS Level 2")}, &prompt);
    // This dialog is never shown, so these values come from the stored settings it reads when it
    // is built.
    EXPECT_EQ(again.TargetDefinition(), QStringLiteral("CSS Level 2"));
    EXPECT_TRUE(Child<QRadioButton>(again, "optRemove")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(again, "chkValues")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(again, "chkProperties")->isChecked());
}
