#pragma once

// One running instance per user. The first start holds a lock file and listens
// on a local socket in the user's runtime folder; a later start finds the lock
// held, connects, and hands over two requests: activate, and the command-line
// text to process (any length). The later start then ends without a window.
//
// The socket is private to the user: it lives in the runtime folder (mode
// 0700 by the XDG rules), is created owner-only, and on Linux every peer's
// user id is checked against ours before anything it sends is read.
//
// Whatever a peer does, the running instance stays reachable: a connection
// lives for a short deadline, only so many are served at once, the bytes
// buffered for all of them together are capped, and a failed accept only
// pauses accepting (see LocalListener).
//
// Threads: the receiving side lives on the thread that owns the object (the
// GUI thread) and reports through signals. HandOver blocks and may run on any
// thread; it needs no event loop.

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QLocalSocket;
class QLockFile;

namespace skelmar {

class HandOverFrameReader;
class LocalListener;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // key names the lock and the socket; runtimeFolder empty = the user's
    // runtime folder (tests pass a temporary one).
    explicit SingleInstance(const QString &key, const QString &runtimeFolder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome
    {
        Primary,
        AnotherRuns,
        Failed
    };

    // Takes the lock (a lock left by a process that no longer runs is taken
    // over) and starts listening. AnotherRuns when a live instance holds it.
    Outcome Start(QString *errorMessage = nullptr);

    // As a later start: asks the running instance to come to the front and to
    // process commandLine (skipped when empty). Blocks until the running
    // instance has acknowledged both, or timeoutMs passed.
    bool HandOver(const QString &commandLine, int timeoutMs = 10000, QString *errorMessage = nullptr) const;

    QString LockPath() const;
    QString SocketPath() const;

    // Frame kinds on the wire (see HandOverFrames.h). The receiver answers
    // each frame with one acknowledgement byte.
    static constexpr char kActivate = 'A';
    static constexpr char kCommandLine = 'C';
    static constexpr char kAck = 'K';

    // What the running instance grants its peers. A hand-over takes a few
    // milliseconds and a command line is at most the system's argument
    // limit (2 MB on Linux), so the defaults never stop a real start.
    struct Limits
    {
        int connectionDeadlineMs = 10000;
        int maxConnections = 16;
        quint32 maxFrameText = 8u * 1024u * 1024u;
        qint64 maxBufferedTotal = 32LL * 1024 * 1024;
    };
    // Before Start; tests use small ones.
    void SetLimits(const Limits &limits) { m_limits = limits; }
    // Connections being served now.
    int ConnectionCount() const { return int(m_connections.size()); }

signals:
    void ActivateRequested();
    void CommandLineReceived(const QString &text);

private:
    struct Connection;

    void OnAccepted(int descriptor);
    void ReadFrames(QLocalSocket *socket);
    void Drop(QLocalSocket *socket);
    qint64 BufferedTotal() const;

    QString m_folder;
    QString m_key;
    Limits m_limits;
    std::unique_ptr<QLockFile> m_lock;
    LocalListener *m_listener = nullptr; // child of this
    // Keyed by the socket, which is a child of this and deleted later.
    std::map<QLocalSocket *, std::unique_ptr<Connection>> m_connections;
};

// Whether the process at the other end of a connected local socket runs under
// our user id. Where the platform cannot tell, true.
bool PeerIsSameUser(qintptr socketDescriptor);

} // namespace skelmar
