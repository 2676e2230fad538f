// Two starts of the real editor: the second hands its command line to the
// first and ends at once without a window of its own.
#include "common/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment IsolatedEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name :
         {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"}) {
        const QString folder = home.filePath(QLatin1String(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QLatin1String(name), folder);
    }
    return env;
}

} // namespace

TEST(TwoStartsTest, SecondStartHandsOverAndEnds)
{
    const QString editor = skelmar::test::BinDir() + QStringLiteral("/skelmar");
    if (!QFileInfo(editor).isExecutable())
        GTEST_SKIP() << "build the skelmar target first";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = IsolatedEnvironment(home);
    const QString socket = home.filePath(QStringLiteral("XDG_RUNTIME_DIR/skelmar-editor.socket"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(editor, {});
    ASSERT_TRUE(first.waitForStarted());
    // Wait until the first instance listens (it may be slow on a busy machine).
    for (QDeadlineTimer wait(60000); !QFileInfo::exists(socket) && !wait.hasExpired();)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(socket));

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(home.path());
    second.start(editor, {QStringLiteral("a.css"), QStringLiteral("/v")});
    ASSERT_TRUE(second.waitForFinished(60000));
    // Exit code 0 means the first instance acknowledged both requests.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(30000))
        first.kill();
    first.waitForFinished();
}
