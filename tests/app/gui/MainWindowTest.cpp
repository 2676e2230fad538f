// The main window offscreen: its commands, menus and panels, the start-up
// sequence's use of the settings, and the restore records.
#include "app/gui/FileAssociations.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_DroppedHtml.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "preferences/CommandTable.h"
#include "preview/u_Mappings.h"
#include "search/gui/f_FindReplace.h"
#include "search/gui/qsFindResults.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "widgets/gui/qsRegCombo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// What the window asked the (not yet present) document and preview parts.
struct Requests
{
    // Each list records the arguments of one signal in the order they were emitted. The window is
    // used only as the sender of these connections.
    explicit Requests(TfSKEditMain &window)
    {
        QObject::connect(&window, &TfSKEditMain::OpenDocumentRequested,
                         [this](const QString &file) { opened.append(file); });
        QObject::connect(&window, &TfSKEditMain::OpenDocumentListRequested,
                         [this](int pane, const QStringList &files, const QString &active) {
                             // An entry looks like "0:/w/a.css|/w/b.css active=/w/a.css".
                             lists.append(QString::number(pane) + QLatin1Char(':') +
                                          files.join(QLatin1Char('|')) + QStringLiteral(" active=") + active);
                         });
        QObject::connect(&window, &TfSKEditMain::SplitEditorRequested,
                         [this](int mode) { splits.append(mode); });
        QObject::connect(&window, &TfSKEditMain::PreviewFileRequested,
                         [this](const QString &file) { previews.append(file); });
        QObject::connect(&window, &TfSKEditMain::OpenLinkedStyleSheetsRequested,
                         [this](const QString &file) { linked.append(file); });
        QObject::connect(&window, &TfSKEditMain::StyleCheckRequested, [this] { ++checks; });
    }
    QStringList opened;
    QStringList lists;
    QList<int> splits;
    QStringList previews;
    QStringList linked;
    int checks = 0;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
    }

    // Make does not call Create, so tests can set settings, file associations or a stack window
    // first. Replacing m_requests gives every call fresh, empty lists; tests with several blocks
    // rely on this.
    TfSKEditMain &Make(const QStringList &arguments = {})
    {
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, arguments, m_dir.path());
        // The prompt always answers Cancel.
        m_window->SetUserInterface(std::make_unique<test::FakePrompt>(PromptAnswer::Cancel),
                                   std::make_unique<NoFileDialogs>());
        m_requests = std::make_unique<Requests>(*m_window);
        return *m_window;
    }

    QString File(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(test::WriteAll(path, "a { color: red }"));
        return path;
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    std::unique_ptr<Requests> m_requests;
};

// Recurses into submenus, so every action reachable from the menu bar is gathered. The set ignores
// duplicates.
void CollectMenuActions(const QList<QAction *> &actions, QSet<QAction *> &into)
{
    for (QAction *action : actions) {
        into.insert(action);
        if (action->menu())
            CollectMenuActions(action->menu()->actions(), into);
    }
}

} // namespace

TEST_F(MainWindowTest, EveryCommandIsANamedActionInAMenu)
{
    TfSKEditMain &window = Make();
    window.Create();
    QSet<QAction *> inMenus;
    CollectMenuActions(window.menuBar()->actions(), inMenus);
    // Every entry in the command table must have an action with its name, caption and
    // checkability, must be the same object Command returns, and must be reachable from a menu.
    for (int i = 0; i < kCommandCount; ++i) {
        const CommandInfo &command = CommandOf(Cmd(i));
        SCOPED_TRACE(command.name);
        auto *action = window.findChild<QAction *>(QLatin1String(command.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(&window.Command(Cmd(i)), action);
        EXPECT_EQ(action->text(), QString::fromLatin1(command.caption));
        EXPECT_EQ(action->isCheckable(), command.Has(command_flag::Checkable));
        EXPECT_TRUE(inMenus.contains(action));
    }
    EXPECT_EQ(window.objectName(), QStringLiteral("fSKEditMain"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Skelmar Pro 2.5"));
    // Commands whose work does not exist yet are disabled, never faked.
    EXPECT_FALSE(window.Command(Cmd::actToolsBoxEditor).isEnabled());
    EXPECT_FALSE(window.Command(Cmd::actFileNew).isEnabled());
    // The file commands work once the editor panes exist; Save waits for a change.
    EXPECT_TRUE(window.Command(Cmd::actFileSaveAs).isEnabled());
    EXPECT_FALSE(window.Command(Cmd::actFileSave).isEnabled());
    EXPECT_TRUE(window.Command(Cmd::actFileOpen).isEnabled());
    EXPECT_TRUE(window.Command(Cmd::actFileExit).isEnabled());
    EXPECT_TRUE(window.Command(Cmd::actViewOutput).isEnabled());
}

TEST_F(MainWindowTest, OtherViewsDisableTheEditViewCommands)
{
    TfSKEditMain &window = Make();
    window.Create();
    struct Row
    {
        Cmd command;
        // inEditView is the expected enabled state in the editing view; elsewhere is the expected
        // state in the other view.
        bool inEditView;
        bool elsewhere;
    };
    // With no document open the caret is in no rule: the rule commands stay
    // off in every view.
    const Row rows[] = {
        {Cmd::actFileSaveAs, true, false},      {Cmd::actFileClose, true, false},
        {Cmd::actToolsStyleCheck, true, false}, {Cmd::actViewOutput, true, false},
        {Cmd::actFileOpen, true, true},         {Cmd::actFileExit, true, true},
        {Cmd::actViewEdit, true, true},         {Cmd::actEditSelectRule, false, false},
        {Cmd::actToolsBoxEditor, false, false},
    };
    // Site summary runs first and the editing view second, so the loop checks that commands turn
    // off and also that they come back on.
    for (const int view : {int(TfSKEditMain::ViewSiteSummary), int(TfSKEditMain::ViewEdit)}) {
        window.SwitchView(view);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(CommandOf(row.command).name) + " in view " + std::to_string(view));
            EXPECT_EQ(window.Command(row.command).isEnabled(),
                      view == TfSKEditMain::ViewEdit ? row.inEditView : row.elsewhere);
        }
    }
    // Every command the table marks as edit-view only is off outside it.
    window.SwitchView(TfSKEditMain::ViewNews);
    for (int i = 0; i < kCommandCount; ++i) {
        if (CommandOf(Cmd(i)).Has(command_flag::EditViewOnly)) {
            EXPECT_FALSE(window.Command(Cmd(i)).isEnabled()) << CommandOf(Cmd(i)).name;
        }
    }
}

TEST_F(MainWindowTest, ViewsPanelsAndToolBarsHaveTheirNames)
{
    TfSKEditMain &window = Make();
    window.Create();
    auto *views = window.findChild<QStackedWidget *>(QStringLiteral("pnlViews"));
    ASSERT_NE(views, nullptr);
    // The stack holds five views, and the window starts in the editing view.
    EXPECT_EQ(views->count(), 5);
    EXPECT_EQ(window.CurrentView(), TfSKEditMain::ViewEdit);
    // The default layout leaves the editor most of the window: the palette
    // waits hidden until the user asks for it.
    for (const char *name : {"qsAlignInspect", "qsAlignSelectors", "qsAlignOutput", "qsAlignPalette"}) {
        SCOPED_TRACE(name);
        auto *panel = window.findChild<QDockWidget *>(QLatin1String(name));
        ASSERT_NE(panel, nullptr);
        // Only the palette is expected to be hidden.
        EXPECT_EQ(panel->isHidden(), qstrcmp(name, "qsAlignPalette") == 0);
    }
    EXPECT_FALSE(window.findChildren<QToolBar *>().isEmpty());
}

TEST_F(MainWindowTest, NoTwoActionsShareAShortcut)
{
    // A user file that gives Save the key of New Blank Style Sheet and gives
    // two commands F9: Qt would fire neither action of a shared key.
    ASSERT_TRUE(test::WriteAll(m_settings.ShortcutFile(),
                               "actFileSave=16462\r\nactHelpAbout=120\r\nactHelpMain=120\r\n"));
    TfSKEditMain &window = Make();
    window.Create();
    QHash<QString, QString> holders;
    // Fails on any key string that two actions hold, naming both actions.
    for (QAction *action : window.findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts()) {
            SCOPED_TRACE(key.toString().toStdString());
            EXPECT_FALSE(holders.contains(key.toString())) << holders.value(key.toString()).toStdString()
                                                           << " and " << action->objectName().toStdString();
            holders.insert(key.toString(), action->objectName());
        }
    }
    // Save takes the key the user file gives it, and New Blank Style Sheet loses that key instead
    // of sharing it.
    EXPECT_EQ(window.Command(Cmd::actFileSave).shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(window.Command(Cmd::actFileNewBlank).shortcut().isEmpty());
    // actHelpMain holds F9; because no key may be shared, actHelpAbout cannot hold it as well.
    EXPECT_EQ(window.Command(Cmd::actHelpMain).shortcut(), QKeySequence(Qt::Key_F9));
    // A default shortcut that the user file does not mention is kept.
    EXPECT_EQ(window.Command(Cmd::actViewPrevDoc).shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Tab")));
}

TEST_F(MainWindowTest, RestoreRecordsReopenTabsInTheirOrderAndAreDeleted)
{
    m_settings.SetStartupAction(2);
    // The list includes a duplicate zeta, a non-numeric pane ("x") and a record with no comma.
    for (const char *name : {"0,/w/zeta.css", "1,/w/b.css", "0,/w/alpha.css", "0,/w/zeta.css", "x,/w/no.css",
                             "nocomma", "0,/w/mid.css"})
        m_session.AddRestoreValue(QLatin1String(name));
    m_session.SetRestoreActiveFile(0, QStringLiteral("/w/alpha.css"));
    m_session.SetRestoreActiveFile(1, QStringLiteral("/w/b.css"));
    TfSKEditMain &window = Make();
    window.Create();
    // Pane 0 keeps the first position of the duplicate zeta and drops the malformed records,
    // giving zeta, alpha, mid. Each pane gets its own active file.
    EXPECT_EQ(m_requests->lists, (QStringList{"0:/w/zeta.css|/w/alpha.css|/w/mid.css active=/w/alpha.css",
                                              "1:/w/b.css active=/w/b.css"}));
    // A split is requested because pane 1 has files to restore.
    EXPECT_EQ(m_requests->splits, QList<int>{1});
    EXPECT_TRUE(m_session.RestoreValueNames().isEmpty());
    // Documents were restored, so the start-up action does not run, but it is
    // consumed all the same.
    EXPECT_TRUE(m_requests->opened.isEmpty());
    EXPECT_EQ(m_settings.StartupAction(), 0);
    EXPECT_FALSE(window.SoundsMuted());
    // The first-run flag is cleared by Create.
    EXPECT_FALSE(m_settings.FirstRun());
}

TEST_F(MainWindowTest, StartupActionRunsWhenNothingWasRestored)
{
    m_settings.SetStartupAction(2);
    m_settings.SetStartingLayout(QStringLiteral("Beginner"));
    Make().Create();
    EXPECT_EQ(m_requests->opened, QStringList{QString()}); // the open dialog
    EXPECT_EQ(m_settings.StartupAction(), 0);
    // The starting layout is consumed: its stored value is removed, not just reset.
    EXPECT_FALSE(m_settings.StoredText(setting::StartingLayout).has_value());
}

TEST_F(MainWindowTest, RestoreFilesOffLeavesTheRecords)
{
    m_settings.SetRestoreFiles(false);
    m_session.AddRestoreValue(QStringLiteral("0,/w/a.css"));
    Make().Create();
    EXPECT_TRUE(m_requests->lists.isEmpty());
    EXPECT_EQ(m_session.RestoreValueNames(), QStringList{QStringLiteral("0,/w/a.css")});
}

TEST_F(MainWindowTest, CommandLineAtStartReplacesRestoring)
{
    const QString sheet = File(QStringLiteral("Mixed Case.css"));
    const QString page = File(QStringLiteral("page.htm"));
    m_session.AddRestoreValue(QStringLiteral("0,/w/a.css"));
    m_settings.SetStartupAction(1);
    // The relative name resolves against the directory passed to the constructor. "/O:" names a
    // page whose sheets open and which is previewed, and "/v" asks for the style check.
    Make({QStringLiteral("Mixed Case.css"), QStringLiteral("/O:page.htm"), QStringLiteral("/v")}).Create();
    // The check is asked for from the event loop, after the documents open.
    EXPECT_EQ(m_requests->checks, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_requests->checks > 0; }, 2000));
    // Only the named sheet is opened, although startup action 1 is set and a restore record
    // exists.
    EXPECT_EQ(m_requests->opened, QStringList{sheet});
    EXPECT_EQ(m_requests->linked, QStringList{page});
    EXPECT_EQ(m_requests->previews, QStringList{page});
    EXPECT_EQ(m_requests->checks, 1);
    EXPECT_TRUE(m_requests->lists.isEmpty());
    // Because the command line replaces restoring, the stale record is left in place.
    EXPECT_EQ(m_session.RestoreValueNames(), QStringList{QStringLiteral("0,/w/a.css")});
}

TEST_F(MainWindowTest, AddressesOnTheCommandLineMapBackToLocalFiles)
{
    const QString page = File(QStringLiteral("page.htm"));
    const QString other = File(QStringLiteral("other.htm"));
    // Maps the temporary directory to a local address, so addresses under it resolve to files in
    // it.
    ASSERT_TRUE(SaveMappings({m_dir.path()}, {QStringLiteral("http://localhost/site/")}));
    {
        SCOPED_TRACE("/o alone: the mapped document is previewed and its sheets open");
        // Each block calls Make again, which gives it empty request lists.
        Make({QStringLiteral("/ohttp://localhost/site/page.htm")}).Create();
        EXPECT_EQ(m_requests->linked, QStringList{page});
        EXPECT_EQ(m_requests->previews, QStringList{page});
    }
    {
        SCOPED_TRACE("/p wins the preview; the address compares without case");
        Make({QStringLiteral("/ohttp://localhost/site/page.htm"),
              QStringLiteral("/p:http://LOCALHOST/site/other.htm")})
            .Create();
        EXPECT_EQ(m_requests->linked, QStringList{page});
        EXPECT_EQ(m_requests->previews, QStringList{other});
    }
    {
        SCOPED_TRACE("a mapped address of a missing file previews nothing");
        Make({QStringLiteral("/v"), QStringLiteral("/phttp://localhost/site/missing.htm")}).Create();
        EXPECT_TRUE(m_requests->previews.isEmpty());
    }
    // Clears the mappings saved above so later tests start without them.
    SaveMappings({}, {});
}

TEST_F(MainWindowTest, NewSwitchDeletesTheRecordsAndAloneSlashPRestores)
{
    {
        SCOPED_TRACE("/n");
        m_session.AddRestoreValue(QStringLiteral("0,/w/a.css"));
        // The record is deleted and nothing is restored.
        Make({QStringLiteral("/n")}).Create();
        EXPECT_TRUE(m_session.RestoreValueNames().isEmpty());
        EXPECT_TRUE(m_requests->lists.isEmpty());
    }
    {
        SCOPED_TRACE("/p first");
        m_session.AddRestoreValue(QStringLiteral("0,/w/a.css"));
        Make({QStringLiteral("/P"), QStringLiteral("x.css")}).Create();
        // The uppercase switch still counts; the active part is empty because no active file was
        // recorded.
        EXPECT_EQ(m_requests->lists, QStringList{QStringLiteral("0:/w/a.css active=")});
    }
}

TEST_F(MainWindowTest, HandedOverCommandLineRunsFromTheEventLoop)
{
    const QString sheet = File(QStringLiteral("b.css"));
    TfSKEditMain &window = Make();
    window.Create();
    // The path is quoted, as it would be if it contained spaces.
    window.CommandLineFromHandOver(QStringLiteral("\"") + sheet + QStringLiteral("\""));
    // Nothing opens until the event loop runs.
    EXPECT_TRUE(m_requests->opened.isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(m_requests->opened, QStringList{sheet});
}

TEST_F(MainWindowTest, CloseReplacesTheRecordsAndPutsPanelsBack)
{
    m_session.AddRestoreValue(QStringLiteral("0,/w/stale.css"));
    TfSKEditMain &window = Make({QStringLiteral("/c")});
    window.Create();
    auto *inspector = window.findChild<QDockWidget *>(QStringLiteral("qsAlignInspect"));
    inspector->setFloating(true);
    // Closing writes the restore records afresh, which removes the one added above.
    EXPECT_TRUE(window.close());
    // No document is open, so nothing is recorded, and the stale record is gone.
    EXPECT_TRUE(m_session.RestoreValueNames().isEmpty());
    EXPECT_FALSE(inspector->isFloating());
}

TEST_F(MainWindowTest, PanelCommandsFollowThePanels)
{
    TfSKEditMain &window = Make();
    window.Create();
    auto *output = window.findChild<QDockWidget *>(QStringLiteral("qsAlignOutput"));
    QAction *toggle = &window.Command(Cmd::actViewOutput);
    // Triggering the command hides the panel and unchecks the action.
    toggle->trigger();
    EXPECT_TRUE(output->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    output->show();
    // Showing the panel directly checks the action again, so the action follows the panel's state.
    EXPECT_TRUE(toggle->isChecked());
}

TEST_F(MainWindowTest, FirstRunRegistersAndLaterStartsCheckTheDefaultEditor)
{
    QStringList calls;
    QString defaultEntry = QStringLiteral("other.desktop");
    // Every tool call is recorded as its joined arguments. Each call succeeds and outputs
    // defaultEntry, an entry that is not this program's.
    const FileAssociations associations(m_dir.filePath(QStringLiteral("applications")),
                                        QStringLiteral("/x/skelmar"),
                                        [&](const QString &, const QStringList &arguments) {
                                            calls.append(arguments.join(QLatin1Char(' ')));
                                            return ToolResult{true, 0, defaultEntry};
                                        });
    {
        SCOPED_TRACE("first run: register, no check");
        TfSKEditMain &window = Make();
        window.SetFileAssociations(&associations);
        window.Create();
        // On the first run Create only registers this program for CSS and does not ask whether it
        // is the default.
        EXPECT_EQ(calls, QStringList{QStringLiteral("default skelmar.desktop text/css")});
    }
    {
        SCOPED_TRACE("later start, not the default: the dialog asks");
        calls.clear();
        QString shown;
        // Answers the dialog once it is up (pending events run before it).
        QTimer answer;
        // Polls every 10 ms until a modal dialog is up, records its name, rejects it and stops the
        // timer.
        QObject::connect(&answer, &QTimer::timeout, [&shown, &answer] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shown = dialog->objectName();
                dialog->reject();
                answer.stop();
            }
        });
        answer.start(10);
        // The first block's Create cleared the first-run flag, so this start takes the checking
        // path.
        TfSKEditMain &window = Make();
        window.SetFileAssociations(&associations);
        window.Create();
        // The query reports the other entry, so the program is not the default and the question
        // follows.
        EXPECT_EQ(calls, QStringList{QStringLiteral("query default text/css")});
        // The question comes from the event loop, once the window is up.
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 2000));
        EXPECT_EQ(shown, QStringLiteral("fDefaultCheck"));
    }
    {
        SCOPED_TRACE("DefaultCheck off: no question");
        calls.clear();
        m_settings.SetDefaultCheck(false);
        TfSKEditMain &window = Make();
        window.SetFileAssociations(&associations);
        window.Create();
        // With the check off, Create does not call the tool at all.
        EXPECT_TRUE(calls.isEmpty());
    }
}

TEST(RestoreRecordsTest, WrittenRecordsReadBackInOrder)
{
    InMemorySessionState session;
    // A path with a comma is included to show that it comes back whole. Pane 1 is written empty.
    WriteRestoreRecords(session, 0, {{"/w/z.css", "/w/a.css", "/w/m,n.css"}, "/w/a.css"});
    WriteRestoreRecords(session, 1, {});
    const PaneRecords pane0 = ReadRestoreRecords(session, 0);
    EXPECT_EQ(pane0.files, (QStringList{"/w/z.css", "/w/a.css", "/w/m,n.css"}));
    EXPECT_EQ(pane0.activeFile, QStringLiteral("/w/a.css"));
    // An empty pane leaves no records and no active file.
    EXPECT_FALSE(ReadRestoreRecords(session, 1).Exist());
    EXPECT_TRUE(session.RestoreActiveFile(1).isEmpty());
}

// Saves a picture of the window for a look by eye when asked:
// SKELMAR_SCREENSHOT=/tmp/main.png test_shell_gui
TEST_F(MainWindowTest, Screenshot)
{
    const QString path = qEnvironmentVariable("SKELMAR_SCREENSHOT");
    // Skipped unless the variable names a file to save.
    if (path.isEmpty())
        GTEST_SKIP() << "SKELMAR_SCREENSHOT not set";
    TfSKEditMain &window = Make();
    window.Create();
    emit window.OpenDocumentRequested(File(QStringLiteral("look.css")));
    window.Command(Cmd::actToolsStyleCheck).trigger();
    window.resize(1100, 750);
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().save(path));
}

// The tools act on the document in the editor: F6 fills the results panel
// and a finding selects its text; the sweeper's rewrite is one undo step.
TEST_F(MainWindowTest, StyleCheckAndSweeperActOnTheCurrentDocument)
{
    // A window on the stack with no Requests connected, so the document request is handled by the
    // window itself and the sheet reaches an editor.
    TfSKEditMain window(m_settings, m_session, {}, m_dir.path());
    window.SetUserInterface(test::AgreeingPrompt(), std::make_unique<NoFileDialogs>());
    ASSERT_TRUE(window.Create());
    const QString sheet = m_dir.filePath(QStringLiteral("tools.css"));
    // "colr" is not a known property, so the check must report at least one error.
    ASSERT_TRUE(test::WriteAll(sheet, "p {\n  colr: red;\n}\nh1 { color: blue }\n"));
    emit window.OpenDocumentRequested(sheet);

    window.Command(Cmd::actToolsStyleCheck).trigger();
    auto *tree = window.findChild<TqsStyleCheckerResultsTree *>();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->Results(), nullptr);
    EXPECT_GT(tree->Results()->TotalErrors(), 0);

    auto *editor = window.findChild<TqsSyntaxMemoBase *>();
    ASSERT_NE(editor, nullptr);
    const QString before = editor->LfText();
    bool selectedUnknownProperty = false;
    // Walks the results tree to the finding for "colr"; making it current must select that text in
    // the editor.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const TqsStyleCheckerErrorRec *finding = tree->FindingOf(*it);
        if (!finding || finding->PropertyName != QStringLiteral("colr"))
            continue;
        tree->setCurrentItem(*it);
        selectedUnknownProperty = editor->selectedText().contains(QStringLiteral("colr"));
        break;
    }
    EXPECT_TRUE(selectedUnknownProperty);

    // The sweeper must change the text, and a single Undo must bring back the exact text from
    // before.
    window.Command(Cmd::actToolsStyleSweeper).trigger();
    const QString swept = editor->LfText();
    EXPECT_NE(swept, before);
    editor->Undo();
    EXPECT_EQ(editor->LfText(), before);
}

// Find opens the dialog on the current pane; Find Again has work (and is
// enabled) only once a search has succeeded; Find All lists the matches on
// the Output panel's Search page.
TEST_F(MainWindowTest, SearchCommandsAndTheResultsPage)
{
    // The file argument opens the sheet at start-up.
    TfSKEditMain &window = Make({File(QStringLiteral("sheet.css"))});
    window.Create();
    EXPECT_TRUE(window.Command(Cmd::actSearchFind).isEnabled());
    EXPECT_TRUE(window.Command(Cmd::actSearchReplace).isEnabled());
    // Find Again stays off until a search succeeds.
    EXPECT_FALSE(window.Command(Cmd::actSearchFindAgain).isEnabled());

    window.Command(Cmd::actSearchFind).trigger();
    auto *dialog = window.findChild<TfFindReplaceDlg *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsReplaceMode());
    // The sheet from File contains "color" exactly once, hence the count of one below.
    dialog->FindCombo()->setEditText(QStringLiteral("color"));
    ASSERT_TRUE(dialog->FindNext());
    EXPECT_TRUE(window.Command(Cmd::actSearchFindAgain).isEnabled());

    dialog->FindAll();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("OutputPages"));
    auto *results = window.findChild<TqsFindResults *>();
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(pages->currentWidget(), results);
    EXPECT_EQ(results->Count(), 1);

    // Leaving the editing view turns Find Again off even after a successful search.
    window.SwitchView(TfSKEditMain::ViewNews);
    EXPECT_FALSE(window.Command(Cmd::actSearchFindAgain).isEnabled());
}

namespace skelmar::test {
namespace {

// The keys of the menus work from inside the editor, the way a user presses
// them: Ctrl+F in the editor opens the find dialog.
TEST_F(MainWindowTest, CommandKeysWorkFromTheEditor)
{
    TfSKEditMain &window = Make({File(QStringLiteral("sheet.css"))});
    window.Create();
    // The window must be shown and exposed before key clicks can reach a focused editor.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *editor = window.findChild<TqsSyntaxMemoBase *>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    window.activateWindow();
    // The key goes to the editor, not to the window, to check that menu shortcuts still fire while
    // the editor has focus.
    QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
    auto *dialog = window.findChild<TfFindReplaceDlg *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
} // namespace skelmar::test

// Files dropped on the window: the sheet opens, and the dropped HTML
// documents link it when the user says yes (their old links removed when
// asked). An HTML document named with /o opens the sheets it links.
TEST_F(MainWindowTest, DroppedFilesAndLinkedSheetsMeetTheDocuments)
{
    TfSKEditMain window(m_settings, m_session, {}, m_dir.path());
    window.SetUserInterface(test::AgreeingPrompt(), std::make_unique<NoFileDialogs>());
    ASSERT_TRUE(window.Create());
    const QString sheet = File(QStringLiteral("drop.css"));
    const QString page = m_dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(test::WriteAll(
        page, "<html><head><link rel=\"stylesheet\" href=\"old.css\"></head><body></body></html>"));
    QMimeData data;
    // The image path is dropped along with the sheet and the page; only the sheet opens and only
    // the HTML page is offered for linking.
    data.setUrls({QUrl::fromLocalFile(sheet), QUrl::fromLocalFile(page),
                  QUrl::fromLocalFile(m_dir.filePath("x.png"))});
    // The drop handling shows a modal dialog, and this zero-delay timer runs inside that dialog's
    // event loop. It ticks the box that removes old links and answers Yes.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TfDroppedHtmlDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkRemoveLinks"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("btnYes"))->click();
    });
    QDropEvent drop(QPointF(window.width() / 2, window.height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    // Straight to the window: the application delivers drops only while a
    // real drag is in progress.
    ASSERT_TRUE(window.acceptDrops());
    static_cast<QObject &>(window).event(&drop);
    auto *editor = window.findChild<TqsSyntaxMemoBase *>();
    ASSERT_NE(editor, nullptr);
    // The dropped sheet is open, with the text File wrote.
    EXPECT_EQ(editor->LfText(), QStringLiteral("a { color: red }"));
    const QString linked = QString::fromUtf8(test::ReadAll(page));
    EXPECT_TRUE(linked.contains(QStringLiteral("drop.css"))) << linked.toStdString();
    // The page now links the dropped sheet, and its old link has been removed.
    EXPECT_FALSE(linked.contains(QStringLiteral("old.css"))) << linked.toStdString();

    const QString other = m_dir.filePath(QStringLiteral("other.css"));
    ASSERT_TRUE(test::WriteAll(other, "b { color: blue }"));
    const QString second = m_dir.filePath(QStringLiteral("second.html"));
    ASSERT_TRUE(
        test::WriteAll(second, "<html><head><link rel=\"stylesheet\" href=\"other.css\"></head></html>"));
    // Opens the sheets that the second page links; other.css must become the active document of
    // the current pane.
    emit window.OpenLinkedStyleSheetsRequested(second);
    EXPECT_EQ(window.findChild<TqsEditorPanes *>()->CurrentPane()->FileNameOf(
                  window.findChild<TqsEditorPanes *>()->CurrentPane()->ActiveIndex()),
              other);
}
