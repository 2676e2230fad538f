#include "app/gui/f_SKEditMain.h"
#include "web/ProcessLauncher.h"

#include "app/gui/RuleSelectionFlow.h"
#include "base/UserPrompt.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerResults.h"
#include "colors/gui/f_ColorPicker.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/StyleDefCatalogue.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "fonts/gui/f_FontPicker.h"

#include "app/gui/CommandIcons.h"
#include "app/gui/FileAssociations.h"
#include "app/gui/MainWindowTexts.h"
#include "app/gui/NewsView.h"
#include "app/gui/ViewTexts.h"
#include "app/gui/f_DefaultCheck.h"
#include "inspector/gui/qsStyleInspector.h"
#include "layouts/LayoutNames.h"
#include "layouts/LayoutStore.h"
#include "preferences/EventSounds.h"
#include "preview/u_Mappings.h"
#include "settings/Settings.h"
#include "sites/gui/SiteHost.h"
#include "sites/u_HTMLProcs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace skelmar {

TfSKEditMain::TfSKEditMain(Settings &settings, SessionState &session, const QStringList &arguments,
                           const QString &workingFolder, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_session(session), m_arguments(arguments),
      m_workingFolder(workingFolder)
{
    setObjectName(QStringLiteral("fSKEditMain"));
    setWindowTitle(texts::sProductCaption.toString());
    UseBundledIconTheme();
    setWindowIcon(ProgramIcon());
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateViews();
    CreateDockPanels();
    ConnectCommands();
    statusBar()->setObjectName(QStringLiteral("sbMain"));
    resize(1000, 700);
}

TfSKEditMain::~TfSKEditMain()
{
    // The shared pickers use the prompt, a member: they go first.
    TfColorPicker::DestroySharedColorPicker();
    TfFontPicker::DestroySharedFontPicker();
    // The open site and its views use the prompt and the site host, which
    // are members: they go first (a modified site is saved here).
    ReleaseSites();
    // The panes use the prompt and dialogs, which are members and die before
    // the widget tree: free the panes first.
    delete m_documents;
    m_documents = nullptr;
    // The inspector outlives the definitions (members): it must not use
    // them while the window's widgets close.
    if (m_inspector) {
        m_inspector->ClearRule();
        m_inspector->SetStyleDefinition(nullptr);
    }
    // The results tree outlives the catalogue (a member); it must not ask it.
    if (m_checkerPanel)
        m_checkerPanel->Tree()->SetCatalogue(nullptr);
    ReleasePreview();
    if (!m_created)
        return;
    PlayExitSound();
    m_session.SaveWindowPosition(this);
    // TODO: release the find dialog, Style Insight and the editor
    // panes (single pane first); the preview browsers, site views and
    // inspector editors are released here as their parts arrive.
}

bool TfSKEditMain::Create()
{
    // 1. The Start sound. The stored EnableSounds is never changed by
    // start-up: restored documents open under a run-time mute instead.
    StartSounds();
    CreateEditorPanes();
    // 2. Window state and dock sites (CreateDockPanels follows DockingStyle).
    Command(Cmd::actFileCloseAllActiveTab).setText(texts::sCloseAllActiveTab.toString());
    // 3. Without a style definition the program cannot run.
    if (!LoadStyleDefinitions())
        return false;
    CreateStyleChecker();
    CreateSearch();
    CreatePreview();
    CreateSites();
    if (m_ruleFlow)
        m_ruleFlow->SetStyleDefinition(m_activeDefinition->Active());
    CreateInsightAndHelp();
    ConnectWebCommands();
    ConnectOptions();
    // 4. The preview-file fallback (UseDefault) runs in StartPreview.
    // 5. First run.
    m_firstRun = m_settings.FirstRun();
    if (m_firstRun) {
        m_settings.SetFirstRun(false);
        // First-run setup. Association failures are not reported.
        if (m_associations)
            m_associations->Register();
        // Browser-engine detection: StartPreview. The browsers and HTML
        // editors of this machine:
        DetectWebPrograms();
    }
    // 6. Re-detecting a missing browser engine: StartPreview.
    // 7. Window position.
    m_session.RestoreWindowPosition(this);
    // 8. Rulers: StartPreview. 9. The layout is chosen once the window shows (15),
    //    so that its sites have their sizes.
    // 11. The one-shot start-up action.
    m_startupAction = m_settings.StartupAction();
    if (m_startupAction != 0)
        m_settings.SetStartupAction(0);
    // 12. Qt paints double-buffered always: DoubleBuffer needs nothing here.
    // 13.-14. Check marks from the settings.
    Command(Cmd::actEditWordWrap).setChecked(m_settings.WordWrap());
    Command(Cmd::actOptionsShowHidden).setChecked(m_settings.ShowHidden());
    const bool locked = m_settings.LockToolbars();
    Command(Cmd::actOptionsLockToolbars).setChecked(locked);
    SetLockToolbars(locked);
    LoadShortcuts();
    // 15. Show the window, in the layout chosen for this start.
    show();
    ChooseStartLayout();
    // 16.-17. Style Insight and the active definition: CreateInsightAndHelp.
    // 18. Commands by view; TODO: accept dropped files.
    UpdateViewCommands();
    // 19.-20. App Paths and the installed-version value have no counterpart
    //    here: the desktop entry tells other programs where we are.
    // 21. EnableRuleCollapsing reaches every editor with its settings.
    ConnectSounds();
    m_created = true;
    StartPreview();
    // 22. Documents.
    const bool restoreInstead =
        m_arguments.isEmpty() || m_arguments.first().compare(QLatin1String("/p"), Qt::CaseInsensitive) == 0;
    if (!restoreInstead) {
        ProcessCommandLine(QString());
        m_startupAction = 0;
    } else if (m_settings.RestoreFiles()) {
        RestoreDocuments();
    }
    // 23. The default-editor check, asked once the window is up: from the
    //    event loop, so the window paints first and nothing re-enters here.
    //    24. The start-up action follows the answer.
    if (!m_firstRun && m_associations && m_settings.DefaultCheck() && !m_associations->IsDefaultEditor()) {
        QTimer::singleShot(0, this, [this] {
            TfDefaultCheck(m_settings, *m_associations, this).exec();
            RunStartupAction(m_startupAction);
        });
    } else {
        RunStartupAction(m_startupAction);
    }
    // 25. F1 context help: CreateInsightAndHelp. TODO: the exception handler.
    // 26. The Beginner layout hides much: say so, once the window shows.
    if (!m_firstRun && SameLayoutName(m_layoutName, kBeginnerLayout)) {
        QTimer::singleShot(0, this, [this] {
            m_prompt->ShowMessage(MessageKind::Information, viewtext::sBeginnerHint.toString());
        });
    }
    return true;
}

void TfSKEditMain::RestoreDocuments()
{
    m_soundsMuted = true;
    const PaneRecords first = ReadRestoreRecords(m_session, 0);
    if (first.Exist()) {
        emit OpenDocumentListRequested(0, first.files, first.activeFile);
        m_startupAction = 0;
    }
    const PaneRecords second = ReadRestoreRecords(m_session, 1);
    if (second.Exist()) {
        // Side by side comes back side by side; records without a split
        // mode stand stacked.
        const int mode = m_session.RestoreSplitMode();
        emit SplitEditorRequested(mode == TqsEditorPanes::smSideBySide ? mode
                                                                       : int(TqsEditorPanes::smStacked));
        emit OpenDocumentListRequested(1, second.files, second.activeFile);
        m_startupAction = 0;
    }
    m_session.DeleteRestoreRecords();
    m_soundsMuted = false;
}

void TfSKEditMain::RunStartupAction(int action)
{
    if (action == 1)
        Command(Cmd::actFileNew).trigger();
    else if (action == 2)
        emit OpenDocumentRequested(QString());
}

void TfSKEditMain::LoadShortcuts()
{
    ShortcutSet set = ShortcutSet::Defaults();
    QString error;
    // An unreadable file leaves the built-in shortcuts.
    if (!LoadShortcutFile(m_settings.ShortcutFile(), set, &error))
        statusBar()->showMessage(error);
    ApplyShortcuts(set);
}

void TfSKEditMain::ProcessCommandLine(const QString &text)
{
    QString line = text.trimmed();
    if (line.isEmpty())
        line = JoinCommandLineArguments(m_arguments);
    const CommandLineActions actions = ParseCommandLine(line, DiskEnvironment(m_workingFolder));
    if (actions.deleteRestoreRecords)
        m_session.DeleteRestoreRecords();
    for (const CommandLineOpen &open : actions.opens) {
        if (open.kind == CommandLineOpen::Kind::Document)
            emit OpenDocumentRequested(open.target);
        else
            emit OpenWebAddressRequested(open.target);
    }
    // An address that a local web server publishes names a local file: the
    // server mappings turn it back into that file.
    const auto local = [](const QString &name) { return IsAddress(name) ? MapToPath(name) : name; };
    const QString previewFile = local(actions.previewFile);
    if (actions.previewGiven && !actions.previewFile.isEmpty() &&
        actions.previewFile.compare(m_previewFile, Qt::CaseInsensitive) != 0 &&
        QDir::isAbsolutePath(previewFile) && QFileInfo(previewFile).isFile()) {
        m_previewFile = previewFile;
        emit PreviewFileRequested(m_previewFile);
    }
    if (actions.htmlGiven && !actions.htmlDocument.isEmpty()) {
        const QString htmlDocument = local(actions.htmlDocument);
        if (!actions.previewGiven) {
            m_previewFile = htmlDocument;
            emit PreviewFileRequested(m_previewFile);
        }
        if (QDir::isAbsolutePath(htmlDocument))
            emit OpenLinkedStyleSheetsRequested(htmlDocument);
    }
    // The check runs from the event loop, once the documents just opened are
    // shown.
    if (actions.styleCheck)
        QTimer::singleShot(0, this, [this] { emit StyleCheckRequested(); });
}

void TfSKEditMain::ActivateFromHandOver()
{
    if (!m_created)
        return;
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfSKEditMain::CommandLineFromHandOver(const QString &text)
{
    SwitchView(ViewEdit);
    // Handled from the event loop, after what is pending, so a command line
    // that arrives during a modal dialog waits for that dialog's loop.
    QTimer::singleShot(0, this, [this, text] { ProcessCommandLine(text); });
}

void TfSKEditMain::SwitchView(int view)
{
    if (view < ViewEdit || view > ViewNews)
        return;
    statusBar()->clearMessage();
    if (view == m_currentView && !m_closing) {
        UpdateViewCommands();
        return;
    }
    m_previousView = m_currentView;
    m_currentView = view;
    if (m_previousView == ViewEdit)
        HideFloatersLeavingEditView();
    else if (view == ViewEdit)
        ShowFloatersReturningToEditView();
    m_views->setCurrentIndex(view);
    if (view == ViewNews)
        ShowNewsView();
    ShowSiteView(view);
    UpdateViewCommands();
}

void TfSKEditMain::SetLockToolbars(bool locked)
{
    for (QToolBar *bar : std::as_const(m_toolBars))
        bar->setMovable(!locked);
}

void TfSKEditMain::SetFullScreen(bool on)
{
    if (on == isFullScreen())
        return;
    if (on) {
        m_geometryBeforeFullScreen = saveGeometry();
        m_statusBarBeforeFullScreen = statusBar()->isVisible();
        statusBar()->hide();
        showFullScreen();
    } else {
        showNormal();
        restoreGeometry(m_geometryBeforeFullScreen);
        statusBar()->setVisible(m_statusBarBeforeFullScreen);
    }
    Command(Cmd::actViewFullScreen).setChecked(on);
}

bool TfSKEditMain::CloseQuery()
{
    m_closing = true;
    SwitchView(ViewEdit);
    // The records are replaced before documents close, so a crash or a
    // refused close still leaves the documents of this moment.
    m_session.DeleteRestoreRecords();
    if (m_settings.RestoreFiles()) {
        WriteRestoreRecords(m_session, 0, DocumentsOfPane(0));
        if (IsSplit()) {
            WriteRestoreRecords(m_session, 1, DocumentsOfPane(1));
            m_session.SetRestoreSplitMode(m_documents->Panes()->SplitModeValue());
        }
    }
    if (!CloseAllDocuments()) {
        m_closing = false;
        return false;
    }
    return true;
}

void TfSKEditMain::closeEvent(QCloseEvent *event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    if (m_layoutStore)
        SaveLayout(kCurrentLayout.toString());
    // Floating panels go back to their dock sites.
    for (QDockWidget *panel : std::as_const(m_panels))
        panel->setFloating(false);
    event->accept();
}

} // namespace skelmar
