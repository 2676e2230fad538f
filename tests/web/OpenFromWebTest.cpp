// Open from Web against a loopback server, with the window faked.
#include "web/OpenFromWeb.h"
#include "web/LoopbackServer.h"
#include "web/WebTexts.h"
#include "web/u_HTTP.h"

#include "common/FakePrompt.h"
#include "common/TestSupport.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

using test::CannedResponse;
using test::LoopbackServer;

// FakeHost keeps a record of each call the flow makes on the window instead of acting on it. Tests
// then compare the documents opened, the status and progress texts, and the count of style checks
// against expected values.
class FakeHost : public IOpenFromWebHost
{
public:
    // Returns true for every text, so opening an untitled document never fails in these tests.
    // Each call appends one entry, so the list holds the opened documents in the order the flow
    // opened them.
    bool OpenUntitled(const QString &text) override
    {
        documents.append(text);
        return true;
    }
    void StyleCheckOpened() override { ++checks; }
    void ShowStatus(const QString &text) override { status.append(text); }
    void ShowProgress(const QString &text) override { progress.append(text); }

    QStringList documents;
    QStringList status;
    QStringList progress;
    int checks = 0;
};

class OpenFromWebTest : public ::testing::Test
{
protected:
    // Members are built in declaration order (server, prompt, host, http, flow), so http, prompt
    // and host all exist before flow is constructed with them.
    OpenFromWebTest() : http(Options()), flow(http, prompt, host, TqsFileTypeSettings(), true) {}
    static TqsHttpOptions Options()
    {
        TqsHttpOptions options;
        // With a 400 ms limit, a silent server ends the wait quickly. FailuresNameTheAddress
        // relies on this to get its 408 text without a long pause.
        options.timeoutMs = 400;
        return options;
    }

    // Declared first, so the server is destroyed last, after flow and http, because members are
    // destroyed in reverse order.
    LoopbackServer server;
    test::FakePrompt prompt;
    FakeHost host;
    TqsHTTP http;
    TqsOpenFromWeb flow;
};

TEST_F(OpenFromWebTest, ASheetOpensUntitledWithItsAddress)
{
    server.On("/s.css", CannedResponse{200, "OK", "p { color: red }"});
    const QString address = server.Url("/s.css");
    // RequestFor judges the address: a .css address gives html false. The style check is turned on
    // by the test itself, and host.checks then shows one call.
    TqsOpenFromWebRequest request = flow.RequestFor(address);
    EXPECT_FALSE(request.html);
    request.styleCheck = true;
    EXPECT_TRUE(flow.Run(request));
    EXPECT_EQ(host.documents, QStringList{QStringLiteral("/*   ") + address +
                                          QStringLiteral("   */\r\n\r\np { color: red }")});
    EXPECT_EQ(host.checks, 1);
    EXPECT_EQ(host.status, QStringList{QStringLiteral("Downloading %1...").arg(address)});
    EXPECT_TRUE(prompt.said.isEmpty());
}

TEST_F(OpenFromWebTest, APageOpensEachLinkedSheet)
{
    // The relative href "a.css" resolves against the page's folder to /dir/a.css, while "/b.css"
    // starts from the server root. Both are served, so two documents open, in link order.
    server.On("/dir/page.htm", CannedResponse{200, "OK",
                                              "<html><head><link rel=\"stylesheet\" href=\"a.css\">"
                                              "<link rel=\"stylesheet\" href=\"/b.css\"></head></html>",
                                              "text/html"});
    server.On("/dir/a.css", CannedResponse{200, "OK", "a{}"});
    server.On("/b.css", CannedResponse{200, "OK", "b{}"});
    const TqsOpenFromWebRequest request = flow.RequestFor(server.Url("/dir/page.htm"));
    EXPECT_TRUE(request.html);
    EXPECT_TRUE(flow.Run(request));
    ASSERT_EQ(host.documents.size(), 2);
    EXPECT_TRUE(host.documents.at(0).endsWith(QLatin1String("a{}")));
    EXPECT_TRUE(host.documents.at(1).endsWith(QLatin1String("b{}")));
    // The progress text names only the last part of the address, with the sheet's place among all
    // linked sheets: here the second of two.
    EXPECT_TRUE(host.progress.contains(QStringLiteral("Downloading b.css...\r\n(2 of 2)")));
    EXPECT_TRUE(prompt.said.isEmpty()) << prompt.said.join(u'|').toStdString();
}

TEST_F(OpenFromWebTest, APageWithoutLinksSaysSo)
{
    // The only link sits inside an HTML comment, so the page has no sheets. Run returns false and
    // the prompt shows sNoExternalLinks once.
    server.On("/p.htm",
              CannedResponse{200, "OK", "<head><!-- <link rel=\"stylesheet\" href=\"a.css\"> --></head>",
                             "text/html"});
    EXPECT_FALSE(flow.Run(flow.RequestFor(server.Url("/p.htm"))));
    EXPECT_EQ(prompt.messages, QStringList{webtext::sNoExternalLinks.toString()});
    EXPECT_TRUE(host.documents.isEmpty());
}

// A remote page cannot make the program read a local file.
TEST_F(OpenFromWebTest, APageLinkingALocalFileOpensNothing)
{
    // Run still returns true although nothing opens. The file: link is reported once with a
    // message starting with sUnknownProtocol, and the host receives no document.
    server.On("/p.htm",
              CannedResponse(200, "OK", "<head><link rel=\"stylesheet\" href=\"file:///etc/passwd\"></head>",
                             "text/html"));
    EXPECT_TRUE(flow.Run(flow.RequestFor(server.Url("/p.htm"))));
    EXPECT_TRUE(host.documents.isEmpty());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith(webtext::sUnknownProtocol.toString()));
}

TEST_F(OpenFromWebTest, FailuresNameTheAddress)
{
    // No handler is registered for /none.css, so the server answers 404. The message is status and
    // reason, a blank line, then the address in parentheses.
    const QString missing = server.Url("/none.css");
    EXPECT_FALSE(flow.Run(flow.RequestFor(missing)));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("404: Not Found\r\n\r\n(%1)").arg(missing)});

    // A silent response never answers, so the 400 ms timeout produces the 408 text in the same
    // format.
    CannedResponse hang;
    hang.silent = true;
    server.On("/slow.css", hang);
    prompt.messages.clear();
    EXPECT_FALSE(flow.Run(flow.RequestFor(server.Url("/slow.css"))));
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral("408: Request timed out\r\n\r\n(%1)").arg(server.Url("/slow.css"))});
    EXPECT_TRUE(host.documents.isEmpty());
}

TEST_F(OpenFromWebTest, ACancelledDownloadSaysNothing)
{
    CannedResponse hang;
    hang.silent = true;
    server.On("/slow.css", hang);
    // The timer can fire only while Run processes Qt events during the download wait. At 50 ms it
    // aborts well before the 400 ms timeout, so the result is a cancel: Cancelled() is true and no
    // message is shown.
    QTimer::singleShot(50, [this] { flow.AbortDownload(); });
    EXPECT_FALSE(flow.Run(flow.RequestFor(server.Url("/slow.css"))));
    EXPECT_TRUE(flow.Cancelled());
    EXPECT_TRUE(prompt.said.isEmpty());
    EXPECT_TRUE(host.documents.isEmpty());
}

TEST_F(OpenFromWebTest, AnHtmlAddressAsSheetIsAskedAbout)
{
    server.On("/p.htm", CannedResponse{200, "OK", "p{}"});
    // The address ends in .htm but the request says html false. Run asks sRemoteLooksHtml once.
    // The answers are taken in order: No makes Run return false, and a later Yes lets the same
    // request open one document.
    TqsOpenFromWebRequest request{server.Url("/p.htm"), false, false};
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(flow.Run(request));
    ASSERT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(prompt.questions.first(), webtext::sRemoteLooksHtml.toString().arg(request.address));
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(flow.Run(request));
    EXPECT_EQ(host.documents.size(), 1);
}

} // namespace
} // namespace skelmar
