// The validator submission: the form's encoding, the post, the answer file.
#include "web/W3CValidator.h"
#include "web/LoopbackServer.h"
#include "web/u_HTTP.h"

#include "base/TempFiles.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

using test::CannedResponse;
using test::LoopbackServer;

// The cases cover the encoding rules. A space becomes '+', and both CRLF and a lone CR become a
// single %0A. The set &=+% is escaped, and even -._~ are percent-encoded. "é" becomes its two
// UTF-8 bytes.
TEST(W3CValidator, FormValuesAreEncoded)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("a b\r\nc:d"), "a+b%0Ac%3Ad"},
        {QStringLiteral("x\ry"), "x%0Ay"},
        {QStringLiteral("p{color:red}"), "p%7Bcolor%3Ared%7D"},
        {QStringLiteral("a&b=c+d%"), "a%26b%3Dc%2Bd%25"},
        {QStringLiteral("é"), "%C3%A9"},
        {QStringLiteral("-._~"), "%2D%2E%5F%7E"},
    };
    for (const auto &[text, encoded] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(EncodeFormValue(text), encoded);
    }
    // The body joins text= and warning= with '&', each value encoded as above.
    EXPECT_EQ(W3CFormBody(QStringLiteral("a b"), QStringLiteral("no")), QByteArray("text=a+b&warning=no"));
}

TEST(W3CValidator, ABlankSheetIsNotSent)
{
    // Only whitespace, including CRLF and tabs, counts as blank; any other character is something
    // to send.
    EXPECT_FALSE(HasSomethingToValidate(QStringLiteral(" \r\n\t\r\n ")));
    EXPECT_TRUE(HasSomethingToValidate(QStringLiteral("p{}")));
}

TEST(W3CValidator, PostsTheSheetAndSavesTheAnswer)
{
    LoopbackServer server;
    server.On("/css-validator/validator",
              CannedResponse{200, "OK", "<html><head><title>r</title></head><body>Valid</body></html>",
                             "text/html"});
    TqsHTTP http;
    // A sheet over 20000 characters checks that a large body arrives whole. It is compared byte
    // for byte with W3CFormBody for the same values.
    const QString sheet = QString(20000, u'a') + QStringLiteral(" { color: red }");
    const TqsW3CAnswer answer =
        SubmitToW3C(http, server.Url("/css-validator/validator"), sheet, QStringLiteral("2"));
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    ASSERT_EQ(server.requests.size(), 1);
    const test::RecordedRequest &request = server.requests.first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QByteArray("/css-validator/validator"));
    EXPECT_EQ(request.body, W3CFormBody(sheet, QStringLiteral("2")));
    // The header is checked only by prefix, so a parameter such as a charset may follow.
    EXPECT_TRUE(request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));

    // The answer is a file of the program's own, in its private folder,
    // with a base so its links reach the validator.
    EXPECT_TRUE(answer.answerFile.startsWith(TqsTempFiles::Instance().PrivateFolder()));
    // The answer file must lie in TqsTempFiles' private folder and be registered with it.
    EXPECT_TRUE(TqsTempFiles::Instance().Holds(answer.answerFile));
    const QByteArray page = test::ReadAll(answer.answerFile);
    // The base tag goes right after <head> and carries the address that was posted to, so relative
    // links in the answer point back there.
    EXPECT_TRUE(
        page.contains("<head><base href=\"" + server.Url("/css-validator/validator").toUtf8() + "\">"));
    EXPECT_TRUE(page.contains("Valid"));

    const TqsW3CAnswer second =
        SubmitToW3C(http, server.Url("/css-validator/validator"), sheet, QStringLiteral("2"));
    // Two submissions of the same sheet get different answer files, so a later answer does not
    // overwrite an earlier one.
    EXPECT_NE(second.answerFile, answer.answerFile);
}

TEST(W3CValidator, FailuresAreReported)
{
    LoopbackServer server;
    server.On("/v", CannedResponse{500, "Internal Server Error", "oops", "text/plain"});
    TqsHTTP http;
    const TqsW3CAnswer httpError =
        SubmitToW3C(http, server.Url("/v"), QStringLiteral("p{}"), QStringLiteral("2"));
    EXPECT_FALSE(httpError.ok);
    // An HTTP error becomes "HTTP Error <code>: <reason>" from the status line, and ok is false.
    EXPECT_EQ(httpError.message, QStringLiteral("HTTP Error 500: Internal Server Error"));

    // Nothing listens on port 1: a network failure, shown, never swallowed.
    const TqsW3CAnswer refused =
        SubmitToW3C(http, QStringLiteral("http://127.0.0.1:1/v"), QStringLiteral("p{}"), QStringLiteral("2"));
    // A refused connection is not a cancel: cancelled stays false and the message starts with the
    // fixed reach-failure text.
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.cancelled);
    EXPECT_TRUE(refused.message.startsWith(QLatin1String("The W3C CSS Validator could not be reached: ")))
        << refused.message.toStdString();
}

TEST(W3CValidator, BaseIsAddedOnceAndEscaped)
{
    // The head tag is matched ignoring case and keeps its attributes. The base tag follows it,
    // with & and " in the address written as &amp; and &quot;. A page that already has a base is
    // returned unchanged, and a page without a head gets the base tag in front.
    EXPECT_EQ(WithBaseAddress("<HEAD lang=\"en\"><title>", QStringLiteral("http://h/v?a=1&b=\"2\"")),
              QByteArray("<HEAD lang=\"en\"><base href=\"http://h/v?a=1&amp;b=&quot;2&quot;\"><title>"));
    EXPECT_EQ(WithBaseAddress("<head><base href=\"x\">", QStringLiteral("http://h/")),
              QByteArray("<head><base href=\"x\">"));
    EXPECT_EQ(WithBaseAddress("plain", QStringLiteral("http://h/")),
              QByteArray("<base href=\"http://h/\">plain"));
}

} // namespace
} // namespace skelmar
