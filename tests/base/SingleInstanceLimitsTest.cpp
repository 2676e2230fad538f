// What a peer of the running instance can no longer do to it. Idle
// connections stayed forever, every connection could buffer 64 MB, and at the
// descriptor limit the server closed and deleted its socket, so every later
// start failed. Both ends run in this process; the later start blocks, so it
// runs on a worker thread while the main thread serves.
#include "base/HandOverFrames.h"
#include "base/SingleInstance.h"
#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace skelmar;

namespace {

// Serves the running instance's events until `done` holds or a minute passed;
// whether it held.
bool ServeUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class SingleInstanceLimits : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_runtime.isValid()); }

    // Starts the running instance with the given limits.
    void Start(const SingleInstance::Limits &limits)
    {
        m_instance = std::make_unique<SingleInstance>(QStringLiteral("skelmar"), m_runtime.path());
        m_instance->SetLimits(limits);
        ASSERT_EQ(m_instance->Start(), SingleInstance::Outcome::Primary);
        QObject::connect(m_instance.get(), &SingleInstance::CommandLineReceived,
                         [this](const QString &text) { m_received << text; });
    }

    // A peer that connects and then does what the test makes it do.
    std::unique_ptr<QLocalSocket> Connect()
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(m_instance->SocketPath());
        EXPECT_TRUE(socket->waitForConnected(5000)) << socket->errorString().toStdString();
        return socket;
    }

    // A later start hands over a command line; whether the running instance
    // took it.
    bool HandOver(const QString &commandLine)
    {
        auto result = std::async(std::launch::async, [this, commandLine] {
            SingleInstance later(QStringLiteral("skelmar"), m_runtime.path());
            return later.HandOver(commandLine, 20000);
        });
        ServeUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        QCoreApplication::processEvents();
        return result.get() && m_received.contains(commandLine);
    }

    static bool ClosedByServer(QLocalSocket &socket)
    {
        return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(50);
    }

    QTemporaryDir m_runtime;
    std::unique_ptr<SingleInstance> m_instance;
    QStringList m_received;
};

TEST_F(SingleInstanceLimits, AnIdleConnectionIsCutAtItsDeadline)
{
    SingleInstance::Limits limits;
    limits.connectionDeadlineMs = 300;
    Start(limits);
    auto idle = Connect();
    ASSERT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 1; }));
    EXPECT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 0; }));
    EXPECT_TRUE(ClosedByServer(*idle));
    EXPECT_TRUE(HandOver(QStringLiteral("a.css")));
}

TEST_F(SingleInstanceLimits, ConnectionsPastTheCapAreClosedAndTheRestServed)
{
    SingleInstance::Limits limits;
    limits.maxConnections = 3;
    Start(limits);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3; ++i)
        idle.push_back(Connect());
    ASSERT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 3; }));
    auto extra = Connect();
    EXPECT_TRUE(ServeUntil([&] { return ClosedByServer(*extra); }));
    EXPECT_EQ(m_instance->ConnectionCount(), 3);
    // Once one goes, a later start is served again.
    idle.front()->abort();
    ASSERT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 2; }));
    EXPECT_TRUE(HandOver(QStringLiteral("b.css")));
}

TEST_F(SingleInstanceLimits, BytesBufferedForAllConnectionsAreCapped)
{
    SingleInstance::Limits limits;
    limits.maxBufferedTotal = 4000;
    limits.maxFrameText = 100000;
    Start(limits);
    // Each peer announces a large frame and sends part of it.
    const QByteArray partial = EncodeHandOverFrame('C', QString(50000, QLatin1Char('x'))).left(3000);
    auto first = Connect();
    first->write(partial);
    ASSERT_TRUE(first->waitForBytesWritten(5000));
    ASSERT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 1; }));
    QCoreApplication::processEvents();
    auto second = Connect();
    second->write(partial);
    ASSERT_TRUE(second->waitForBytesWritten(5000));
    // The second would take the total past the cap: it goes, the first stays.
    EXPECT_TRUE(ServeUntil([&] { return ClosedByServer(*second); }));
    EXPECT_EQ(first->state(), QLocalSocket::ConnectedState);
    EXPECT_EQ(m_instance->ConnectionCount(), 1);
    EXPECT_TRUE(HandOver(QStringLiteral("c.css")));
}

TEST_F(SingleInstanceLimits, AFailedAcceptNeverTakesTheServerDown)
{
    Start({});
    // The peer's socket exists before the descriptors run out; connecting it
    // needs none.
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(peer, 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler.push_back(fd);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_instance->SocketPath());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const bool connected = ::connect(peer, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // The running instance tries to accept with no descriptor left.
    const QDeadlineTimer starved(500);
    while (!starved.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const bool socketFileKept = QFile::exists(m_instance->SocketPath());

    for (const int fd : filler)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_TRUE(connected);
    EXPECT_FALSE(filler.empty());
    EXPECT_TRUE(socketFileKept);
    // The peer that waited is taken once descriptors are free, and later
    // starts are served.
    EXPECT_TRUE(ServeUntil([&] { return m_instance->ConnectionCount() == 1; }));
    ::close(peer);
    EXPECT_TRUE(HandOver(QStringLiteral("d.css")));
}

} // namespace
