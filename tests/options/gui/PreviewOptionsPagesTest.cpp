// The preview's and the property help's pages of the Options dialog: the
// preview-document list and the server mappings are edited on the page and
// stored on save, a mapping the list holds already is refused with its
// message, and the saved pages ask the main window to follow.
#include "help/PropertySupport.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/MappingsPage.h"
#include "options/gui/OptionsPageFactory.h"
#include "options/gui/PreviewOptionsPage.h"
#include "preview/gui/f_AddMappingDlg.h"
#include "preview/u_Mappings.h"
#include "preview/u_PreviewFiles.h"

#include "OptionsTestSupport.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace skelmar::test {
namespace {

namespace ot = optionstext;

// Each test starts and ends with no stored preview documents and no stored mappings.
// SavePreviewFiles and SaveMappings take no Settings, so the fresh in-memory settings of each
// fixture do not clear them. TearDown also puts back the default shown columns.
class PreviewPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing before the test lets each test see only the lists it stores itself, whatever an
        // earlier test left behind.
        SavePreviewFiles({});
        SaveMappings({}, {});
    }
    void TearDown() override
    {
        SavePreviewFiles({});
        SaveMappings({}, {});
        // The property help test writes the shown columns as well, so the defaults go back here
        // too.
        WriteShownColumns(DefaultShownColumns());
    }

    // A helper that returns a value cannot use ASSERT_*, so EXPECT_NE records a failure that names
    // the widget and the lookup result, null or not, is still returned.
    template <typename T> T *Child(QWidget *page, const char *name)
    {
        T *child = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Collects the row texts top to bottom, so a whole list can be compared with one QStringList.
    static QStringList Rows(QListWidget *list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }
    // Reads what the store holds, as opposed to what the page shows, so a test can tell edits on
    // the page apart from a save.
    static QStringList StoredPreviewFiles()
    {
        QStringList files;
        GetPreviewFiles(files);
        return files;
    }

    // Built afresh for each test. Its context hands the page the in-memory settings, the fake
    // prompt and dialogs, and the recording host.
    OptionsFixture f;
};

TEST_F(PreviewPagesTest, PreviewDocumentsAreEditedOnThePageAndStoredOnSave)
{
    // Stored before the page exists, so Load has two rows to show.
    SavePreviewFiles({QStringLiteral("/site/a.html"), QStringLiteral("/site/b.html")});
    auto page = std::make_unique<TqsPreviewOptionsPage>(f.context);
    page->Load();
    auto *list = Child<QListWidget>(page.get(), "lstPreviewFiles");
    EXPECT_EQ(Rows(list), (QStringList{"/site/a.html", "/site/b.html"}));

    // Add: a name the list holds (other case, trailing slash) is not added twice.
    f.dialogs.openAnswer = {QStringLiteral("/SITE/A.html/"), QStringLiteral("/docs/c.xml")};
    // The first picked name differs from "/site/a.html" only by case and a trailing slash, so only
    // "/docs/c.xml" is appended. The remembered folder comes from that first name as it was given:
    // cleanPath turns it into "/SITE" even though the name itself was not added.
    Child<QPushButton>(page.get(), "btnAddPreviewFile")->click();
    EXPECT_EQ(Rows(list), (QStringList{"/site/a.html", "/site/b.html", "/docs/c.xml"}));
    EXPECT_EQ(QDir::cleanPath(f.settings.PreviewFileDir()), QStringLiteral("/SITE"));
    EXPECT_TRUE(f.dialogs.lastFilter.contains(QStringLiteral("XML Files")));

    // Row 2 ("/docs/c.xml") goes up twice to the top. Once it is on row 0, Up is disabled.
    list->setCurrentRow(2);
    Child<QPushButton>(page.get(), "btnPreviewFileUp")->click();
    Child<QPushButton>(page.get(), "btnPreviewFileUp")->click();
    EXPECT_EQ(Rows(list), (QStringList{"/docs/c.xml", "/site/a.html", "/site/b.html"}));
    EXPECT_FALSE(Child<QPushButton>(page.get(), "btnPreviewFileUp")->isEnabled());
    // Row 1 is now "/site/a.html", so that is the one removed.
    list->setCurrentRow(1);
    Child<QPushButton>(page.get(), "btnRemovePreviewFile")->click();
    EXPECT_EQ(Rows(list), (QStringList{"/docs/c.xml", "/site/b.html"}));
    // Nothing is stored before the save.
    EXPECT_EQ(StoredPreviewFiles(), (QStringList{"/site/a.html", "/site/b.html"}));

    // Save writes the page's order to the store and asks the host for one PreviewFiles effect.
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(StoredPreviewFiles(), (QStringList{"/docs/c.xml", "/site/b.html"}));
    EXPECT_EQ(f.host.effects, std::vector{TqsOptionsEffect::PreviewFiles});
}

TEST_F(PreviewPagesTest, PreviewSwitchesRoundTripAndQuickPreviewReachesTheBrowsers)
{
    // Pairs a check box's object name with the Settings getter it stands for, as a member pointer,
    // so one loop covers each switch.
    struct Box
    {
        const char *name;
        bool (Settings::*get)() const;
    };
    const Box boxes[] = {{"chkRemoveLinks", &Settings::PreviewRemoveLinks},
                         {"chkAutoUpdatePreview", &Settings::AutoUpdatePreview},
                         {"chkAllowBrowseStr", &Settings::AllowBrowseStr}};
    auto page = std::make_unique<TqsPreviewOptionsPage>(f.context);
    // Effects are cleared on each pass so the count below covers only this pass's save. Load runs
    // again so the box shows the value the previous pass stored.
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.name);
        f.host.effects.clear();
        page->Load();
        auto *check = Child<QCheckBox>(page.get(), box.name);
        // The box must first show the stored value. Flipping it and saving must then store the
        // opposite.
        const bool before = (f.settings.*box.get)();
        EXPECT_EQ(check->isChecked(), before);
        check->setChecked(!before);
        ASSERT_TRUE(page->Save());
        EXPECT_EQ((f.settings.*box.get)(), !before);
        // Only chkAllowBrowseStr may ask for QuickPreview, once. The other two switches must ask
        // for none.
        const bool quick = QLatin1String(box.name) == QLatin1String("chkAllowBrowseStr");
        EXPECT_EQ(std::count(f.host.effects.begin(), f.host.effects.end(), TqsOptionsEffect::QuickPreview),
                  quick ? 1 : 0);
    }
}

// The doc-type editor is replaced by a hook that reports whether the list changed. The host must
// hear about a change at the click itself, without a Save.
TEST_F(PreviewPagesTest, AChangedDocTypeListIsShownAtOnce)
{
    auto page = std::make_unique<TqsPreviewOptionsPage>(f.context);
    page->Load();
    bool changed = false;
    page->editDocTypes = [&changed] { return changed; };
    auto *button = Child<QPushButton>(page.get(), "btnEditDocTypes");
    // Unchanged list: no effect is requested.
    button->click();
    EXPECT_TRUE(f.host.effects.empty());
    changed = true;
    // Changed list: exactly one PreviewFiles effect, at once.
    button->click();
    EXPECT_EQ(f.host.effects, std::vector{TqsOptionsEffect::PreviewFiles});
}

// The Mappings page with the "Mapping" dialog answered by a list of pairs.
class MappingsPageTest : public PreviewPagesTest
{
protected:
    // Two mappings are stored before the page loads. The second has the same URL root as the first
    // but is a separate folder.
    void SetUp() override
    {
        PreviewPagesTest::SetUp();
        ASSERT_TRUE(
            SaveMappings({QStringLiteral("c:\\docs\\"), QStringLiteral("/srv/www/")},
                         {QStringLiteral("http://localhost/docs/"), QStringLiteral("http://localhost/")}));
        page = std::make_unique<TqsMappingsPage>(f.context);
        // The hook stands in for the modal Mapping dialog. It records the pair the dialog opened
        // with, and then either reports a cancel when no answer is queued or fills in the next
        // queued pair and accepts.
        page->runMappingDialog = [this](TfAddMappingDlg &dialog) {
            shownInDialog.append(dialog.Mapping());
            if (answers.isEmpty())
                return false;
            dialog.SetMapping(answers.takeFirst());
            return true;
        };
        // Load runs after the hook and the stored mappings are in place, so the page starts with
        // both rows.
        page->Load();
        list = Child<QTreeWidget>(page.get(), "lvwMappings");
    }
    // The page's working list, not the store, so edits can be checked before Save.
    QStringList Froms() const
    {
        QStringList froms;
        for (const TqsMappingRec &mapping : page->Mappings())
            froms << mapping.MapFrom;
        return froms;
    }

    std::unique_ptr<TqsMappingsPage> page;
    QTreeWidget *list = nullptr;
    // Consumed front first, one per dialog shown.
    QList<TqsMappingRec> answers;
    QList<TqsMappingRec> shownInDialog;
};

TEST_F(MappingsPageTest, AddEditMoveAndDeleteAreStoredOnSave)
{
    EXPECT_EQ(Froms(), (QStringList{"c:\\docs\\", "/srv/www/"}));
    answers = {{QStringLiteral("/home/me/site"), QStringLiteral("http://localhost:8080/me")}};
    Child<QPushButton>(page.get(), "btnAddMapping")->click();
    EXPECT_EQ(Froms(), (QStringList{"c:\\docs\\", "/srv/www/", "/home/me/site/"}));
    EXPECT_EQ(page->Mappings().last().MapTo, QStringLiteral("http://localhost:8080/me/"));

    // Edit opens with the row and may keep it as it is.
    list->setCurrentItem(list->topLevelItem(0));
    // The answer equals the row's own values, so keeping a row as it is must not count as a clash
    // with itself: no message.
    answers = {{QStringLiteral("c:\\docs\\"), QStringLiteral("http://localhost/docs/")}};
    Child<QPushButton>(page.get(), "btnEditMapping")->click();
    // One entry from the add and one from this edit. The edit opened with row 0's folder.
    ASSERT_EQ(shownInDialog.size(), 2);
    EXPECT_EQ(shownInDialog.last().MapFrom, QStringLiteral("c:\\docs\\"));
    EXPECT_TRUE(f.prompt.messages.isEmpty());

    // Row 2 ("/home/me/site/") moves up to row 1.
    list->setCurrentItem(list->topLevelItem(2));
    Child<QPushButton>(page.get(), "btnMappingUp")->click();
    EXPECT_EQ(Froms(), (QStringList{"c:\\docs\\", "/home/me/site/", "/srv/www/"}));
    // Deleting row 0 leaves "/home/me/site/" and "/srv/www/".
    list->setCurrentItem(list->topLevelItem(0));
    Child<QPushButton>(page.get(), "btnDeleteMapping")->click();
    Child<QCheckBox>(page.get(), "chkUseMappings")->setChecked(true);

    // Save stores the folders and URLs as two parallel lists in the page's order, stores the
    // switch, and requests one PreviewFiles effect.
    ASSERT_TRUE(page->Save());
    QStringList froms;
    QStringList tos;
    ASSERT_TRUE(GetMappings(froms, tos));
    EXPECT_EQ(froms, (QStringList{"/home/me/site/", "/srv/www/"}));
    EXPECT_EQ(tos, (QStringList{"http://localhost:8080/me/", "http://localhost/"}));
    EXPECT_TRUE(f.settings.UseMappings());
    EXPECT_EQ(f.host.effects, std::vector{TqsOptionsEffect::PreviewFiles});
}

TEST_F(MappingsPageTest, AMappingTheListHoldsIsRefused)
{
    // Each case gives the button to click, the row selected before the click, the single pair the
    // dialog answers with, and the one message expected.
    struct Case
    {
        const char *name;
        const char *button;
        int row; // selected before the button
        TqsMappingRec answer;
        QString message;
    };
    const Case cases[] = {
        {"AddedAgainInOtherCase",
         "btnAddMapping",
         0,
         {"C:\\Docs", "HTTP://localhost/docs"},
         ot::sMappingExists.toString()},
        {"EditedIntoAnother",
         "btnEditMapping",
         1,
         {"c:\\docs", "http://localhost/docs/"},
         ot::sMappingExists.toString()},
        // Stored by its folder, a second row for one folder would replace the first.
        {"FolderMappedTwice",
         "btnAddMapping",
         0,
         {"/srv/www", "http://elsewhere/"},
         ot::sFolderMapped.toString().arg(QStringLiteral("http://localhost/"))},
    };
    // Taken once. Since every case must leave the list exactly as it was, each case also starts
    // from this same list.
    const QList<TqsMappingRec> before = page->Mappings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so each case must produce exactly its one message.
        f.prompt.messages.clear();
        list->setCurrentItem(list->topLevelItem(c.row));
        answers = {c.answer};
        Child<QPushButton>(page.get(), c.button)->click();
        EXPECT_EQ(f.prompt.messages, QStringList{c.message});
        ASSERT_EQ(page->Mappings().size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            EXPECT_EQ(page->Mappings().at(i).MapFrom, before.at(i).MapFrom);
            EXPECT_EQ(page->Mappings().at(i).MapTo, before.at(i).MapTo);
        }
    }
}

// Two reference maps in a help folder of the test's own.
TEST(PropertyHelpPageTest, SwitchesColumnsAndReferenceRoundTrip)
{
    // Three XML files go into a private help folder. Only the two reference files are expected in
    // the combo (count 2); notes.xml is not offered.
    QTemporaryDir help;
    ASSERT_TRUE(WriteAll(help.filePath(QStringLiteral("RefAlpha.xml")),
                         "<book name=\"Alpha Reference\">\n<topic name=\"color\" location=\"a.html\"/>\n"));
    ASSERT_TRUE(
        WriteAll(help.filePath(QStringLiteral("refbeta.xml")),
                 "<book name=\"Beta Reference (online)\">\n<topic name=\"color\" location=\"b.html\"/>\n"));
    ASSERT_TRUE(WriteAll(help.filePath(QStringLiteral("notes.xml")), "<book name=\"Not a map\">\n"));
    // The fixture is made after the files exist. Its help root points at the temporary folder, and
    // the chosen map is set by file name.
    OptionsFixture f;
    f.settings.SetHelpRootDir(help.path());
    f.settings.SetPropHelpMap(QStringLiteral("RefAlpha.xml"));
    // Known column switches: CSS1 starts on and CSS2 off, as checked below.
    WriteShownColumns(DefaultShownColumns());

    // The page comes from the factory by its table entry, and the unique_ptr owns it.
    std::unique_ptr<TqsOptionsPage> page(CreatePreviewPage(optionspage::PropertyHelp, f.context, nullptr));
    ASSERT_NE(page, nullptr);
    page->Load();
    auto *reference = page->findChild<QComboBox *>(QStringLiteral("cboPropHelpMap"));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->count(), 2);
    // The combo shows the book's name attribute, not the file name.
    EXPECT_EQ(reference->currentText(), QStringLiteral("Alpha Reference"));
    auto *css2 = page->findChild<QCheckBox *>(QStringLiteral("chkInspectHelp_CSS2"));
    auto *css1 = page->findChild<QCheckBox *>(QStringLiteral("chkInspectHelp_CSS1"));
    ASSERT_TRUE(css1 && css2);
    EXPECT_TRUE(css1->isChecked());
    EXPECT_FALSE(css2->isChecked());
    EXPECT_FALSE(css1->icon().isNull());

    // The column switches are swapped and Beta is picked by its shown name. The loop then flips
    // the three property-help switches.
    css1->setChecked(false);
    css2->setChecked(true);
    reference->setCurrentIndex(reference->findText(QStringLiteral("Beta Reference (online)")));
    for (const char *name : {"chkShowPropertyHelp", "chkPropHelpSupOnly", "chkPropHelpMultiRow"}) {
        auto *box = page->findChild<QCheckBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setChecked(!box->isChecked());
    }
    // Save maps the chosen book back to its file name as it is spelt on disk ("refbeta.xml"). Each
    // flipped switch is stored as the opposite of its starting value.
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.PropHelpMap(), QStringLiteral("refbeta.xml"));
    EXPECT_FALSE(f.settings.ShowPropertyHelp());
    EXPECT_TRUE(f.settings.PropHelpSupOnly());
    EXPECT_TRUE(f.settings.PropHelpMultiRow());
    const TqsShownColumns shown = ReadShownColumns();
    // Index 0 follows the CSS1 box and index 1 the CSS2 box.
    EXPECT_FALSE(shown[0]);
    EXPECT_TRUE(shown[1]);
    // One PropertyHelp effect for the whole save.
    EXPECT_EQ(f.host.effects, std::vector{TqsOptionsEffect::PropertyHelp});

    // A fresh Load reads the saved values back into the same widgets.
    page->Load();
    EXPECT_EQ(reference->currentText(), QStringLiteral("Beta Reference (online)"));
    EXPECT_TRUE(css2->isChecked());
    // This test has no fixture TearDown, so it restores the default columns itself.
    WriteShownColumns(DefaultShownColumns());
}

} // namespace
} // namespace skelmar::test
