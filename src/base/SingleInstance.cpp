/*
 * Lets only one instance run per key and passes a later start's command line to it. Start takes a
 * lock file in the runtime folder: failing to get it means AnotherRuns; getting it means this
 * process also listens on a socket beside it. Each accepted connection, if under the connection
 * cap and from the same user, gets its own frame reader. ReadFrames acknowledges and emits each
 * complete frame. HandOver is the client side: it connects, then sends an activate frame and an
 * optional command-line frame, each waiting for one ack byte.
 */
#include "base/SingleInstance.h"

#include "base/HandOverFrames.h"
#include "base/LocalListener.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace skelmar {

namespace {

// How much one read takes from a connection: the bytes buffered for a
// connection grow by at most this much before the caps are checked.
constexpr qint64 kReadChunk = 64 * 1024;

// An empty runtime location falls back to the temp folder, so the lock and socket paths always
// have a folder in front of them.
QString DefaultRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// Each wait is clamped to at least 1 ms, so an expired deadline gets a short last wait rather than
// 0 or a negative timeout.
bool WaitForAck(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    char ack = 0;
    // Any byte other than kAck counts as a refusal.
    return socket.getChar(&ack) && ack == SingleInstance::kAck;
}

// The write, the drain and the ack all share one deadline, so two frames together never run past
// the caller's timeout.
bool SendFrame(QLocalSocket &socket, char kind, const QString &text, const QDeadlineTimer &deadline)
{
    const QByteArray frame = EncodeHandOverFrame(kind, text);
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return WaitForAck(socket, deadline);
}

} // namespace

// On Linux the kernel reports the peer's uid; a failed query rejects it. On other systems every
// peer passes.
bool PeerIsSameUser(qintptr socketDescriptor)
{
#ifdef Q_OS_LINUX
    struct ucred credentials
    {
    };
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
#else
    Q_UNUSED(socketDescriptor);
    return true;
#endif
}

struct SingleInstance::Connection
{
    explicit Connection(const Limits &limits) : reader(kKinds, limits.maxFrameText) {}
    static constexpr char kKindList[] = {kActivate, kCommandLine};
    // The view's length comes from sizeof, so it covers exactly the two kinds in kKindList.
    static constexpr QByteArrayView kKinds{kKindList, sizeof kKindList};
    HandOverFrameReader reader;
};

SingleInstance::SingleInstance(const QString &key, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_folder(runtimeFolder.isEmpty() ? DefaultRuntimeFolder() : runtimeFolder), m_key(key)
{}

SingleInstance::~SingleInstance()
{
    if (m_listener)
        m_listener->Close();
    // The sockets are children and would otherwise report their end to a
    // half-destroyed object.
    for (auto &[socket, connection] : m_connections) {
        socket->disconnect(this);
        delete socket;
    }
    m_connections.clear();
}

// For folder "/tmp" and key "k" this gives "/tmp/k.lock"; SocketPath gives "/tmp/k.socket".
QString SingleInstance::LockPath() const
{
    return m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock");
}

QString SingleInstance::SocketPath() const
{
    return m_folder + QLatin1Char('/') + m_key + QStringLiteral(".socket");
}

SingleInstance::Outcome SingleInstance::Start(QString *errorMessage)
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(LockPath());
    // Staleness is decided by whether the recorded process still runs, never
    // by age: an instance may run for weeks.
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait. LockFailedError means another process holds the lock; any other
    // error means the file could not be made.
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return Outcome::AnotherRuns;
        if (errorMessage)
            *errorMessage = QStringLiteral("Cannot create the lock file %1.").arg(LockPath());
        return Outcome::Failed;
    }
    // The listener is created only once the lock is held, which is what allows Listen to remove a
    // leftover socket file.
    m_listener = new LocalListener(this);
    QString why;
    if (!m_listener->Listen(SocketPath(), &why)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("Cannot listen on %1: %2").arg(SocketPath(), why);
        return Outcome::Failed;
    }
    connect(m_listener, &LocalListener::Accepted, this, &SingleInstance::OnAccepted);
    return Outcome::Primary;
}

void SingleInstance::OnAccepted(int descriptor)
{
    // Past the cap, or from another user: closed before a byte is read.
    if (ConnectionCount() >= m_limits.maxConnections || !PeerIsSameUser(descriptor)) {
        ::close(descriptor);
        return;
    }
    auto *socket = new QLocalSocket(this);
    // The socket did not take ownership, so the descriptor is closed here.
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete socket;
        return;
    }
    // This caps what QLocalSocket reads ahead of ReadFrames, so the buffer caps hold.
    socket->setReadBufferSize(kReadChunk);
    m_connections.emplace(socket, std::make_unique<Connection>(m_limits));
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrames(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket); });
    // A peer that connects and then says nothing, or dribbles, is cut off.
    QTimer::singleShot(m_limits.connectionDeadlineMs, socket, [this, socket] { Drop(socket); });
    // Reads bytes that arrived before readyRead was connected.
    ReadFrames(socket);
}

void SingleInstance::Drop(QLocalSocket *socket)
{
    // Erase returns 0 for a socket already dropped, so Drop called again by disconnect, deadline
    // or cap does nothing. deleteLater is used because Drop can run inside the socket's own
    // signal.
    if (m_connections.erase(socket) == 0)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

qint64 SingleInstance::BufferedTotal() const
{
    qint64 total = 0;
    for (const auto &[socket, connection] : m_connections)
        total += connection->reader.Buffered();
    return total;
}

void SingleInstance::ReadFrames(QLocalSocket *socket)
{
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    HandOverFrameReader &reader = it->second->reader;
    while (socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(kReadChunk);
        // The total cap counts this chunk across all connections before it is appended. A corrupt
        // stream is dropped as well.
        if (BufferedTotal() + bytes.size() > m_limits.maxBufferedTotal || !reader.Append(bytes)) {
            Drop(socket);
            return;
        }
        while (std::optional<HandOverFrame> frame = reader.Next()) {
            // The ack goes out before the signal for each frame; the sender waits for it before
            // sending the next frame.
            socket->putChar(kAck);
            socket->flush();
            if (frame->kind == kActivate)
                emit ActivateRequested();
            else
                emit CommandLineReceived(frame->text);
            // A receiver may have run an event loop in which the peer went.
            if (!m_connections.count(socket))
                return;
        }
    }
}

bool SingleInstance::HandOver(const QString &commandLine, int timeoutMs, QString *errorMessage) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance may hold the lock but not listen yet (it is
    // starting); keep trying until the deadline.
    for (;;) {
        // Retries every 50 ms until the deadline passes, covering an instance that holds the lock
        // but is not listening yet.
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired()) {
            if (errorMessage)
                *errorMessage = QStringLiteral("The running instance does not answer at %1: %2")
                                    .arg(SocketPath(), socket.errorString());
            return false;
        }
        QThread::msleep(50);
    }
    // The activate frame always goes first; the command-line frame is sent only when the text is
    // not empty.
    const bool sent = SendFrame(socket, kActivate, QString(), deadline) &&
                      (commandLine.isEmpty() || SendFrame(socket, kCommandLine, commandLine, deadline));
    if (!sent && errorMessage)
        *errorMessage = QStringLiteral("The running instance did not take the command line: %1")
                            .arg(socket.errorString());
    socket.disconnectFromServer();
    return sent;
}

} // namespace skelmar
