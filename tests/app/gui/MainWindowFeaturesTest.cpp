// What a new user reaches from the main window's menus and tool bars on a
// real sheet: the sweeper list and its settings, export opening the copy,
// the split coming back as it stood, rule folding and undo after save from
// the menus, the editor switches, the shipped auto-replace list, the colour
// dialog of "Edit color value...", and the program's own answer when there
// is no display.
#include "app/gui/MainWindowTexts.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "base/AppPaths.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"
#include "editor/AutoReplaceStore.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "sweeper/SweeperSettings.h"
#include "sweeper/gui/SweeperPage.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// A small real sheet whose first rule holds a colour value.
const char kCorpusSheet[] = "css/dijit/themes/soria/TimePicker.css";

// Runs `work` while every modal dialog that opens is handed to `answer`
// (which closes it), so nothing waits for a user.
void AnswerDialogs(const std::function<void(QDialog *)> &answer, const std::function<void()> &work)
{
    // The timer polls rather than firing once, because `work` may open several modal dialogs in
    // turn. Each dialog's exec() runs a nested event loop in which this 10 ms timer keeps firing,
    // so each dialog is found while it is the topmost modal widget.
    QTimer timer;
    timer.setInterval(10);
    // Capturing `answer` by reference holds up because the timer stops and is destroyed before
    // AnswerDialogs returns.
    QObject::connect(&timer, &QTimer::timeout, [&answer] {
        // Ticks with no modal widget, or with a modal widget that is not a QDialog, do nothing.
        // `answer` must close the dialog, or the same one is handed over again on the next tick.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            answer(dialog);
    });
    timer.start();
    work();
    // A dialog still open after `work` returns is no longer answered.
    timer.stop();
}

// Each test gets a fresh temporary folder, in-memory settings and session, and a created main
// window whose prompts all answer Yes and whose file dialogs and opener do nothing.
class MainWindowFeaturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If the folder cannot be made, the test stops before any path is derived from it.
        ASSERT_TRUE(m_dir.isValid());
        // The shortcut and sweeper files live under the test's own folder and go away with it.
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_settings.SetSweepers(m_dir.filePath(QStringLiteral("sweepers")));
        // The window is made after the paths are set, since it is built over m_settings.
        m_window = CreateWindow(m_session);
    }

    // SetUp calls this, and so do tests that need a new window over the same settings and session,
    // as after a restart.
    std::unique_ptr<TfSKEditMain> CreateWindow(SessionState &session)
    {
        auto window = std::make_unique<TfSKEditMain>(m_settings, session, QStringList(), m_dir.path());
        // Every question gets the answer Yes. The raw pointer is kept so tests can read the
        // questions and messages the prompt recorded.
        auto prompt = std::make_unique<FakePrompt>(PromptAnswer::Yes);
        m_prompt = prompt.get();
        // The window takes ownership of the prompt here. m_prompt is valid only while that window
        // lives, and each call replaces it.
        window->SetUserInterface(std::move(prompt), std::make_unique<NoFileDialogs>(),
                                 std::make_unique<NoOpener>());
        // EXPECT is used here rather than ASSERT, because gtest's ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(window->Create());
        return window;
    }

    // A copy of the corpus sheet, opened; the caret in its first colour.
    QString OpenCorpusSheet()
    {
        // The sheet is copied into the temporary folder, so edits and saves never touch the corpus
        // file.
        const QString path = m_dir.filePath(QStringLiteral("TimePicker.css"));
        EXPECT_TRUE(test::WriteAll(path, test::ReadAll(test::CorpusPath(QLatin1String(kCorpusSheet)))));
        emit m_window->OpenDocumentRequested(path);
        // Two characters into "#b1badf", the caret sits inside the first colour value, which the
        // colour test relies on.
        PutCaretAt(QStringLiteral("#b1badf"), 2);
        return path;
    }
    void PutCaretAt(const QString &text, int into = 0)
    {
        // indexOf returns -1 when the text is absent, and the next line turns that into a failure
        // that names the text.
        const qsizetype at = Editor()->LfText().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        // `into` moves the caret past the start of the match; a match at 40 with `into` 2 puts the
        // caret at 42.
        Editor()->SetCaretOffset(int(at) + into);
        // Pending events run before the test reads command states that depend on the caret.
        QApplication::processEvents();
    }
    // findChild returns the first match, so the window is taken to hold a single DocumentCommands.
    DocumentCommands *Commands() const { return m_window->findChild<DocumentCommands *>(); }
    TqsStyleMemoTab *Pane() const { return Commands()->CurrentPane(); }
    TqsStyleMemo *Editor() const { return Pane()->StyleMemo(); }
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    // The menu of the menu bar whose commands include `member`.
    QMenu *MenuHolding(const char *member) const
    {
        // A QAction lists every menu it was added to. The editor's popup is skipped so that only
        // the menu-bar menu is returned, and nullptr is returned when no other menu holds the
        // action.
        for (QObject *owner : Action(member)->associatedObjects()) {
            auto *menu = qobject_cast<QMenu *>(owner);
            if (menu && menu->objectName() != QLatin1String("mnuEditorPopup"))
                return menu;
        }
        return nullptr;
    }

    // The folder is declared first, so the window, declared last, is destroyed first, and the
    // folder it used is removed last.
    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    FakePrompt *m_prompt = nullptr; // owned by the window
    std::unique_ptr<TfSKEditMain> m_window;
};

// --- Style Sweeper: the list on the tool bar and the sweepers dialog --------------------

TEST_F(MainWindowFeaturesTest, ToolBarListsTheSweepersAndRunsTheChosenOne)
{
    SKELMAR_REQUIRE_CORPUS();
    OpenCorpusSheet();
    // The sweeper saved as "Shout" sets only SelectorCase to 1. The check after triggering it
    // expects upper-case selectors in the sheet.
    TqsSweeperSettings upper;
    upper.SelectorCase = 1;
    // It is saved into the sweepers folder from the settings, with a trailing slash, before the
    // list is built.
    ASSERT_TRUE(
        SaveSweeper(SweeperFolders{m_settings.Sweepers() + u'/', {}}, QStringLiteral("Shout"), upper));

    auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("tbTools"));
    ASSERT_NE(bar, nullptr);
    // widgetForAction gives the tool button that carries the sweeper command on the tools bar.
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(Action("actToolsStyleSweeper")));
    ASSERT_NE(button, nullptr);
    QMenu *list = button->menu();
    ASSERT_NE(list, nullptr);
    // In MenuButtonPopup mode the button itself runs the command, and only its arrow opens the
    // list.
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    // The list is filled when it is about to show, so the signal is emitted by hand instead of
    // popping the menu up.
    emit list->aboutToShow();
    QStringList names;
    QAction *shout = nullptr;
    for (QAction *entry : list->actions()) {
        names << entry->text();
        if (entry->text() == QLatin1String("Shout"))
            shout = entry;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Skelmar Default"))) << names.join(u',').toStdString();
    ASSERT_NE(shout, nullptr) << names.join(u',').toStdString();

    // The text is kept to check that one undo takes back the whole sweep.
    const QString before = Editor()->LfText();
    // The fake prompt answers the confirmation with Yes, so the sweep goes ahead without a dialog.
    shout->trigger();
    EXPECT_TRUE(Editor()->LfText().contains(QStringLiteral(".SORIA .DIJITTIMEPICKERTICK")));
    // The confirmation names the sweeper chosen, not the default one.
    ASSERT_FALSE(m_prompt->questions.isEmpty());
    EXPECT_TRUE(m_prompt->questions.last().contains(QStringLiteral("\"Shout\"")));
    Action("actEditUndo")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);
}

TEST_F(MainWindowFeaturesTest, ConfigureStyleSweeperShowsTheSweepers)
{
    // This list is filled inside the dialog's event loop and read after trigger() returns.
    QStringList shown;
    AnswerDialogs(
        [&shown](QDialog *dialog) {
            // Without a sweeper page, `shown` stays empty and the check below fails, printing the
            // empty list.
            if (auto *page = dialog->findChild<TfSweeperPage *>())
                shown = page->Names();
            dialog->reject();
        },
        [this] { Action("actToolsConfigureStyleSweeper")->trigger(); });
    EXPECT_TRUE(shown.contains(QStringLiteral("Skelmar Default"))) << shown.join(u',').toStdString();
}

// --- Export opens what it wrote -----------------------------------------------------------

struct ExportCase
{
    const char *name;
    // When true, the export target already exists and is open in a tab before the export runs.
    bool targetAlreadyOpen;
};

// This lets gtest print a case by its name in messages.
void PrintTo(const ExportCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExportOpensTheCopy : public MainWindowFeaturesTest, public ::testing::WithParamInterface<ExportCase>
{
};

TEST_P(ExportOpensTheCopy, AndShowsItsText)
{
    SKELMAR_REQUIRE_CORPUS();
    QStringList definitions;
    // The first listed definition is used as the export target, so the test does not depend on any
    // particular name.
    m_window->Catalogue()->ListDefinitions(definitions);
    ASSERT_FALSE(definitions.isEmpty());
    m_settings.SetExportTargetStyleDef(definitions.first());
    const QString target = m_dir.filePath(QStringLiteral("exported.css"));
    if (GetParam().targetAlreadyOpen) {
        // An existing file at the target means the export must ask before replacing it.
        ASSERT_TRUE(test::WriteAll(target, "old { color: red }\n"));
        emit m_window->OpenDocumentRequested(target);
    }
    // The corpus sheet is opened second, so it is the active document when the export starts.
    const QString source = OpenCorpusSheet();

    // The file dialog is answered with the target path, and any other modal dialog is accepted.
    AnswerDialogs(
        [&target](QDialog *dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                // The question whether to replace the old copy comes while
                // this answer runs: a timer of its own says Yes.
                QTimer::singleShot(50, files, [] {
                    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                        box->button(QMessageBox::Yes)->click();
                });
                // The file is selected before accept(), so the dialog returns the target path.
                files->selectFile(target);
                static_cast<QDialog *>(files)->accept();
            } else {
                dialog->accept();
            }
        },
        [this] { Action("actFileExport")->trigger(); });

    // The bytes are read back from disk, independently of what the editor shows.
    const QString written = QString::fromUtf8(test::ReadAll(target));
    // The old file began with "old {", so this prefix shows that the export replaced it.
    ASSERT_TRUE(written.startsWith(QStringLiteral("/* ="))) << written.toStdString();
    // The active tab must be the exported file, whether it was opened anew or was already open.
    EXPECT_EQ(QFileInfo(Pane()->FileNameOf(Pane()->ActiveIndex())).fileName(),
              QStringLiteral("exported.css"));
    // CRLF is turned into LF and both sides are trimmed, so line endings and surrounding blank
    // lines do not count.
    EXPECT_EQ(Editor()->LfText().trimmed(),
              written.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Only rules: the sheet's opening comment stays behind.
    EXPECT_FALSE(written.contains(QStringLiteral("Time Picker")));
    // The source sheet stays open in its own tab.
    EXPECT_EQ(Pane()->IndexOfFile(source) >= 0, true);
}

// One case writes a new file; the other writes over a file that is already open in a tab.
const ExportCase kExportCases[] = {{"NewFile", false}, {"FileOpenInATab", true}};

// The name function gives test names such as Export/ExportOpensTheCopy.AndShowsItsText/NewFile.
INSTANTIATE_TEST_SUITE_P(Export, ExportOpensTheCopy, ::testing::ValuesIn(kExportCases),
                         [](const ::testing::TestParamInfo<ExportCase> &info) { return info.param.name; });

// --- The split comes back as it stood -------------------------------------------------------

class SplitComesBack : public MainWindowFeaturesTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(SplitComesBack, AfterARestart)
{
    const QString one = m_dir.filePath(QStringLiteral("one.css"));
    const QString two = m_dir.filePath(QStringLiteral("two.css"));
    ASSERT_TRUE(test::WriteAll(one, "a { color: red }\n"));
    ASSERT_TRUE(test::WriteAll(two, "b { color: blue }\n"));
    // Restoring files is switched on before the first window closes, since the restart check
    // relies on the files coming back.
    m_settings.SetRestoreFiles(true);
    emit m_window->OpenDocumentRequested(one);
    // The parameter names the split command. The resulting mode is kept for comparison after the
    // restart.
    Action(GetParam())->trigger();
    const int mode = Commands()->Panes()->SplitModeValue();
    ASSERT_NE(mode, TqsEditorPanes::smSingle);
    // Pane 1 is the second pane, so two.css is opened there and tied to it.
    Commands()->Panes()->SetCurrentPane(1);
    emit m_window->OpenDocumentRequested(two);
    // close() returns false if the window refuses to close. The window is then destroyed before a
    // new one is made.
    ASSERT_TRUE(m_window->close());
    m_window.reset();

    // The same m_session object is passed in, so the new window reads what the first one left
    // there.
    m_window = CreateWindow(m_session);
    EXPECT_EQ(Commands()->Panes()->PaneCount(), 2);
    EXPECT_EQ(Commands()->Panes()->SplitModeValue(), mode);
    ASSERT_NE(Commands()->Panes()->Pane(1), nullptr);
    // two.css must be in the second pane specifically, not just open somewhere.
    EXPECT_GE(Commands()->Panes()->Pane(1)->IndexOfFile(two), 0);
}

INSTANTIATE_TEST_SUITE_P(Split, SplitComesBack,
                         ::testing::Values("actViewSideBySideEditors", "actViewStackedEditors"));

// --- Editor switches from the menus ---------------------------------------------------------

TEST_F(MainWindowFeaturesTest, RuleFoldingIsSwitchedOnFromTheViewMenu)
{
    SKELMAR_REQUIRE_CORPUS();
    OpenCorpusSheet();
    QAction *folding = Action("actViewEnableRuleCollapsing");
    ASSERT_NE(folding, nullptr);
    // The folding switch must sit in the same menu-bar menu as the collapse command.
    EXPECT_EQ(MenuHolding("actViewEnableRuleCollapsing"), MenuHolding("actViewCollapseAll"));
    // With fresh in-memory settings, folding starts off.
    EXPECT_FALSE(folding->isChecked());

    // Off: the fold commands say how to switch folding on.
    Action("actViewCollapseAll")->trigger();
    // value(0) gives an empty string when no message was shown, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(m_prompt->messages.value(0), texts::sRuleCollapsingNeeded.toString());

    // Triggering the checkable action switches folding on, both in the settings and in the open
    // editor.
    folding->trigger();
    EXPECT_TRUE(m_settings.EnableRuleCollapsing());
    EXPECT_TRUE(Editor()->AllowRuleCollapse());
    Action("actViewCollapseAll")->trigger();
    TCTRList folded;
    Editor()->SaveCollapsedRanges(folded);
    // The corpus sheet has rules, so collapsing all must leave at least one folded range.
    EXPECT_FALSE(folded.empty());
    Action("actViewExpandAll")->trigger();
    Editor()->SaveCollapsedRanges(folded);
    EXPECT_TRUE(folded.empty());

    // A second trigger switches folding back off.
    folding->trigger();
    EXPECT_FALSE(m_settings.EnableRuleCollapsing());
    EXPECT_FALSE(Editor()->AllowRuleCollapse());
}

TEST_F(MainWindowFeaturesTest, UndoAfterSaveIsSwitchedOnFromTheEditMenu)
{
    const QString path = m_dir.filePath(QStringLiteral("undo.css"));
    ASSERT_TRUE(test::WriteAll(path, "p { color: red }\n"));
    emit m_window->OpenDocumentRequested(path);
    QAction *undoAfterSave = Action("actEditEnableUndoAfterSave");
    ASSERT_NE(undoAfterSave, nullptr);
    // The switch must share its menu-bar menu with Undo.
    EXPECT_EQ(MenuHolding("actEditEnableUndoAfterSave"), MenuHolding("actEditUndo"));
    undoAfterSave->trigger();
    EXPECT_TRUE(m_settings.UndoAfterSave());

    Editor()->SetCaretOffset(0);
    // This edit makes the document dirty, so the save below has something to write.
    Editor()->InsertText(QStringLiteral("/* x */ "), true);
    Action("actFileSave")->trigger();
    // With undo after save on, Undo stays enabled after the save.
    ASSERT_TRUE(Action("actEditUndo")->isEnabled());
    Action("actEditUndo")->trigger();
    // Undo reaches across the save and restores the text as it was on disk before the edit.
    EXPECT_EQ(Editor()->LfText(), QStringLiteral("p { color: red }\n"));
}

// Each case pairs a command name with a reading of the editor that the command must change.
struct EditorSwitch
{
    const char *command;
    std::function<QString(TqsStyleMemo *)> observe; // what the command changes
};

void PrintTo(const EditorSwitch &s, std::ostream *os)
{
    *os << s.command;
}

class EditorCommandsWork : public MainWindowFeaturesTest, public ::testing::WithParamInterface<EditorSwitch>
{
};

TEST_P(EditorCommandsWork, ChangeTheEditor)
{
    const QString path = m_dir.filePath(QStringLiteral("look.css"));
    // An indented line, so that there is something to take away as well.
    ASSERT_TRUE(test::WriteAll(path, "p {\n\tcolor: red;\n}\n"));
    emit m_window->OpenDocumentRequested(path);
    // "p {\n\t" is five characters, so offset 6 lies inside "color" on the tab-indented line,
    // giving indent and unindent a line to work on.
    Editor()->SetCaretOffset(6);
    QAction *action = Action(GetParam().command);
    ASSERT_TRUE(action->isEnabled());
    // Each reading is turned into text, so wrap mode, whitespace visibility and document text all
    // compare the same way.
    const QString before = GetParam().observe(Editor());
    action->trigger();
    EXPECT_NE(GetParam().observe(Editor()), before);
}

// Word wrap and hidden characters are read from the editor's wrap and whitespace-visibility state;
// indent and unindent are read from its text.
const EditorSwitch kEditorSwitches[] = {
    {"actEditWordWrap", [](TqsStyleMemo *e) { return QString::number(e->wrapMode()); }},
    {"actOptionsShowHidden", [](TqsStyleMemo *e) { return QString::number(e->whitespaceVisibility()); }},
    {"actEditIndent", [](TqsStyleMemo *e) { return e->LfText(); }},
    {"actEditUnindent", [](TqsStyleMemo *e) { return e->LfText(); }},
};

// Each test is named after its command.
INSTANTIATE_TEST_SUITE_P(Editor, EditorCommandsWork, ::testing::ValuesIn(kEditorSwitches),
                         [](const ::testing::TestParamInfo<EditorSwitch> &info) {
                             return std::string(info.param.command);
                         });

// --- The shipped auto-replace list ------------------------------------------------------------

TEST_F(MainWindowFeaturesTest, ShippedAutoReplaceListIsSeededAndCorrectsTypos)
{
    // A user folder asked for the first time is seeded with the list.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The folder is new, and its name holds a space, so this request is its first.
    AppPaths::SetUserFolder(home.filePath(QStringLiteral("new user")));
    // The list path is taken while the folder is set. The folder setting is then cleared, so it is
    // not used beyond this point.
    const QString list = AppPaths::UserFolder() + QStringLiteral("autorepl.dat");
    AppPaths::SetUserFolder(QString());
    TqsAutoReplaceStore store;
    ASSERT_TRUE(store.Load(list));
    ASSERT_FALSE(store.Items().isEmpty());
    // An entry that replaced a word with itself would do nothing.
    for (const TqsAutoReplaceItem &item : store.Items())
        EXPECT_NE(item.abbreviation, item.replacement) << item.abbreviation.toStdString();

    m_settings.SetAutoReplaceFile(list);
    // The new window sees the seeded list. Reassigning the pointer destroys the window made in
    // SetUp.
    m_window = CreateWindow(m_session);
    const QString path = m_dir.filePath(QStringLiteral("typo.css"));
    ASSERT_TRUE(test::WriteAll(path, "p {  }\n"));
    emit m_window->OpenDocumentRequested(path);
    // In "p {  }", offset 4 lies between the two spaces, so typing gives "p { colour: red }"
    // before any correction.
    Editor()->SetCaretOffset(4);
    Editor()->setFocus();
    // The keys are typed one at a time, so auto-replace runs as it does while a user types.
    QTest::keyClicks(Editor(), QStringLiteral("colour: red"));
    EXPECT_EQ(Editor()->LfText(), QStringLiteral("p { color: red }\n"));
}

// --- Edit color value ----------------------------------------------------------------------------

TEST_F(MainWindowFeaturesTest, EditColorValueOpensTheColorDialogAndReplacesTheValue)
{
    SKELMAR_REQUIRE_CORPUS();
    OpenCorpusSheet();
    QAction *edit = Action("actEditColorValue");
    ASSERT_TRUE(edit->isEnabled());
    const QString before = Editor()->LfText();
    // This is set inside the dialog's loop to the colour the dialog opened with.
    QColor offered;
    AnswerDialogs(
        [&offered](QDialog *dialog) {
            auto *colors = qobject_cast<QColorDialog *>(dialog);
            ASSERT_NE(colors, nullptr);
            offered = colors->currentColor();
            // The value is replaced with 0x008000.
            colors->setCurrentColor(QColor(0x00, 0x80, 0x00));
            colors->accept();
        },
        [edit] { edit->trigger(); });
    // The colour offered must be the one under the caret, #b1badf.
    EXPECT_EQ(offered, QColor(0xb1, 0xba, 0xdf));
    // The comparison ignores case, so the new value may be written in either case. The first 200
    // characters are printed on failure.
    EXPECT_TRUE(Editor()->LfText().contains(QStringLiteral("border-color: #008000;"), Qt::CaseInsensitive))
        << Editor()->LfText().left(200).toStdString();
    Action("actEditUndo")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);

    // Not on a colour: nothing to edit.
    PutCaretAt(QStringLiteral("font-weight"), 2);
    EXPECT_FALSE(edit->isEnabled());
}

// --- Without a display ------------------------------------------------------------------------

TEST(EditorWithoutDisplay, SaysSoAndEnds)
{
    // The program runs as a child process with every display variable removed.
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed as well, so a platform setting inherited from the test run cannot
    // let the GUI start.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    editor.setProcessEnvironment(environment);
    editor.start(test::BinDir() + QStringLiteral("/skelmar"), {});
    // The program has up to 60 seconds to end.
    ASSERT_TRUE(editor.waitForFinished(60000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 2 shows the program reported the missing display itself rather than
    // crashing.
    EXPECT_EQ(editor.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(editor.readAllStandardError());
    EXPECT_TRUE(said.startsWith(QStringLiteral("skelmar: no display found"))) << said.toStdString();
    // The message must point to the command-line tool.
    EXPECT_TRUE(said.contains(QStringLiteral("skelmar-cli --help"))) << said.toStdString();
}

} // namespace
