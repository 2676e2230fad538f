// The web from the main window, against a loopback server: Open from Web for
// a sheet and a page, its failures, where the login goes, the validator's
// post and answer, and external browsers started with one argument.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"
#include "web/LoopbackServer.h"
#include "web/RecordingLauncher.h"
#include "web/WebTexts.h"
#include "web/gui/f_DownloadProgressDlg.h"
#include "web/gui/f_W3CAnswerWnd.h"
#include "web/u_ExternalBrowsers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

class MainWindowWebTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary directory must exist before any path inside it is handed to the settings.
        ASSERT_TRUE(m_dir.isValid());
        // Saving empty name and path lists clears any external browsers an earlier test saved.
        RegDeleteKeyForTest();
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_settings.SetSweepers(m_dir.filePath(QStringLiteral("sweepers")));
        m_settings.SetFirstRun(false);
        // A 500 ms HTTP timeout lets the silent-server case fail quickly.
        m_settings.SetHTTPTimeout(500);
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        auto prompt = std::make_unique<FakePrompt>(PromptAnswer::Yes);
        // Raw pointers are kept before ownership moves into the window. They stay valid only while
        // `m_window` lives.
        m_prompt = prompt.get();
        m_window->SetUserInterface(std::move(prompt), std::make_unique<NoFileDialogs>(),
                                   std::make_unique<NoOpener>());
        auto launcher = std::make_unique<RecordingLauncher>();
        m_launcher = launcher.get();
        m_window->SetLauncher(std::move(launcher));
        ASSERT_TRUE(m_window->Create());
    }
    static void RegDeleteKeyForTest() { SaveExternalBrowsers({}, {}); }

    DocumentCommands *Commands() const { return m_window->findChild<DocumentCommands *>(); }
    // Collects the text of every document in the current pane, in pane order.
    QStringList OpenTexts() const
    {
        QStringList texts;
        TqsStyleMemoTab *pane = Commands()->CurrentPane();
        for (int i = 0; i < pane->DocumentCount(); ++i)
            texts << pane->DocumentText(i);
        return texts;
    }
    bool AnyOpenTextHas(const QString &part) const
    {
        for (const QString &text : OpenTexts()) {
            if (text.contains(part))
                return true;
        }
        return false;
    }

    // Members are destroyed in reverse order: the window (declared last) goes first and the server
    // (declared first) goes last. So no window-owned object outlives the server or is reached
    // after the window is gone.
    LoopbackServer m_server;
    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    FakePrompt *m_prompt = nullptr;          // owned by the window
    RecordingLauncher *m_launcher = nullptr; // owned by the window
    std::unique_ptr<TfSKEditMain> m_window;
};

TEST_F(MainWindowWebTest, OpensASheetAndThePageSheetsFromTheWeb)
{
    // The handler is registered before the request; exactly one request is expected.
    m_server.On("/s.css", CannedResponse(200, "OK", "h1 { color: navy }"));
    ASSERT_TRUE(m_window->OpenFromWeb(m_server.Url("/s.css")));
    EXPECT_EQ(m_server.requests.size(), 1);
    EXPECT_TRUE(AnyOpenTextHas(QStringLiteral("/*   %1   */").arg(m_server.Url("/s.css"))));
    EXPECT_TRUE(AnyOpenTextHas(QStringLiteral("h1 { color: navy }")));

    // The page's relative href "css/a.css" resolves against "/site/index.html" to
    // "/site/css/a.css", which the next handler serves, so the page's sheet is fetched and opened.
    m_server.On(
        "/site/index.html",
        CannedResponse(200, "OK", "<head><link rel=\"stylesheet\" href=\"css/a.css\"></head>", "text/html"));
    m_server.On("/site/css/a.css", CannedResponse(200, "OK", ".a { margin: 0 }"));
    ASSERT_TRUE(m_window->OpenFromWeb(m_server.Url("/site/index.html")));
    EXPECT_TRUE(AnyOpenTextHas(QStringLiteral(".a { margin: 0 }")));
    // No prompt may be shown. On failure, the prompts are printed joined by '|'.
    EXPECT_TRUE(m_prompt->said.isEmpty()) << m_prompt->said.join(u'|').toStdString();
}

TEST_F(MainWindowWebTest, ReportsNotFoundAndTimeOut)
{
    // No handler is registered for this path, so the server answers 404.
    EXPECT_FALSE(m_window->OpenFromWeb(m_server.Url("/none.css")));
    CannedResponse hang;
    // A silent response never answers, so the 500 ms timeout is what ends the request.
    hang.silent = true;
    m_server.On("/slow.css", hang);
    EXPECT_FALSE(m_window->OpenFromWeb(m_server.Url("/slow.css")));
    // Each message is the status code and reason, a blank CRLF line, and then the URL in
    // parentheses.
    ASSERT_EQ(m_prompt->messages.size(), 2);
    EXPECT_EQ(m_prompt->messages.at(0),
              QStringLiteral("404: Not Found\r\n\r\n(%1)").arg(m_server.Url("/none.css")));
    EXPECT_EQ(m_prompt->messages.at(1),
              QStringLiteral("408: Request timed out\r\n\r\n(%1)").arg(m_server.Url("/slow.css")));
}

TEST_F(MainWindowWebTest, CancelInTheDownloadWindowStopsQuietly)
{
    // With a 60 s timeout, only Cancel can end the download within the test.
    m_settings.SetHTTPTimeout(60000);
    CannedResponse hang;
    hang.silent = true;
    m_server.On("/slow.css", hang);
    bool clicked = false;
    QTimer clicker;
    clicker.setInterval(20);
    // Polls until the download window is visible, then clicks Cancel once.
    QObject::connect(&clicker, &QTimer::timeout, [this, &clicked] {
        auto *window = m_window->findChild<TfDownloadProgressDlg *>();
        if (window && window->isVisible() && !clicked) {
            clicked = true;
            window->CancelButton()->click();
        }
    });
    clicker.start();
    const int before = Commands()->CurrentPane()->DocumentCount();
    EXPECT_FALSE(m_window->OpenFromWeb(m_server.Url("/slow.css")));
    EXPECT_TRUE(clicked);
    // Cancel ends the open without a prompt and without adding a document.
    EXPECT_TRUE(m_prompt->said.isEmpty()) << m_prompt->said.join(u'|').toStdString();
    EXPECT_EQ(Commands()->CurrentPane()->DocumentCount(), before);
}

TEST_F(MainWindowWebTest, SendsTheLoginToTheConfiguredHostOnly)
{
    m_settings.SetHTTPUserName(QStringLiteral("ann"));
    m_settings.SetHTTPPassword(QStringLiteral("secret"));
    // The login domain is the server URL followed by "/intranet".
    m_settings.SetHTTPLoginDomain(m_server.Url("/intranet"));
    m_server.On("/intranet/a.css", NeedsLogin("inside {}"));
    // "/intranet.evil" starts with the same characters as "/intranet" but is a different path
    // segment. Its requests must carry no credentials.
    m_server.On("/intranet.evil/a.css", NeedsLogin("outside {}"));
    ASSERT_TRUE(m_window->OpenFromWeb(m_server.Url("/intranet/a.css")));
    // The request that fetched the sheet inside the domain carried an authorization header.
    EXPECT_TRUE(m_server.requests.last().headers.contains("authorization"));
    EXPECT_FALSE(m_window->OpenFromWeb(m_server.Url("/intranet.evil/a.css")));
    // Every request to the lookalike path is checked, not just the last one.
    for (const RecordedRequest &request : m_server.requests) {
        if (request.path.startsWith("/intranet.evil")) {
            EXPECT_FALSE(request.headers.contains("authorization"));
        }
    }
    EXPECT_TRUE(AnyOpenTextHas(QStringLiteral("inside {}")));
    EXPECT_FALSE(AnyOpenTextHas(QStringLiteral("outside {}")));
}

TEST_F(MainWindowWebTest, ValidatorGetsThePostedSheetAndItsAnswerIsShown)
{
    m_server.On("/css-validator/validator",
                CannedResponse(200, "OK",
                               "<html><head></head><body>Congratulations! No Error Found.</body></html>",
                               "text/html"));
    m_settings.SetW3CValidatorURL(m_server.Url("/css-validator/validator"));
    m_settings.SetW3CValidatorWarnLevel(QStringLiteral("no"));
    // The sheet holds a space, a CRLF and a colon, to show how each is encoded.
    m_window->ValidateWithW3C(QStringLiteral("a b\r\nc:d"));
    ASSERT_EQ(m_server.requests.size(), 1);
    EXPECT_EQ(m_server.requests.first().method, QByteArray("POST"));
    // The body is form-encoded. The space becomes "+", CRLF collapses to "%0A", and ":" becomes
    // "%3A", so "a b\r\nc:d" yields "a+b%0Ac%3Ad". The warn level follows as "warning=no".
    EXPECT_EQ(m_server.requests.first().body, QByteArray("text=a+b%0Ac%3Ad&warning=no"));
    auto *answer = m_window->findChild<TfW3CAnswerWnd *>();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->isVisible());
    // The validator's answer is saved to a file that the answer window shows, and the test reads
    // that file back.
    EXPECT_TRUE(ReadAll(answer->AnswerFile()).contains("No Error Found"));
    EXPECT_TRUE(m_prompt->said.isEmpty());

    // Whitespace-only text is refused with a message and sends no request, so the request count
    // stays at 1.
    m_window->ValidateWithW3C(QStringLiteral(" \r\n "));
    EXPECT_EQ(m_prompt->messages, QStringList{webtext::sNothingToValidate.toString()});
    EXPECT_EQ(m_server.requests.size(), 1);
}

TEST_F(MainWindowWebTest, AnExternalBrowserGetsThePreviewDocumentAsOneArgument)
{
    // The quotes and spaces in the directory and file names check that the path reaches the
    // launcher intact.
    QDir(m_dir.path()).mkpath(QStringLiteral("my \"odd\" browsers"));
    const QString browser = m_dir.filePath(QStringLiteral("my \"odd\" browsers/web browser"));
    // The browser is a minimal shell script, made executable for its owner.
    ASSERT_TRUE(WriteAll(browser, "#!/bin/sh\n"));
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("Odd")}, {browser}));

    // The Browsers menu lists it after the desktop's default.
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("mnuPreviewBrowsers"));
    ASSERT_NE(menu, nullptr);
    // Emitting aboutToShow fills the menu as opening it would.
    emit menu->aboutToShow();
    QStringList items;
    // Separators are skipped, so only entry texts are compared.
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_EQ(items, (QStringList{webtext::sSystemDefault.toString(), QStringLiteral("Odd")}));
    // The last action is the "Odd" entry, after the system default.
    menu->actions().last()->trigger();

    ASSERT_EQ(m_launcher->started.size(), 1);
    EXPECT_EQ(m_launcher->started.first().program, browser);
    ASSERT_EQ(m_launcher->started.first().arguments.size(), 1);
    // The single argument is a file URL. It is turned back into a local path, which must name an
    // existing file.
    const QString document = QUrl(m_launcher->started.first().arguments.first()).toLocalFile();
    EXPECT_TRUE(QFileInfo(document).isFile()) << document.toStdString();
}

TEST_F(MainWindowWebTest, HtmlDocumentsGoToTheHtmlEditor)
{
    // A space in the editor's path checks that the path is passed intact.
    const QString editor = m_dir.filePath(QStringLiteral("html editor"));
    ASSERT_TRUE(WriteAll(editor, "#!/bin/sh\n"));
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_settings.SetDefaultHtmlEditor(editor);
    const QString page = m_dir.filePath(QStringLiteral("a page.htm"));
    ASSERT_TRUE(WriteAll(page, "<html></html>"));
    // An .htm page goes to the configured HTML editor, with the page path as its only argument.
    EXPECT_TRUE(m_window->EditInHtmlEditor(page));
    ASSERT_EQ(m_launcher->started.size(), 1);
    EXPECT_EQ(m_launcher->started.first().arguments, QStringList{page});

    const QString sheet = m_dir.filePath(QStringLiteral("s.css"));
    ASSERT_TRUE(WriteAll(sheet, "p {}"));
    // A .css sheet does not go to the launcher; it opens in the window and becomes the active
    // document.
    EXPECT_TRUE(m_window->EditInHtmlEditor(sheet));
    EXPECT_EQ(Commands()->CurrentPane()->FileNameOf(Commands()->CurrentPane()->ActiveIndex()), sheet);
}

} // namespace
