// The HTTP client against a loopback server: answers, failures, time-outs,
// size limits, cancelling, and where the login goes.
#include "checker/CheckerTexts.h"
#include "web/LoopbackServer.h"
#include "web/WebTexts.h"
#include "web/u_HTTP.h"

#include "common/TestSupport.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

using test::CannedResponse;
using test::LoopbackServer;

// Tests the HTTP client against LoopbackServer, with a fresh server in each test so the recorded
// requests start empty. Every client is built from FastOptions, whose 400 ms time-out keeps the
// tests with a hanging server short. The checks cover a plain GET with its user agent, HTTP errors
// turned into "code: reason" text, refusal of schemes other than http and https, a time-out
// reported as 408, a size limit that stops a download, Abort during a wait, HEAD for link checks,
// POST with its body and type, and sending the login only inside the login domain.
TqsHttpOptions FastOptions()
{
    TqsHttpOptions options;
    options.timeoutMs = 400;
    return options;
}

TEST(HttpClient, GetsADocument)
{
    LoopbackServer server;
    server.On("/a.css", CannedResponse{200, "OK", "p { color: red }"});
    TqsHTTP http(FastOptions());
    QString text, error;
    ASSERT_TRUE(http.GetDocument(server.Url("/a.css"), &text, &error)) << error.toStdString();
    EXPECT_EQ(text, QStringLiteral("p { color: red }"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests.first().method, QByteArray("GET"));
    // The server stores header names lower-cased, so the lookup uses "user-agent".
    EXPECT_EQ(server.requests.first().headers.value("user-agent"), QByteArray("Skelmar"));
}

TEST(HttpClient, HttpErrorsAreCodeAndReason)
{
    LoopbackServer server;
    TqsHTTP http(FastOptions());
    QString text, error;
    // No route is registered, so the server's default 404 answer comes back.
    EXPECT_FALSE(http.GetDocument(server.Url("/missing.css"), &text, &error));
    EXPECT_EQ(error, QStringLiteral("404: Not Found"));
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetched)
{
    TqsHTTP http(FastOptions());
    for (const char *address : {"ftp://host/a.css", "file:///etc/passwd", "a.css", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        QString text, error;
        EXPECT_FALSE(http.GetDocument(QString::fromLatin1(address), &text, &error));
        EXPECT_EQ(error, webtext::sUnknownProtocol.toString());
        // CheckUrl reports an unknown scheme as status 404 with the checker's own text, not the
        // web text that GetDocument uses.
        const TqsUrlStatus status = http.CheckUrl(QString::fromLatin1(address));
        EXPECT_EQ(status.Status, 404);
        EXPECT_EQ(status.StatusText, checkertext::sUnknownProtocol.toString());
    }
}

TEST(HttpClient, ASilentServerTimesOut)
{
    LoopbackServer server;
    CannedResponse hang;
    hang.silent = true;
    server.On("/slow.css", hang);
    TqsHTTP http(FastOptions());
    const TqsHttpResult get = http.Get(server.Url("/slow.css"));
    EXPECT_FALSE(get.ok);
    // The 400 ms time-out expires while the server stays silent. The result is marked as timed out
    // and given status 408.
    EXPECT_TRUE(get.timedOut);
    EXPECT_EQ(get.status, 408);
    EXPECT_EQ(http.CheckUrl(server.Url("/slow.css")).Status, 408);
}

TEST(HttpClient, ADocumentOverTheLimitIsStopped)
{
    LoopbackServer server;
    // A 256 KiB body meets a 1024-byte limit. The download is stopped and no partial body is kept.
    server.On("/big.css", CannedResponse{200, "OK", QByteArray(256 * 1024, 'x')});
    TqsHttpOptions options = FastOptions();
    options.maxDownloadBytes = 1024;
    TqsHTTP http(options);
    const TqsHttpResult result = http.Get(server.Url("/big.css"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.tooLarge);
    EXPECT_TRUE(result.body.isEmpty());
}

TEST(HttpClient, AbortCancelsTheRequestUnderWay)
{
    LoopbackServer server;
    CannedResponse hang;
    hang.silent = true;
    server.On("/slow.css", hang);
    TqsHttpOptions options;
    // A 60 s time-out cannot fire during the test. The only way out is the Abort queued 50 ms
    // later, which runs inside the event loop that Get turns while it waits. The result must
    // therefore be cancelled and not timed out.
    options.timeoutMs = 60000;
    TqsHTTP http(options);
    QTimer::singleShot(50, &http, [&] { http.Abort(); });
    const TqsHttpResult result = http.Get(server.Url("/slow.css"));
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.timedOut);
}

TEST(HttpClient, CheckUrlReportsTheStatus)
{
    LoopbackServer server;
    server.On("/a.gif", CannedResponse{200, "OK", "GIF89a"});
    TqsHTTP http(FastOptions());
    EXPECT_EQ(http.CheckUrl(server.Url("/a.gif")).Status, 200);
    const TqsUrlStatus missing = http.CheckUrl(server.Url("/b.gif"));
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.StatusText, QStringLiteral("Not Found"));
    // The first recorded request comes from the "/a.gif" check and must use HEAD, not GET.
    EXPECT_EQ(server.requests.first().method, QByteArray("HEAD"));
}

TEST(HttpClient, PostSendsTheBodyAndItsType)
{
    LoopbackServer server;
    server.On("/form", CannedResponse{200, "OK", "<html>answer</html>", "text/html"});
    TqsHTTP http(FastOptions());
    const TqsHttpResult result =
        http.Post(server.Url("/form"), "text=a%3Ab", QStringLiteral("application/x-www-form-urlencoded"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.body, QByteArray("<html>answer</html>"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests.first().method, QByteArray("POST"));
    EXPECT_EQ(server.requests.first().body, QByteArray("text=a%3Ab"));
    EXPECT_EQ(server.requests.first().headers.value("content-type"),
              QByteArray("application/x-www-form-urlencoded"));
}

// The login goes to the configured place only: a server elsewhere that asks
// for it gets nothing.
TEST(HttpClient, LoginGoesOnlyToTheLoginDomain)
{
    LoopbackServer server;
    server.On("/docs/a.css", test::NeedsLogin("inside"));
    server.On("/docs-evil/a.css", test::NeedsLogin("outside"));
    server.On("/other/a.css", test::NeedsLogin("outside"));

    struct Case
    {
        const char *name;
        QString domain;
        QString address;
        bool sent;
    };
    const Case cases[] = {
        {"inside the domain", server.Url("/docs"), server.Url("/docs/a.css"), true},
        {"localhost is 127.0.0.1", server.Url("/docs"),
         server.Url("/docs/a.css", QStringLiteral("localhost")), true},
        {"look-alike path", server.Url("/docs"), server.Url("/docs-evil/a.css"), false},
        {"outside the path", server.Url("/docs"), server.Url("/other/a.css"), false},
        {"other port", QStringLiteral("http://127.0.0.1:1/docs"), server.Url("/docs/a.css"), false},
        {"no domain set", QString(), server.Url("/docs/a.css"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.requests.clear();
        TqsHttpOptions options = FastOptions();
        options.userName = QStringLiteral("ann");
        options.password = QStringLiteral("secret");
        options.loginDomain = c.domain;
        TqsHTTP http(options);
        const TqsHttpResult result = http.Get(c.address);
        // A request counts as authorised if it carries an authorization header. The client may
        // first ask without one and retry after the 401.
        bool authorised = false;
        for (const test::RecordedRequest &request : server.requests)
            authorised = authorised || request.headers.contains("authorization");
        EXPECT_EQ(authorised, c.sent);
        // When no login is sent, the 401 route is the final answer, so ok must equal sent in every
        // case.
        EXPECT_EQ(result.ok, c.sent);
        if (!c.sent) {
            EXPECT_EQ(result.error, QStringLiteral("401: Unauthorized"));
        } else {
            // The header is "Basic " followed by user and password, joined by a colon and
            // base64-encoded.
            EXPECT_EQ(server.requests.last().headers.value("authorization"),
                      "Basic " + QByteArray("ann:secret").toBase64());
        }
    }
}

} // namespace
} // namespace skelmar
