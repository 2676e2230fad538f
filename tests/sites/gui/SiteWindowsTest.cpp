// The site windows offscreen: the Links view's removals keep backups and say
// where, the Summary and Reports views over a small site, the Exclusions
// tree, the New Site dialog and the Link Wizard's settings.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "settings/Settings.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteHost.h"
#include "sites/gui/SiteWorkspace.h"
#include "sites/gui/f_Exclusions.h"
#include "sites/gui/f_LinkView.h"
#include "sites/gui/f_LinkWizard.h"
#include "sites/gui/f_NewSiteDlg.h"
#include "sites/gui/f_ReportView.h"
#include "sites/gui/f_SummaryView.h"
#include "sites/gui/qsFileListView.h"
#include "sites/gui/qsFileTreeView.h"
#include "sites/qsSkelmarSite.h"

#include "editor/gui/qsSyntaxMemo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Records every file or address the views hand over in opened, and every help topic number in
// topics. Status and progress calls are dropped.
class RecordingHost : public ISiteHost
{
public:
    void OpenStyleSheets(const QStringList &files) override { opened << files; }
    void OpenStyleSheetFromWeb(const QString &address) override { opened << address; }
    void OpenInHtmlEditor(const QString &file) override { opened << file; }
    void OpenWithSystem(const QString &file) override { opened << file; }
    void ShowInFileManager(const QString &file) override { opened << file; }
    void ShowStatus(const QString &) override {}
    void ShowProgress(int) override {}
    void ShowHelpTopic(int topic) override { topics << topic; }
    QStringList opened;
    QList<int> topics;
};

// Page A links site.css from the root and uses the class three times: "menu", "Menu", "menu". The
// report test depends on these three uses and the one case mismatch.
const QByteArray kPageA =
    "<html><head><title>A</title>\n<link rel=\"stylesheet\" href=\"site.css\">\n</head>\n"
    "<body><div class=\"menu\">x</div><p class=\"Menu\">y</p><i class=\"menu\">z</i></body>"
    "</html>";
// Page B lives in sub/ and reaches the same sheet through "../site.css". Its class "lost" is
// declared nowhere in the sheet.
const QByteArray kPageB =
    "<html><head><title>B</title>\n<link rel=\"stylesheet\" href=\"../site.css\">\n</head>\n"
    "<body><div class=\"lost\">x</div></body></html>";

class SiteWindows : public ::testing::Test
{
protected:
    // Builds the site on disk first, then creates and opens site "test" over Root(), with its site
    // data under Sites(). The context is filled last so it points at the opened site.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Root() + "sub"));
        // ".unused" is declared but used by no page, which the Orphan report counts.
        Write("site.css", ".menu { color: red }\n.unused { color: blue }\n");
        Write("a.htm", kPageA);
        Write("sub/b.htm", kPageB);
        site = std::make_unique<TqsSkelmarSite>(Sites());
        site->SetGetLinkOptions(gloIncludeImports);
        ASSERT_TRUE(site->CreateSite("test", Root(), true));
        ASSERT_TRUE(site->OpenSite("test"));
        // The context holds raw pointers to fixture members, so every view built from it must die
        // within the test.
        context = TqsSiteViewContext{site.get(), &settings, &prompt, &host};
    }
    // Both folders end in "/", and paths are built by plain concatenation, as in Root() +
    // "sub/b.htm".
    QString Root() const { return dir.path() + "/root/"; }
    QString Sites() const { return dir.path() + "/sites/"; }
    void Write(const QString &relative, const QByteArray &bytes)
    {
        ASSERT_TRUE(test::WriteAll(Root() + relative, bytes));
    }

    QTemporaryDir dir;
    // In-memory settings let tests set and read values without touching stored settings.
    Settings settings = Settings::InMemory();
    // Answers Yes to every question and records questions and messages for the assertions.
    test::FakePrompt prompt{PromptAnswer::Yes};
    RecordingHost host;
    std::unique_ptr<TqsSkelmarSite> site;
    TqsSiteViewContext context;
};

TEST_F(SiteWindows, RemoveAllKeepsBackupsAndSaysWhereTheyAre)
{
    TfLinkView view(context);
    view.RefreshView();
    ASSERT_EQ(view.SelectedStyleSheet(), Root() + "site.css");
    // a.htm and sub/b.htm both link the sheet, giving two rows.
    EXPECT_EQ(view.Documents()->topLevelItemCount(), 2);
    // RemoveAll asks once, naming the sheet. It writes a .bak copy of each page holding the
    // original bytes before unlinking, then reports where the backups are.
    view.RemoveAll();
    ASSERT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(prompt.questions.first(), sitetexts::sAskRemoveAll.toString().arg("site.css"));
    EXPECT_EQ(test::ReadAll(Root() + "a.htm.bak"), kPageA);
    EXPECT_EQ(test::ReadAll(Root() + "sub/b.htm.bak"), kPageB);
    EXPECT_FALSE(test::ReadAll(Root() + "a.htm").contains("site.css"));
    ASSERT_FALSE(prompt.messages.isEmpty());
    EXPECT_TRUE(prompt.messages.last().contains(Root() + "a.htm.bak"));
    // The view shows the site as it is now: nothing links the sheet.
    EXPECT_EQ(view.Documents()->topLevelItemCount(), 0);
    EXPECT_TRUE(site->GetLinkingDocuments(Root() + "site.css", false).isEmpty());
    // And again: nothing to remove is said, nothing is asked.
    prompt.questions.clear();
    view.RemoveAll();
    EXPECT_TRUE(prompt.questions.isEmpty());
    // With nothing linked, the second call asks nothing and only shows sNoDocumentsLinked.
    EXPECT_EQ(prompt.messages.last(), sitetexts::sNoDocumentsLinked.toString());
}

TEST_F(SiteWindows, RemoveSelectedTouchesOnlyTheChosenDocument)
{
    TfLinkView view(context);
    view.RefreshView();
    TqsFileTreeView *documents = view.Documents();
    QTreeWidgetItem *b = nullptr;
    // The row is found by its key because the test assumes no row order.
    for (int i = 0; i < documents->topLevelItemCount(); ++i) {
        if (TqsFileTreeView::KeyOf(documents->topLevelItem(i)) == Root() + "sub/b.htm")
            b = documents->topLevelItem(i);
    }
    ASSERT_TRUE(b);
    documents->setCurrentItem(b);
    EXPECT_TRUE(view.RemoveSelectedButton()->isEnabled());
    // The lower pane lists what the chosen document links.
    EXPECT_EQ(view.LinkedSheets()->Files(), QStringList{Root() + "site.css"});
    view.RemoveSelected();
    EXPECT_TRUE(QFile::exists(Root() + "sub/b.htm.bak"));
    // No backup of a.htm proves the other document was left alone.
    EXPECT_FALSE(QFile::exists(Root() + "a.htm.bak"));
    EXPECT_EQ(site->GetLinkingDocuments(Root() + "site.css", false), QStringList{Root() + "a.htm"});
}

TEST_F(SiteWindows, NotLinkedFilterOffersTheLinkCommand)
{
    // c.htm is written after the site was opened, so RebuildSite is needed before the views can
    // know it.
    Write("c.htm", "<html><head><title>C</title></head><body></body></html>");
    TqsRebuildResults results;
    site->RebuildSite(results, true);
    TfLinkView view(context);
    view.RefreshView();
    // activated is emitted by hand because setCurrentIndex alone does not emit it. Only c.htm is
    // left, as the one page linking nothing.
    view.DocumentFilter()->setCurrentIndex(1);
    emit view.DocumentFilter()->activated(1);
    ASSERT_EQ(view.Documents()->topLevelItemCount(), 1);
    view.Documents()->setCurrentItem(view.Documents()->topLevelItem(0));
    bool enabled = false;
    // The caption names the chosen document, and enabled comes back through the pointer.
    EXPECT_EQ(view.LinkCommandCaption(&enabled), sitetexts::sLinkTo.toString().arg("c.htm"));
    EXPECT_TRUE(enabled);
    view.LinkToSelected();
    EXPECT_TRUE(test::ReadAll(Root() + "c.htm").contains("site.css"));
    EXPECT_TRUE(site->GetHtmlStyleSheets(Root() + "c.htm").contains(Root() + "site.css"));
}

TEST_F(SiteWindows, SummaryCountsAndChangedWithin)
{
    // The stored 3 days must show up as "3 days" in the combo.
    settings.SetDetailViewDays(3);
    TfSummaryView view(context);
    view.RefreshView();
    QTreeWidget *rows = view.Rows();
    // The site holds 1 sheet and 2 pages, and both pages link a sheet.
    EXPECT_EQ(rows->topLevelItem(TfSummaryView::rowAllCss)->text(1), "1");
    EXPECT_EQ(rows->topLevelItem(TfSummaryView::rowAllHtml)->text(1), "2");
    EXPECT_EQ(rows->topLevelItem(TfSummaryView::rowLinking)->text(1), "2");
    auto *within = view.findChild<QComboBox *>("cboChangedWithin");
    ASSERT_TRUE(within);
    EXPECT_EQ(within->currentText(), "3 days");
    view.ShowRow(TfSummaryView::rowAllHtml);
    EXPECT_EQ(view.Grid()->topLevelItemCount(), 2);
    // Grouped by folder: the root by its path, the subfolder relative to it.
    auto *groupBy = view.findChild<QComboBox *>("cboGroupBy");
    // Index 0 groups by folder. The root row shows its full path, and the subfolder shows "/sub".
    groupBy->setCurrentIndex(0);
    emit groupBy->activated(0);
    ASSERT_EQ(view.Grid()->topLevelItemCount(), 2);
    EXPECT_EQ(view.Grid()->topLevelItem(0)->text(0), Root());
    EXPECT_EQ(view.Grid()->topLevelItem(1)->text(0), "/sub");
    // Choosing entry 0 writes 0 days back to the settings.
    within->setCurrentIndex(0);
    emit within->activated(0);
    EXPECT_EQ(settings.DetailViewDays(), 0);
}

TEST_F(SiteWindows, ReportsMarkAndStepThroughOccurrences)
{
    TfReportView view(context);
    view.resize(800, 600);
    view.RefreshReports();
    // Case Mismatch: "Menu" is written ".menu" in the sheet.
    view.ShowReport(4);
    QTreeWidget *tree = view.Tree(4);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *name = tree->topLevelItem(0)->child(0);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(1), sitetexts::sDeclaredAs.toString().arg("menu", "site.css"));
    tree->setCurrentItem(name);
    EXPECT_EQ(view.ShownFile(), Root() + "a.htm");
    // Of a.htm's three class uses, only the spelling "Menu" differs from the sheet, so one mark.
    EXPECT_EQ(view.MarkCount(), 1); // only the spelling "Menu"
    // Class Usage: the class node under the sheet, its document below.
    view.ShowReport(2);
    QTreeWidgetItem *menu = view.Tree(2)->topLevelItem(0)->child(0);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(0), "menu  (1)");
    view.Tree(2)->setCurrentItem(menu->child(0));
    // The class node reads "(1)", yet selecting its document marks all three uses in a.htm, "Menu"
    // included.
    EXPECT_EQ(view.MarkCount(), 3);
    EXPECT_FALSE(view.PreviousAction()->isEnabled());
    EXPECT_TRUE(view.NextAction()->isEnabled());
    // Marks count from 0. Two steps reach mark 2, the last of three, so Next turns off and
    // Previous turns on.
    view.NextMark();
    view.NextMark();
    EXPECT_EQ(view.CurrentMark(), 2);
    EXPECT_FALSE(view.NextAction()->isEnabled());
    EXPECT_TRUE(view.PreviousAction()->isEnabled());
    // The pane is read-only: a letter says so, Ctrl with a letter does not.
    prompt.messages.clear();
    // A plain letter makes the read-only pane show sReadOnlyEditor. Ctrl+C adds no message, so the
    // count stays 1.
    QTest::keyClick(view.SourcePane(), Qt::Key_X);
    EXPECT_EQ(prompt.messages, QStringList{sitetexts::sReadOnlyEditor.toString()});
    QTest::keyClick(view.SourcePane(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(prompt.messages.size(), 1);
    // Orphan classes: ".unused"; the placeholder in an empty report.
    view.ShowReport(0);
    // The one orphan class, ".unused", gives "site.css (1)".
    EXPECT_EQ(view.Tree(0)->topLevelItem(0)->text(0), "site.css (1)");
    // With the site closed, a refresh leaves only the sReportEmpty placeholder.
    site->CloseSite();
    view.RefreshReports();
    EXPECT_EQ(view.Tree(0)->topLevelItem(0)->text(0), sitetexts::sReportEmpty.toString());
}

TEST_F(SiteWindows, ExclusionsTreeListsOnOpeningAndSpreadsMarks)
{
    ASSERT_TRUE(QDir().mkpath(Root() + "images/icons"));
    ASSERT_TRUE(QDir().mkpath(Root() + "_notes/old"));
    TfExclusions dialog(prompt);
    dialog.SetExcludedFolders({Root() + "_notes/"});
    dialog.SetRootFolder(Root());
    // Folders appear one level at a time. icons/ has no item until images/ is expanded.
    QTreeWidgetItem *images = dialog.ItemOf(Root() + "images/");
    ASSERT_TRUE(images);
    // Not listed until opened.
    EXPECT_EQ(dialog.ItemOf(Root() + "images/icons/"), nullptr);
    dialog.FolderTree()->expandItem(images);
    QTreeWidgetItem *icons = dialog.ItemOf(Root() + "images/icons/");
    ASSERT_TRUE(icons);
    // Checking a folder checks its children. Unchecking a child clears the parent.
    images->setCheckState(0, Qt::Checked);
    EXPECT_EQ(icons->checkState(0), Qt::Checked);
    icons->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(images->checkState(0), Qt::Unchecked);
    // After the checks above undo each other, only the preset _notes/ stays excluded, and its item
    // shows checked.
    EXPECT_EQ(dialog.ExcludedFolders(), QStringList{Root() + "_notes/"});
    EXPECT_EQ(dialog.ItemOf(Root() + "_notes/")->checkState(0), Qt::Checked);
    // The pattern "*" is asked about.
    dialog.SetPattern(" * ");
    prompt.answers = {PromptAnswer::No};
    // Answering No keeps the dialog from accepting, so result() stays Rejected.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.questions.last(), sitetexts::sAskStarPattern.toString());
}

TEST_F(SiteWindows, NewSiteDialogNamesTheSiteAndRefusesBadNames)
{
    TfNewSiteDlg dialog(settings, prompt, Sites());
    // The name is taken from the last folder of the first root chosen. A later root does not
    // overwrite it.
    dialog.RootFolderChosen("/web/MySite/");
    EXPECT_EQ(dialog.SiteName(), "MySite");
    dialog.RootFolderChosen("/web/Other/");
    EXPECT_EQ(dialog.SiteName(), "MySite");
    dialog.SetSiteName("a/b");
    dialog.SetRootFolder(Root());
    // "a/b" is refused with sSiteNameCharacters. With "Fresh" the same dialog accepts.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.messages.last(), sitetexts::sSiteNameCharacters.toString());
    dialog.SetSiteName("Fresh");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Exclusions need a root folder first.
    TfNewSiteDlg empty(settings, prompt, Sites());
    // Without a root folder, asking for exclusions only shows sRootNeededForExclusions.
    empty.ShowExclusions();
    EXPECT_EQ(prompt.messages.last(), sitetexts::sRootNeededForExclusions.toString());
}

// Picking one mapping field's history entry fills the other from the
// server mappings, and leaves it alone when none maps.
TEST_F(SiteWindows, NewSiteDialogFillsOneMappingFieldFromTheOther)
{
    TfNewSiteDlg dialog(settings, prompt, Sites());
    // The lookups are replaced by lambdas, so each field has exactly one known mapping. An empty
    // result means no mapping.
    dialog.MappingToOf = [](const QString &from) {
        return from == "/srv/www/" ? QStringLiteral("http://localhost/www/") : QString();
    };
    dialog.MappingFromOf = [](const QString &to) {
        return to == "http://localhost/docs/" ? QStringLiteral("/srv/docs/") : QString();
    };
    auto *from = dialog.findChild<QComboBox *>("cboMapFrom");
    auto *to = dialog.findChild<QComboBox *>("cboMapTo");
    ASSERT_TRUE(from && to);
    emit from->textActivated("/srv/www/");
    EXPECT_EQ(to->currentText(), "http://localhost/www/");
    emit to->textActivated("http://localhost/docs/");
    EXPECT_EQ(from->currentText(), "/srv/docs/");
    to->setCurrentText("http://elsewhere/");
    // "/unmapped/" maps to nothing, so the text typed in the other field stays.
    emit from->textActivated("/unmapped/");
    EXPECT_EQ(to->currentText(), "http://elsewhere/");
}

TEST_F(SiteWindows, LinkWizardStoresItsSettingsCrosswiseAndFiltersKeys)
{
    // The settings are stored crosswise. RemoveLinks feeds the wizard's removeBlocks and
    // RemoveBlocks feeds removeLinks, as the two expectations below show.
    settings.SetRemoveLinks(true); // the "<style> blocks" box
    settings.SetRemoveBlocks(false);
    {
        TfLinkWizard wizard(settings, prompt, Sites(), Root() + "site.css");
        EXPECT_TRUE(wizard.Options().removeBlocks);
        EXPECT_FALSE(wizard.Options().removeLinks);
        wizard.SetPage(TfLinkWizard::pgFolder);
        wizard.FilterField()->setCurrentText(QString());
        // The field drops "*", "." and blanks as they are typed, so "*.htm; html" becomes
        // "htm;html".
        QTest::keyClicks(wizard.FilterField()->lineEdit(), "*.htm; html");
        EXPECT_EQ(wizard.FilterField()->currentText(), "htm;html");
        wizard.findChild<QCheckBox *>("chkRemoveLinks")->setChecked(true);
        wizard.findChild<QCheckBox *>("chkRemoveBlocks")->setChecked(false);
        // The inner block ends the wizard before the settings are read. Whatever it writes on
        // reject or on destruction is then in place.
        wizard.reject();
    }
    // Cancelled, the choices are still kept.
    EXPECT_TRUE(settings.RemoveBlocks());
    EXPECT_FALSE(settings.RemoveLinks());
    // The page chosen is kept as its integer value in Target.
    EXPECT_EQ(settings.Target(), int(TfLinkWizard::pgFolder));
    EXPECT_EQ(settings.LinkFilter(), "htm;html");
}

} // namespace
} // namespace skelmar
