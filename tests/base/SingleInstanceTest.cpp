// The hand-over between a running instance and a later start, with both ends
// in this process on a private runtime folder. The later start blocks, so it
// runs on a worker thread while the main thread serves the running instance.
#include "base/SingleInstance.h"
#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

using namespace skelmar;

namespace {

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_runtime.isValid()); }

    // Runs a later start's hand-over on a worker thread and serves the
    // running instance's events until it returns.
    bool HandOverFromAnotherStart(const QString &commandLine)
    {
        auto result = std::async(std::launch::async, [this, commandLine] {
            SingleInstance later(QStringLiteral("skelmar"), m_runtime.path());
            QString error;
            const bool ok = later.HandOver(commandLine, 30000, &error);
            if (!ok)
                ADD_FAILURE() << error.toStdString();
            return ok;
        });
        while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        return result.get();
    }

    QTemporaryDir m_runtime;
};

// What the running instance was asked to do.
struct Received
{
    explicit Received(SingleInstance &instance)
    {
        QObject::connect(&instance, &SingleInstance::ActivateRequested, [this] { ++activations; });
        QObject::connect(&instance, &SingleInstance::CommandLineReceived,
                         [this](const QString &text) { commandLines.append(text); });
    }
    int activations = 0;
    QStringList commandLines;
};

} // namespace

TEST_F(SingleInstanceTest, SecondStartHandsOverActivateAndCommandLine)
{
    SingleInstance first(QStringLiteral("skelmar"), m_runtime.path());
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::Primary);
    Received received(first);

    SingleInstance second(QStringLiteral("skelmar"), m_runtime.path());
    EXPECT_EQ(second.Start(), SingleInstance::Outcome::AnotherRuns);

    ASSERT_TRUE(HandOverFromAnotherStart(QStringLiteral("/home/ann/Ünïcode sheet.css /v")));
    EXPECT_EQ(received.activations, 1);
    EXPECT_EQ(received.commandLines, QStringList{QStringLiteral("/home/ann/Ünïcode sheet.css /v")});

    // The socket is for this user only.
    EXPECT_EQ(QFileInfo(first.SocketPath()).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFileDevice::Permissions());
}

TEST_F(SingleInstanceTest, LongCommandLineArrivesWhole)
{
    SingleInstance first(QStringLiteral("skelmar"), m_runtime.path());
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::Primary);
    Received received(first);

    QString text;
    for (int i = 0; text.size() < 200 * 1024; ++i)
        text += QStringLiteral("\"/home/ann/site/folder %1/sheet é.css\" ").arg(i);
    ASSERT_TRUE(HandOverFromAnotherStart(text));
    ASSERT_EQ(received.commandLines.size(), 1);
    EXPECT_TRUE(received.commandLines.first() == text)
        << "received " << received.commandLines.first().size() << " of " << text.size() << " characters";
}

TEST_F(SingleInstanceTest, ActivateOnlyWhenNoArguments)
{
    SingleInstance first(QStringLiteral("skelmar"), m_runtime.path());
    ASSERT_EQ(first.Start(), SingleInstance::Outcome::Primary);
    Received received(first);
    ASSERT_TRUE(HandOverFromAnotherStart(QString()));
    EXPECT_EQ(received.activations, 1);
    EXPECT_TRUE(received.commandLines.isEmpty());
}

TEST_F(SingleInstanceTest, LockOfACrashedInstanceDoesNotBlockTheNextStart)
{
    // A crashed instance leaves its lock file (naming a process that is gone)
    // and its socket file behind.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    SingleInstance probe(QStringLiteral("skelmar"), m_runtime.path());
    ASSERT_TRUE(test::WriteAll(probe.LockPath(), QByteArray::number(deadPid) + '\n' +
                                                     QCoreApplication::applicationName().toUtf8() + '\n' +
                                                     QSysInfo::machineHostName().toUtf8() + '\n'));
    ASSERT_TRUE(test::WriteAll(probe.SocketPath(), "left over"));

    SingleInstance next(QStringLiteral("skelmar"), m_runtime.path());
    QString error;
    ASSERT_EQ(next.Start(&error), SingleInstance::Outcome::Primary) << error.toStdString();
    Received received(next);
    ASSERT_TRUE(HandOverFromAnotherStart(QStringLiteral("a.css")));
    EXPECT_EQ(received.commandLines, QStringList{QStringLiteral("a.css")});
}

TEST_F(SingleInstanceTest, HandOverWithNobodyListeningFails)
{
    SingleInstance later(QStringLiteral("skelmar"), m_runtime.path());
    QString error;
    EXPECT_FALSE(later.HandOver(QStringLiteral("a.css"), 200, &error));
    EXPECT_FALSE(error.isEmpty());
}
