// skelmar-cli fetch against a loopback server. The server runs in this
// process, so the child is awaited with the event loop turning.
#include "cli/CliRunner.h"
#include "web/LoopbackServer.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using skelmar::test::CannedResponse;
using skelmar::test::CliResult;
using skelmar::test::LoopbackServer;

namespace {

CliResult RunCliServing(const QStringList &args)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(skelmar::test::BinDir() + QStringLiteral("/skelmar-cli"),
                  QStringList{QStringLiteral("fetch"), QStringLiteral("--no-user-settings")} + args);
    loop.exec();
    CliResult result;
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.outBytes = process.readAllStandardOutput();
    result.out = QString::fromUtf8(result.outBytes);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

TEST(FetchCommand, WritesTheDocumentUnchanged)
{
    LoopbackServer server;
    const QByteArray sheet = "p { color: red }\r\n/* \xC3\xA9 */\r\n";
    server.On("/a.css", CannedResponse(200, "OK", sheet));
    const CliResult toStdout = RunCliServing({server.Url("/a.css")});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.outBytes, sheet);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("a.css"));
    const CliResult toFile = RunCliServing({server.Url("/a.css"), QStringLiteral("-o"), out});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_EQ(skelmar::test::ReadAll(out), sheet);
}

TEST(FetchCommand, FailuresExitTwoWithTheReason)
{
    LoopbackServer server;
    CannedResponse hang;
    hang.silent = true;
    server.On("/slow.css", hang);
    server.On("/big.css", CannedResponse(200, "OK", QByteArray(2 * 1024 * 1024, 'x')));
    struct Case
    {
        const char *name;
        QStringList args;
        const char *message;
    };
    const Case cases[] = {
        {"not found", {server.Url("/none.css")}, "404: Not Found"},
        {"time-out",
         {QStringLiteral("--timeout"), QStringLiteral("300"), server.Url("/slow.css")},
         "408: Request timed out"},
        {"too large",
         {QStringLiteral("--max-size"), QStringLiteral("1"), server.Url("/big.css")},
         "larger than 1 MB"},
        {"other scheme", {QStringLiteral("file:///etc/passwd")}, "Unknown protocol"},
        {"no address", {}, "expected an address"},
        {"bad option",
         {QStringLiteral("--timeout"), QStringLiteral("soon"), server.Url("/a.css")},
         "positive number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = RunCliServing(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.outBytes.isEmpty());
    }
}

} // namespace
