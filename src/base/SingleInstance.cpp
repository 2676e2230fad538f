#include "base/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace skelmar {

namespace {

// A frame larger than this is taken for a corrupt stream, not a command line.
constexpr quint32 kMaxFrame = 64u * 1024u * 1024u;
constexpr int kHeaderSize = 5;

QString DefaultRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QByteArray Frame(char kind, const QString &text)
{
    const QByteArray payload = text.toUtf8();
    QByteArray frame(kHeaderSize, '\0');
    frame[0] = kind;
    qToBigEndian<quint32>(quint32(payload.size()), frame.data() + 1);
    return frame + payload;
}

bool WaitForAck(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == SingleInstance::kAck;
}

bool SendFrame(QLocalSocket &socket, char kind, const QString &text, const QDeadlineTimer &deadline)
{
    const QByteArray frame = Frame(kind, text);
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return WaitForAck(socket, deadline);
}

} // namespace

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

SingleInstance::SingleInstance(const QString &key, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_folder(runtimeFolder.isEmpty() ? DefaultRuntimeFolder() : runtimeFolder), m_key(key)
{}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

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
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return Outcome::AnotherRuns;
        if (errorMessage)
            *errorMessage = QStringLiteral("Cannot create the lock file %1.").arg(LockPath());
        return Outcome::Failed;
    }
    // A socket file left by a crashed instance would block listen().
    QLocalServer::removeServer(SocketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(SocketPath())) {
        if (errorMessage)
            *errorMessage =
                QStringLiteral("Cannot listen on %1: %2").arg(SocketPath(), m_server->errorString());
        return Outcome::Failed;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return Outcome::Primary;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!PeerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrames(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        ReadFrames(socket);
    }
}

void SingleInstance::ReadFrames(QLocalSocket *socket)
{
    while (socket->bytesAvailable() >= kHeaderSize) {
        char header[kHeaderSize];
        socket->peek(header, kHeaderSize);
        const quint32 length = qFromBigEndian<quint32>(header + 1);
        const char kind = header[0];
        if (length > kMaxFrame || (kind != kActivate && kind != kCommandLine)) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < kHeaderSize + qint64(length))
            return; // the rest of the frame is still on its way
        socket->skip(kHeaderSize);
        const QString text = QString::fromUtf8(socket->read(length));
        socket->putChar(kAck);
        socket->flush();
        if (kind == kActivate)
            emit ActivateRequested();
        else
            emit CommandLineReceived(text);
    }
}

bool SingleInstance::HandOver(const QString &commandLine, int timeoutMs, QString *errorMessage) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance may hold the lock but not listen yet (it is
    // starting); keep trying until the deadline.
    for (;;) {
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
    const bool sent = SendFrame(socket, kActivate, QString(), deadline) &&
                      (commandLine.isEmpty() || SendFrame(socket, kCommandLine, commandLine, deadline));
    if (!sent && errorMessage)
        *errorMessage = QStringLiteral("The running instance did not take the command line: %1")
                            .arg(socket.errorString());
    socket.disconnectFromServer();
    return sent;
}

} // namespace skelmar
