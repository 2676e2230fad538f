// The web dialogs: Open from Web's address rules and stored choice, the
// browser list that writes only on OK after checking the whole list, and
// the download window's Cancel.
#include "web/WebTexts.h"
#include "web/gui/f_AppEditDlg.h"
#include "web/gui/f_DownloadProgressDlg.h"
#include "web/gui/f_ExternalBrowsersDlg.h"
#include "web/gui/f_OpenFromWebDlg.h"
#include "web/u_ExternalBrowsers.h"

#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Returns the OK button of the dialog's button box, the one whose enabled state and click the
// tests check.
QPushButton *OkButton(QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

TEST(OpenFromWebDlg, AddressRulesAndTheStoredChoice)
{
    // Url type 1 selects the HTML option when the dialog opens.
    Settings settings = Settings::InMemory();
    settings.SetOpenFromWebUrlType(1);
    {
        TfOpenFromWebDlg dialog(settings);
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(QStringLiteral("optHtml"))->isChecked());
        // The field still holds the start of an address: no address yet.
        EXPECT_FALSE(OkButton(dialog)->isEnabled());
        dialog.findChild<QRadioButton *>(QStringLiteral("optCss"))->setChecked(true);
        dialog.CssCombo()->setEditText(QStringLiteral("server/s.css"));
        EXPECT_TRUE(OkButton(dialog)->isEnabled());
        const TqsOpenFromWebRequest request = dialog.Request();
        EXPECT_EQ(request.address, QStringLiteral("http://server/s.css"));
        EXPECT_FALSE(request.html);
        // The dialog is destroyed at the end of the scope. By then the chosen CSS option is stored
        // as type 0.
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings.OpenFromWebUrlType(), 0);
    // The typed address is in the history; the untouched field's start is not.
    TfOpenFromWebDlg again(settings);
    // The history keeps the text as typed, not the normalized address, at index 0. The untouched
    // HTML field's start text is not stored.
    EXPECT_EQ(again.CssCombo()->findText(QStringLiteral("server/s.css")), 0);
    EXPECT_EQ(again.HtmlCombo()->findText(webtext::sAddressStart.toString()), -1);
}

TEST(OpenFromWebDlg, OkNeedsAnAddress)
{
    Settings settings = Settings::InMemory();
    TfOpenFromWebDlg dialog(settings);
    // A blank address is refused: accept() leaves the result not Accepted.
    dialog.CssCombo()->setEditText(QStringLiteral("   "));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible() && dialog.result() == QDialog::Accepted);
}

TEST(DownloadProgressDlg, CancelAsksOnceAndSaysSo)
{
    int cancelled = 0;
    // The callback counts cancels, and the shown text has CRLF turned into a plain line feed.
    TfDownloadProgressDlg dialog(webtext::sDownloadCaption.toString(),
                                 QStringLiteral("Downloading a.css...\r\n(1 of 2)"),
                                 [&cancelled] { ++cancelled; });
    EXPECT_EQ(dialog.Text(), QStringLiteral("Downloading a.css...\n(1 of 2)"));
    // Clicking Cancel and then rejecting calls the callback only once. After that the button is
    // disabled and the text reads sCancelling.
    dialog.CancelButton()->click();
    dialog.reject();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    EXPECT_EQ(dialog.Text(), webtext::sCancelling.toString());

    // Without a callback there is nothing to cancel, so the Cancel button is hidden.
    TfDownloadProgressDlg plain(webtext::sDownloadCaption.toString(), QString(), nullptr);
    EXPECT_TRUE(plain.CancelButton()->isHidden());
}

class BrowserListDlgTest : public ::testing::Test
{
protected:
    // The stored list starts as "Kept". The temporary folder gets an owner-executable program and
    // a desktop entry in the WebBrowser category, so detection has exactly one browser to find.
    void SetUp() override
    {
        ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("Kept")}, {QStringLiteral("/opt/kept")}));
        QDir(m_dir.path()).mkpath(QStringLiteral("data/applications"));
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        const QString program = m_dir.filePath(QStringLiteral("bin/foxy"));
        test::WriteAll(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        test::WriteAll(
            m_dir.filePath(QStringLiteral("data/applications/foxy.desktop")),
            "[Desktop Entry]\nType=Application\nName=Foxy\nExec=foxy %u\nCategories=WebBrowser;\n");
    }
    // Reads the stored list, not the dialog's rows, to show what OK did or did not write.
    QStringList StoredNames() const
    {
        QStringList names, paths;
        GetExternalBrowsers(names, paths);
        return names;
    }
    // Points detection at the temporary data and bin folders before running it.
    void Detect(TfExternalBrowsersDlg &dialog)
    {
        dialog.SetDetectionFolders({m_dir.filePath(QStringLiteral("data"))},
                                   {m_dir.filePath(QStringLiteral("bin"))});
        dialog.AutoDetect();
    }

    QTemporaryDir m_dir;
    test::FakePrompt m_prompt;
};

// Auto-Detect only adds rows: a cancelled dialog leaves the stored list alone.
TEST_F(BrowserListDlgTest, AutoDetectWritesOnlyOnOk)
{
    {
        // Detection adds Foxy after the stored Kept row, giving two rows. Rejecting then leaves
        // the stored list as it was.
        TfExternalBrowsersDlg dialog(m_prompt);
        Detect(dialog);
        ASSERT_EQ(dialog.Rows().size(), 2);
        EXPECT_EQ(dialog.Rows().last().Name, QStringLiteral("Foxy"));
        dialog.reject();
    }
    EXPECT_EQ(StoredNames(), QStringList{QStringLiteral("Kept")});

    TfExternalBrowsersDlg dialog(m_prompt);
    Detect(dialog);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Only accept() writes, and the written list keeps the stored row first and the detected one
    // after it.
    EXPECT_EQ(StoredNames(), (QStringList{QStringLiteral("Kept"), QStringLiteral("Foxy")}));
}

TEST_F(BrowserListDlgTest, ABadListIsRefusedAndNothingIsWritten)
{
    TfExternalBrowsersDlg dialog(m_prompt);
    // RunEditDialog is replaced so Add fills the edit dialog without showing it. The new name
    // "kept" differs from "Kept" only in case; OK refuses it with sNameTwice naming the new row,
    // and nothing is written.
    dialog.RunEditDialog = [](TfAppEditDlg &edit) {
        edit.SetApp({QStringLiteral("kept"), QStringLiteral("/opt/other"), QString()});
        return true;
    };
    dialog.findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
    ASSERT_EQ(dialog.Rows().size(), 2);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_prompt.messages, QStringList{webtext::sNameTwice.toString().arg(QStringLiteral("kept"))});
    EXPECT_EQ(StoredNames(), QStringList{QStringLiteral("Kept")});
}

TEST_F(BrowserListDlgTest, RowsMoveAndTheEndsStay)
{
    ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                     {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
    TfExternalBrowsersDlg dialog(m_prompt);
    QTreeWidget *list = dialog.List();
    auto *up = dialog.findChild<QToolButton *>(QStringLiteral("btnUp"));
    auto *down = dialog.findChild<QToolButton *>(QStringLiteral("btnDown"));
    // With the first row current, Up is disabled. Two Down clicks move A from the top to the
    // bottom, where Down becomes disabled.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_FALSE(up->isEnabled());
    down->click();
    down->click();
    EXPECT_FALSE(down->isEnabled());
    QStringList order;
    for (const TqsAppRec &row : dialog.Rows())
        order << row.Name;
    EXPECT_EQ(order, (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    dialog.accept();
    // OK stores the rows in their moved order.
    EXPECT_EQ(StoredNames(), order);
}

TEST(ExternalAppsDlg, RemoveAsksAndOkWritesTheList)
{
    ASSERT_TRUE(SaveExternalApps({{QStringLiteral("Ed"), QStringLiteral("/bin/ed"), QStringLiteral("\"%1\"")},
                                  {QStringLiteral("Ftp"), QStringLiteral("/bin/ftp"), QString()}}));
    test::FakePrompt prompt;
    // Answers are used in order. The first Remove is answered No and keeps both rows; the second
    // is answered Yes and removes Ftp, the row the question names.
    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    TfExternalAppsDlg dialog(prompt);
    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(1));
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("btnRemove"));
    remove->click();
    EXPECT_EQ(dialog.Rows().size(), 2);
    remove->click();
    EXPECT_EQ(prompt.questions.last(), webtext::sRemoveApp.toString().arg(QStringLiteral("Ftp")));
    ASSERT_EQ(dialog.Rows().size(), 1);
    dialog.accept();
    TqsAppRecArray stored;
    GetExternalApps(stored);
    EXPECT_EQ(stored,
              (TqsAppRecArray{{QStringLiteral("Ed"), QStringLiteral("/bin/ed"), QStringLiteral("\"%1\"")}}));
}

TEST(AppEditDlg, PathIsNeededAndTheNameFollowsIt)
{
    // With no path, OK is refused. Once a path is set, the name is taken from the program's file
    // name, "bluefish", and the command line is kept as typed.
    TfAppEditDlg dialog;
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.PathEdit()->setText(QStringLiteral("/usr/bin/bluefish"));
    dialog.CommandLineEdit()->setText(QStringLiteral("\"%2\""));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.App(), (TqsAppRec{QStringLiteral("bluefish"), QStringLiteral("/usr/bin/bluefish"),
                                       QStringLiteral("\"%2\"")}));

    TfBrowserEditDlg browser;
    // The browser editor has no command-line field. With only a path set, its OK is still refused.
    EXPECT_EQ(browser.CommandLineEdit(), nullptr);
    browser.PathEdit()->setText(QStringLiteral("/usr/bin/foxy"));
    browser.accept();
    EXPECT_NE(browser.result(), QDialog::Accepted);
}

} // namespace
} // namespace skelmar
