// The DOCTYPE editor, the DOCTYPE entry dialog and the Mapping dialog.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "preview/gui/f_AddMappingDlg.h"
#include "preview/gui/f_DocTypeEditor.h"
#include "preview/u_DocType.h"
#include "settings/u_RegProcs.h"
#include "widgets/gui/qsRegCombo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

TEST(DocTypeItemEditor, ClosesOnlyWithNameAndText)
{
    TfDocTypeItemEditor dialog;
    // Accept is refused while the text is empty. Once both parts are given, Entry returns them
    // trimmed.
    dialog.SetEntry({QStringLiteral("  Mine "), QString()});
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.SetEntry({QStringLiteral("  Mine "), QStringLiteral(" <!DOCTYPE html> ")});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Entry(), (TqsDocType{QStringLiteral("Mine"), QStringLiteral("<!DOCTYPE html>")}));
}

TEST(DocTypeEditor, ChangesAreMarkedAndSavedOnOk)
{
    // With the key deleted, the editor opens with the eight defaults. One row is added and the
    // first removed, which leaves eight. On accept they are saved, with the added row last and the
    // second default now first. The key is deleted again afterwards, so other tests see the
    // defaults.
    RegDeleteKey(DocTypesKey());
    test::FakePrompt prompt;
    TfDocTypeEditor editor(prompt);
    EXPECT_EQ(editor.Rows().size(), 8);
    EXPECT_FALSE(editor.Changed());
    editor.AddRow({QStringLiteral("HTML5"), QStringLiteral("<!DOCTYPE html>")});
    auto *list = editor.findChild<QTreeWidget *>(QStringLiteral("lvwDTD"));
    list->setCurrentItem(list->topLevelItem(0));
    editor.RemoveSelected();
    EXPECT_TRUE(editor.Changed());
    editor.accept();
    const TqsDocTypeArray saved = GetDocTypes();
    ASSERT_EQ(saved.size(), 8);
    EXPECT_EQ(saved.last().Name, QStringLiteral("HTML5"));
    EXPECT_EQ(saved.first().Name, QStringLiteral("HTML 4.0 Transitional"));
    RegDeleteKey(DocTypesKey());
}

TEST(DocTypeEditor, DefaultAsksFirst)
{
    test::FakePrompt prompt;
    // The first click is answered "No" and keeps all nine rows. The second click has no queued
    // answer; it resets anyway, and the prompt was shown both times.
    prompt.answers = {PromptAnswer::No};
    TfDocTypeEditor editor(prompt);
    editor.AddRow({QStringLiteral("X"), QStringLiteral("<!DOCTYPE x>")});
    auto *defaults = editor.findChild<QPushButton *>(QStringLiteral("btnDefault"));
    ASSERT_NE(defaults, nullptr);
    defaults->click();
    EXPECT_EQ(editor.Rows().size(), 9); // "No" keeps the rows
    defaults->click();                  // any answer but "No" resets
    EXPECT_EQ(editor.Rows(), GetDefaultDocTypes());
    EXPECT_EQ(prompt.said.size(), 2);
}

TEST(AddMappingDialog, BothSidesNeededAndSeparatorsAdded)
{
    TfAddMappingDlg dialog;
    dialog.FromCombo()->setEditText(QStringLiteral("/srv/docs"));
    dialog.ToCombo()->setEditText(QString());
    // With the "to" side empty, accept is refused and the mapping stays empty. Once both are
    // filled, they are trimmed and each gets a trailing "/".
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Mapping().MapFrom.isEmpty());
    dialog.ToCombo()->setEditText(QStringLiteral(" localhost/docs "));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Mapping().MapFrom, QStringLiteral("/srv/docs/"));
    EXPECT_EQ(dialog.Mapping().MapTo, QStringLiteral("localhost/docs/"));
}

} // namespace
} // namespace skelmar
