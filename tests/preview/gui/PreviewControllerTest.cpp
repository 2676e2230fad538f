// The preview's decisions without a browser engine: debounced refreshes that
// skip what is already shown, a hidden preview that only notes the update,
// and preview documents whose temporary files are only ever the program's own.
#include "preview/gui/PreviewController.h"
#include "base/TempFiles.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "preview/gui/qsPreviewPanel.h"
#include "preview/gui/qsRuler.h"
#include "preview/u_Mappings.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Fixture: the Host callbacks read the fields below at each call, so a test can change visibility,
// revision or sheet between calls without rebuilding the controller.
class PreviewControllerTest : public ::testing::Test
{
protected:
    // An empty sheet shows the empty document in previews that have an
    // engine; none has one here, so nothing starts the engine.
    void Make(TqsPreviewPanel *panel)
    {
        // The panel may be null for tests that need no widgets. All of them share the one
        // temp-file list.
        preview = std::make_unique<TqsPreviewController>(settings, prompt, nullptr, panel, temp);
        preview->Host.PreviewVisible = [this] { return visible; };
        preview->Host.Revision = [this] { return revision; };
        preview->Host.SheetText = [this] { return sheet; };
        preview->Host.SheetFile = [this] { return sheetFile; };
    }
    // QTest::qWait runs the event loop, so the debounce timer can fire; the 150 ms beyond its
    // period is a margin.
    void WaitForDebounce() { QTest::qWait(TqsPreviewController::kDebounceMs + 150); }

    Settings settings = Settings::InMemory();
    test::FakePrompt prompt;
    TqsTempFiles temp;
    // preview is declared after the members it was given, so it is destroyed before them.
    std::unique_ptr<TqsPreviewController> preview;
    bool visible = true;
    quint64 revision = 1;
    QString sheet;
    QString sheetFile;
};

// Five requests inside one debounce period give one refresh. A request whose revision matches what
// is shown gives none. A new revision gives the second refresh. None of this starts the panel's
// browser engine.
TEST_F(PreviewControllerTest, BurstOfChangesRefreshesOnceAndSameRevisionNotAgain)
{
    TqsPreviewPanel panel;
    Make(&panel);
    for (int i = 0; i < 5; ++i) {
        ++revision;
        preview->RequestUpdate();
    }
    EXPECT_EQ(preview->RefreshCount(), 0); // nothing on the keystroke itself
    WaitForDebounce();
    EXPECT_EQ(preview->RefreshCount(), 1);
    preview->RequestUpdate();
    WaitForDebounce();
    EXPECT_EQ(preview->RefreshCount(), 1);
    ++revision;
    preview->RequestUpdate();
    WaitForDebounce();
    EXPECT_EQ(preview->RefreshCount(), 2);
    EXPECT_FALSE(panel.Primary()->HasBrowser());
}

TEST_F(PreviewControllerTest, HiddenPreviewWaitsUntilShown)
{
    TqsPreviewPanel panel;
    Make(&panel);
    visible = false;
    ++revision;
    // While hidden, the update is only marked pending. PreviewShown then carries it out once and
    // clears the mark.
    preview->UpdatePreview(true);
    EXPECT_TRUE(preview->UpdatePending());
    EXPECT_EQ(preview->RefreshCount(), 0);
    visible = true;
    preview->PreviewShown();
    EXPECT_FALSE(preview->UpdatePending());
    EXPECT_EQ(preview->RefreshCount(), 1);
}

TEST_F(PreviewControllerTest, DocTypeDropDownListsDefaultsAndSetsTheSetting)
{
    TqsPreviewPanel panel;
    Make(&panel);
    preview->FillDocTypeCombo();
    QComboBox *combo = panel.DocTypes();
    // The placeholder plus the eight default DOCTYPEs gives 9 items; with no DTD set, the
    // placeholder is selected.
    ASSERT_EQ(combo->count(), 9);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("(None/Unchanged)"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // Choosing an item stores that entry's text as the DTD setting, and choosing the placeholder
    // at 0 clears it.
    preview->DocTypeChosen(3);
    EXPECT_TRUE(settings.PreviewDTD().startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC")));
    preview->DocTypeChosen(0);
    EXPECT_TRUE(settings.PreviewDTD().isEmpty());
}

TEST_F(PreviewControllerTest, DeleteRemovesAPreviewFileButNeverTheSamplePageEntry)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(test::WriteAll(doc, "<html></html>"));
    AddPreviewFile(doc);
    TqsPreviewPanel panel;
    Make(&panel);
    preview->FillPreviewFilesCombo();
    QComboBox *combo = panel.PreviewFiles();
    const int index = combo->findText(doc);
    // The file's entry must come after the placeholder at index 0. Asking to remove index 0 leaves
    // the placeholder where it is.
    ASSERT_GT(index, 0);
    preview->RemovePreviewFileItem(0);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("(Create from current style sheet)"));
    // Removing the file's item takes it out of the combo and out of the stored list.
    preview->RemovePreviewFileItem(index);
    EXPECT_EQ(combo->findText(doc), -1);
    QStringList stored;
    GetPreviewFiles(stored);
    EXPECT_FALSE(stored.contains(doc));
}

TEST_F(PreviewControllerTest, RulersFollowTheUnitsMenuAndAreStored)
{
    TqsPreviewPanel panel;
    Make(&panel);
    preview->SetRulersVisible(true);
    EXPECT_TRUE(settings.ShowRulers());
    // The menu's three actions, by their effect: index 1 selects inches and index 2 centimetres. A
    // choice is stored as the setting and reaches both rulers.
    const QList<QAction *> units = panel.UnitsBox()->Menu()->actions();
    ASSERT_EQ(units.size(), 3);
    units.at(2)->trigger();
    EXPECT_EQ(settings.RulerUnit(), 2);
    EXPECT_EQ(panel.HRuler()->Units(), TqsRulerUnits::Centimeters);
    units.at(1)->trigger();
    EXPECT_EQ(panel.VRuler()->Units(), TqsRulerUnits::Inches);
}

// A user's file that carries the name the preview would like survives a
// preview and the end of the program.
TEST_F(PreviewControllerTest, UserFileNamedLikeThePreviewFileSurvives)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("page.html"));
    const QString xml = dir.filePath(QStringLiteral("feed.xml"));
    // User files already carry the names "_sktmp2.html" and "_sktmp2.xml", so the controller must
    // pick other names for both an HTML and an XML document.
    const QString mine = dir.filePath(QStringLiteral("_sktmp2.html"));
    const QString mineXml = dir.filePath(QStringLiteral("_sktmp2.xml"));
    ASSERT_TRUE(test::WriteAll(doc, "<html><head></head><body><p>x</p></body></html>"));
    ASSERT_TRUE(test::WriteAll(xml, "<?xml version=\"1.0\"?><feed/>"));
    ASSERT_TRUE(test::WriteAll(mine, "the user's own"));
    ASSERT_TRUE(test::WriteAll(mineXml, "the user's own"));
    Make(nullptr);
    sheet = QStringLiteral("p { color: red }");
    sheetFile = dir.filePath(QStringLiteral("main.css"));
    for (const QString &file : {doc, xml}) {
        preview->SetPreviewFile(file);
        EXPECT_FALSE(preview->UseDefault());
        const QString target = preview->BuildPreviewDocument();
        // On failure the prompt's messages are printed to show why no document was built.
        ASSERT_FALSE(target.isEmpty()) << prompt.said.join(u'|').toStdString();
        EXPECT_NE(target, mine);
        EXPECT_NE(target, mineXml);
    }
    temp.DeleteTempFiles();
    EXPECT_EQ(test::ReadAll(mine), QByteArray("the user's own"));
    EXPECT_EQ(test::ReadAll(mineXml), QByteArray("the user's own"));
    // Exactly four files means no preview document is left in the folder, and none of the user's
    // files is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(PreviewControllerTest, MissingPreviewFileFallsBackToTheSamplePage)
{
    Make(nullptr);
    // Turning the sample page off does not hold when the chosen file does not exist; UseDefault
    // goes back to true.
    settings.SetUseDefault(false);
    preview->SetPreviewFile(QStringLiteral("/nonexistent/page.html"));
    EXPECT_TRUE(preview->UseDefault());
    // The placeholder text selects the sample page and leaves no preview file set.
    preview->SetPreviewFile(QStringLiteral("(Create from current style sheet)"));
    EXPECT_TRUE(preview->UseDefault());
    EXPECT_TRUE(preview->PreviewFile().isEmpty());
}

// With the mappings in use, a mapped preview file is read through the local
// web server (its scripts run there); when the server fails, from the disk.
TEST_F(PreviewControllerTest, MappedPreviewFileIsReadThroughTheServer)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("page.php"));
    ASSERT_TRUE(test::WriteAll(doc, "<html><head></head><body><?php echo 1; ?></body></html>"));
    ASSERT_TRUE(SaveMappings({dir.path()}, {QStringLiteral("http://localhost/site/")}));
    settings.SetUseMappings(true);
    settings.SetHTTPGetMapped(true);
    Make(nullptr);
    sheet = QStringLiteral("p { color: red }");
    QStringList asked;
    bool serverUp = true;
    // The stub records each address asked for and always fills in server text, but its return
    // value says whether the fetch succeeded.
    preview->Host.FetchText = [&](const QString &address, DecodedText *text) {
        asked << address;
        text->text = QStringLiteral("<html><head></head><body>from the server</body></html>");
        return serverUp;
    };
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "server answers" : "server fails");
        serverUp = up;
        preview->SetPreviewFile(doc);
        const QString target = preview->BuildPreviewDocument();
        ASSERT_FALSE(target.isEmpty());
        // The prepared document is asked for through the server as well.
        EXPECT_TRUE(target.startsWith(QStringLiteral("http://localhost/site/"))) << target.toStdString();
        // MapToPath turns the URL target back into its file on disk, so the written document can
        // be read. When the server fails the disk copy is used, and its "<?php" stays in place.
        const QString shown = QString::fromUtf8(test::ReadAll(MapToPath(target)));
        EXPECT_EQ(shown.contains(QStringLiteral("from the server")), up) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("<?php")), !up);
    }
    EXPECT_EQ(asked.value(0), QStringLiteral("http://localhost/site/page.php"));
    // The fixture never clears stored mappings, so this test removes its own.
    SaveMappings({}, {});
    temp.DeleteTempFiles();
}

} // namespace
} // namespace skelmar
