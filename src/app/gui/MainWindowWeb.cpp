// The web in the main window: Open from Web with its download window, the
// W3C validator, external browsers and programs with their menus and
// dialogs, and the HTML editor hand-over.
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"

#include "options/OptionsPageTable.h"

#include "base/UserPrompt.h"
#include "editor/gui/Document.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "model/TextFile.h"
#include "preview/gui/PreviewController.h"
#include "preview/gui/qsPreviewPanel.h"
#include "preview/gui/qsWebBrowser.h"
#include "settings/Settings.h"
#include "web/DesktopEntries.h"
#include "web/ExternalRun.h"
#include "web/OpenFromWeb.h"
#include "web/ProcessLauncher.h"
#include "web/W3CValidator.h"
#include "web/WebTexts.h"
#include "web/gui/f_DownloadProgressDlg.h"
#include "web/gui/f_ExternalBrowsersDlg.h"
#include "web/gui/f_OpenFromWebDlg.h"
#include "web/gui/f_W3CAnswerWnd.h"
#include "web/u_HTTP.h"
#include "web/u_HtmlEditor.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>

namespace skelmar {

namespace {

// Programs start with an argument list; documents and addresses go to the
// window's opener of links, so one place decides what "the desktop's
// program" is (and tests see every hand-over).
class WindowLauncher : public IProcessLauncher
{
public:
    // The opener is not owned and may be null.
    explicit WindowLauncher(IDocumentOpener *opener) : m_opener(opener) {}
    bool Start(const QString &program, const QStringList &arguments, const QString &workingFolder) override
    {
        // The started program is detached and not tied to the window's lifetime. The result only
        // says whether it could be started.
        return QProcess::startDetached(program, arguments, workingFolder);
    }
    bool OpenWithSystem(const QString &pathOrAddress) override
    {
        // Without an opener this reports failure. With one, it returns true once the path or
        // address is handed over, whatever the opener does with it.
        if (!m_opener)
            return false;
        m_opener->OpenWithSystem(pathOrAddress);
        return true;
    }

private:
    IDocumentOpener *m_opener; // the window's; outlives this
};

// The window as Open from Web sees it.
struct WindowWebHost : IOpenFromWebHost
{
    // Each override calls one of these members. All four must be set before the flow uses the
    // host, because calling an empty std::function throws std::bad_function_call.
    std::function<bool(const QString &)> open;
    std::function<void()> check;
    std::function<void(const QString &)> status;
    std::function<void(const QString &)> progress;
    bool OpenUntitled(const QString &text) override { return open(text); }
    void StyleCheckOpened() override { check(); }
    void ShowStatus(const QString &text) override { status(text); }
    void ShowProgress(const QString &text) override { progress(text); }
};

QIcon ProgramIcon(const QString &path)
{
    // An existing file gets its own icon. An empty path (the system default) or a missing program
    // gets the theme's web-browser icon.
    const QFileInfo info(path);
    return info.isFile() ? QFileIconProvider().icon(info) : QIcon::fromTheme(QStringLiteral("web-browser"));
}

// A menu's text may not turn "&" into a shortcut of its own.
QString MenuText(const QString &text)
{
    // For example, "A & B" becomes "A && B", which the menu shows with one literal ampersand and
    // no shortcut.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// Takes effect only if called before ConnectWebCommands, which creates the default launcher only
// when none is set.
void TfSKEditMain::SetLauncher(std::unique_ptr<IProcessLauncher> launcher)
{
    m_launcher = std::move(launcher);
}

void TfSKEditMain::ConnectWebCommands()
{
    if (!m_launcher)
        m_launcher = std::make_unique<WindowLauncher>(m_opener.get());
    // Only a desktop opener gets the hook that routes HTML files to the HTML editor.
    if (auto *desktop = dynamic_cast<TqsDesktopOpener *>(m_opener.get()))
        desktop->HtmlEditor = [this](const QString &path) { EditInHtmlEditor(path); };

    ConnectCommand(Cmd::actFileOpenFromWeb, [this] { OpenFromWeb(); });
    // A mapped preview document is asked of the local web server.
    if (m_preview) {
        // Each fetch builds a fresh HTTP client from the current settings. On failure it returns
        // false and leaves text untouched.
        m_preview->Host.FetchText = [this](const QString &address, DecodedText *text) {
            TqsHTTP http(HttpOptionsFromSettings(m_settings));
            const TqsHttpResult answer = http.Get(address);
            if (!answer.ok)
                return false;
            *text = DecodeText(answer.body);
            return true;
        };
    }
    // Addresses from the command line, a hand-over or a link: after the
    // event that brought them, so a hand-over is answered first.
    connect(
        this, &TfSKEditMain::OpenWebAddressRequested, this,
        [this](const QString &address) { OpenFromWeb(address); }, Qt::QueuedConnection);
    ConnectCommand(Cmd::actToolsW3CValidate, [this] {
        // With no document manager or no editor, empty text is passed, and ValidateWithW3C's
        // HasSomethingToValidate check decides what happens.
        TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr;
        ValidateWithW3C(editor ? editor->Text() : QString());
    });
    ConnectCommand(Cmd::actPreviewExternal, [this] { ShowExternalPreviewMenu(); });
    ConnectCommand(Cmd::actOptionsConfigureBrowsers, [this] {
        // Both dialogs live on the stack and are destroyed when exec returns.
        TfExternalBrowsersDlg dialog(*m_prompt, this);
        dialog.exec();
    });
    ConnectCommand(Cmd::actOptionsConfigureApps, [this] {
        TfExternalAppsDlg dialog(*m_prompt, this);
        dialog.exec();
    });

    // Preview > Browsers beside External Preview, Tools > Programs beside
    // the validator; both filled afresh each time they open.
    const auto addSubmenu = [this](Cmd neighbour, QStringView title, const char *name,
                                   void (TfSKEditMain::*fill)(QMenu *)) {
        // Walks the widgets that hold the neighbouring action. The first QMenu other than the
        // editor's popup gets the submenu appended at its end. The return stops there, so at most
        // one submenu is added. The member-function pointer is called on every aboutToShow.
        for (QObject *owner : Command(neighbour).associatedObjects()) {
            auto *parentMenu = qobject_cast<QMenu *>(owner);
            if (!parentMenu || parentMenu->objectName() == QLatin1String("mnuEditorPopup"))
                continue;
            auto *submenu = new QMenu(title.toString(), parentMenu);
            submenu->setObjectName(QLatin1String(name));
            parentMenu->addMenu(submenu);
            connect(submenu, &QMenu::aboutToShow, this, [this, submenu, fill] { (this->*fill)(submenu); });
            return;
        }
    };
    addSubmenu(Cmd::actPreviewExternal, webtext::sBrowsersMenu, "mnuPreviewBrowsers",
               &TfSKEditMain::FillBrowsersMenu);
    addSubmenu(Cmd::actToolsW3CValidate, webtext::sProgramsMenu, "mnuToolsPrograms",
               &TfSKEditMain::FillProgramsMenu);
}

void TfSKEditMain::DetectWebPrograms()
{
    const QStringList data = SystemDataFolders();
    const QStringList path = SystemPathFolders();
    // Browsers are detected only while none are configured. Names are deduplicated
    // case-insensitively and the first path found wins: "Browser" and "browser" keep one entry.
    // Apps are detected only when none can be read. HTML editors are detected when the configured
    // default cannot be resolved on the path.
    if (GetExternalBrowserCount() == 0) {
        QStringList names, paths;
        for (const TqsFoundProgram &found : FindBrowsers(data, path)) {
            if (!names.contains(found.name, Qt::CaseInsensitive)) {
                names.append(found.name);
                paths.append(found.path);
            }
        }
        SaveExternalBrowsers(names, paths);
    }
    TqsAppRecArray apps;
    if (!GetExternalApps(apps))
        SaveExternalApps(DetectedApps(data, path));
    if (ResolveHtmlEditor(m_settings.DefaultHtmlEditor(), path).isEmpty())
        DetectHtmlEditors(m_settings, data, path);
}

// Returns false when a download is already running, when there is no document manager, or when the
// dialog is cancelled. A blank or whitespace-only address opens the dialog.
bool TfSKEditMain::OpenFromWeb(const QString &address)
{
    // One download at a time: the download window keeps the rest of the
    // window from starting another.
    if (m_download || !m_documents)
        return false;
    TqsHTTP http(HttpOptionsFromSettings(m_settings));
    // Stays null until the progress window exists, so progress texts sent before then are dropped
    // by host.progress.
    TfDownloadProgressDlg *progress = nullptr;
    // QPointers, because events are processed during the check. A document closed meanwhile
    // becomes null and is skipped.
    QList<QPointer<Document>> opened;
    WindowWebHost host;
    // Each downloaded text goes into a new blank tab with the caret at the start. Returns false
    // when no tab could be made.
    host.open = [this, &opened](const QString &text) {
        if (!m_documents->NewBlankDocument())
            return false;
        m_documents->CurrentEditor()->SetText(text);
        m_documents->CurrentEditor()->SetCaretOffset(0);
        TqsStyleMemoTab *pane = m_documents->CurrentPane();
        opened.append(pane->DocumentAt(pane->ActiveIndex()));
        RefreshAfterDocumentChange();
        return true;
    };
    host.check = [this, &opened] {
        // A single download goes through the current-document check, which relies on the new tab
        // still being active. Several downloads share one result set with file nodes.
        if (opened.size() == 1) {
            StyleCheckCurrentDocument();
            return;
        }
        PrepareStyleCheck(true);
        TqsEditorPanes *panes = m_documents->Panes();
        for (const QPointer<Document> &document : std::as_const(opened)) {
            TqsStyleMemoTab *pane = document ? panes->PaneOf(document) : nullptr;
            if (pane)
                StyleCheckDocument(pane, pane->IndexOfDocument(document));
            // Keeps the window responsive between documents; this is why the pointers above are
            // guarded.
            QApplication::processEvents();
        }
        ShowCheckResults();
    };
    host.status = [this](const QString &text) { statusBar()->showMessage(text); };
    // Captures the local pointer by reference, so the window assigned later is the one that gets
    // the texts.
    host.progress = [&progress](const QString &text) {
        if (progress)
            progress->SetText(text);
    };
    TqsOpenFromWeb flow(http, *m_prompt, host, RuleFlowOptionsFromSettings(m_settings).Types,
                        m_settings.ShowHtmlWarning());

    TqsOpenFromWebRequest request;
    if (address.trimmed().isEmpty()) {
        TfOpenFromWebDlg dialog(m_settings, this);
        connect(&dialog, &TfOpenFromWebDlg::ConnectionSettingsRequested, this,
                [this] { ShowOptions(optionspage::Connection); });
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request = dialog.Request();
        // The connection settings may have changed meanwhile.
        http.ApplySettings(m_settings);
    } else {
        // A given address is turned into a request by the flow itself, without the dialog.
        request = flow.RequestFor(address);
    }
    QApplication::processEvents();

    // The window's abort button cancels the flow's download. Application modality keeps the rest
    // of the program from starting another action.
    TfDownloadProgressDlg window(
        webtext::sDownloadCaption.toString(), webtext::sDownloading.toString(),
        [&flow] { flow.AbortDownload(); }, this);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    progress = &window;
    // Set only for the duration of Run, so AbortDownload and the busy checks see the live client.
    // It is cleared before the window is hidden and before returning.
    m_download = &http;
    const bool ok = flow.Run(request);
    m_download = nullptr;
    progress = nullptr;
    window.hide();
    statusBar()->clearMessage();
    return ok;
}

void TfSKEditMain::AbortDownload()
{
    if (m_download)
        m_download->Abort();
}

void TfSKEditMain::ValidateWithW3C(const QString &text)
{
    if (!HasSomethingToValidate(text)) {
        m_prompt->ShowMessage(MessageKind::Information, webtext::sNothingToValidate.toString());
        return;
    }
    // While a download runs, validation returns without any message.
    if (m_download)
        return;
    TqsHTTP http(HttpOptionsFromSettings(m_settings));
    TfDownloadProgressDlg window(
        webtext::sValidatorCaption.toString(), webtext::sContactingValidator.toString(),
        [&http] { http.Abort(); }, this);
    window.setObjectName(QStringLiteral("TfW3CPostDlg"));
    window.setWindowModality(Qt::ApplicationModal);
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.show();
    // Lets the progress window be drawn before the submission starts.
    QApplication::processEvents();
    m_download = &http;
    const TqsW3CAnswer answer =
        SubmitToW3C(http, m_settings.W3CValidatorURL(), text, m_settings.W3CValidatorWarnLevel());
    m_download = nullptr;
    window.hide();
    QApplication::processEvents();
    // A cancelled submission shows nothing; other failures show the client's message.
    if (answer.ok)
        ShowValidatorAnswer(answer.answerFile);
    else if (!answer.cancelled)
        m_prompt->ShowMessage(MessageKind::Error, answer.message);
}

void TfSKEditMain::ShowValidatorAnswer(const QString &answerFile)
{
    // The program's own browser shows it; without the engine, the desktop's.
    if (!IsBrowserEngineInstalled(TqsBrowserType::qwbMicrosoft)) {
        m_launcher->OpenWithSystem(answerFile);
        return;
    }
    // qobject_cast yields null when m_w3cAnswer is null or not an answer window; a new window is
    // then made and kept for later answers.
    auto *window = qobject_cast<TfW3CAnswerWnd *>(m_w3cAnswer);
    if (!window) {
        window = new TfW3CAnswerWnd(this);
        m_w3cAnswer = window;
    }
    window->ShowAnswer(answerFile);
}

QString TfSKEditMain::CurrentSheetFile() const
{
    TqsStyleMemoTab *pane = m_documents ? m_documents->CurrentPane() : nullptr;
    const QString name = pane ? pane->FileNameOf(pane->ActiveIndex()) : QString();
    // Only an absolute file name counts. An untitled tab, or no document manager or pane, gives an
    // empty string.
    return QFileInfo(name).isAbsolute() ? name : QString();
}

void TfSKEditMain::OpenPreviewInBrowser(const QString &name, const QString &path)
{
    // Without a preview controller, the browser is given an empty preview document.
    const QString document = m_preview ? m_preview->BuildPreviewDocument() : QString();
    RunExternalBrowser(name, path, document, *m_prompt, *m_launcher);
}

void TfSKEditMain::RunExternalProgram(const QString &name)
{
    TqsAppRec app;
    if (!GetExternalApp(name, app))
        return;
    // The preview document is prepared only for a program that takes it.
    const bool wantsPreview = app.CmdLine.contains(QLatin1String("%2"));
    // A command line without "%2" skips building the preview entirely.
    const QString preview = wantsPreview && m_preview ? m_preview->BuildPreviewDocument() : QString();
    RunExternalApp(app, CurrentSheetFile(), preview, *m_prompt, *m_launcher);
}

void TfSKEditMain::FillBrowsersMenu(QMenu *menu)
{
    // The system default always comes first. The separator appears only when configured browsers
    // could be read. Names and paths are parallel lists, taken index by index.
    menu->clear();
    QAction *system =
        menu->addAction(QIcon::fromTheme(QStringLiteral("web-browser")), webtext::sSystemDefault.toString());
    system->setObjectName(QStringLiteral("actBrowserSystemDefault"));
    connect(system, &QAction::triggered, this,
            [this] { OpenPreviewInBrowser(webtext::sSystemDefault.toString(), QString()); });
    QStringList names, paths;
    if (GetExternalBrowsers(names, paths))
        menu->addSeparator();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction *item = menu->addAction(ProgramIcon(paths.at(i)), MenuText(names.at(i)));
        connect(item, &QAction::triggered, this,
                [this, name = names.at(i), path = paths.at(i)] { OpenPreviewInBrowser(name, path); });
    }
}

void TfSKEditMain::FillProgramsMenu(QMenu *menu)
{
    menu->clear();
    TqsAppRecArray apps;
    GetExternalApps(apps);
    for (const TqsAppRec &app : std::as_const(apps)) {
        QAction *item = menu->addAction(ProgramIcon(app.Path), MenuText(app.Name));
        connect(item, &QAction::triggered, this, [this, name = app.Name] { RunExternalProgram(name); });
    }
    // With no programs configured, the configure command itself is offered so the menu is never
    // empty.
    if (apps.isEmpty())
        menu->addAction(&Command(Cmd::actOptionsConfigureApps));
}

void TfSKEditMain::ShowExternalPreviewMenu()
{
    // Made afresh each time, numbered, on the screen that holds the window.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuExternalPreview"));
    // The menu deletes itself after closing, so a fresh one each time does not pile up. The system
    // default is appended last. Captions are numbered for mnemonics, the third entry reading
    // "&3-Name". The menu is centred in the screen's available area, or in the window's own
    // geometry when there is no screen.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    names.append(webtext::sSystemDefault.toString());
    paths.append(QString());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString caption = QStringLiteral("&%1-%2").arg(i + 1).arg(MenuText(names.at(i)));
        QAction *item = menu->addAction(ProgramIcon(paths.at(i)), caption);
        connect(item, &QAction::triggered, this,
                [this, name = names.at(i), path = paths.at(i)] { OpenPreviewInBrowser(name, path); });
    }
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : geometry();
    const QSize size = menu->sizeHint();
    menu->popup(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool TfSKEditMain::EditInHtmlEditor(const QString &file)
{
    TqsHtmlEditorPorts ports;
    ports.prompt = m_prompt.get();
    ports.launcher = m_launcher.get();
    // Sheets the HTML editor flow wants opened here are passed on through OpenDocumentRequested
    // rather than opened directly. The port therefore always reports success.
    ports.openInSkelmar = [this](const QString &sheet) {
        emit OpenDocumentRequested(sheet);
        return true;
    };
    ports.pathFolders = SystemPathFolders();
    return skelmar::EditInHtmlEditor(file, m_settings.DefaultHtmlEditor(),
                                     RuleFlowOptionsFromSettings(m_settings).Types, ports);
}

} // namespace skelmar
