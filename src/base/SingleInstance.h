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
// Threads: the receiving side lives on the thread that owns the object (the
// GUI thread) and reports through signals. HandOver blocks and may run on any
// thread; it needs no event loop.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace skelmar {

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

    // Frame kinds on the wire: one kind byte, a 4-byte big-endian length and
    // that many bytes of UTF-8 text. The receiver answers each frame with one
    // acknowledgement byte.
    static constexpr char kActivate = 'A';
    static constexpr char kCommandLine = 'C';
    static constexpr char kAck = 'K';

signals:
    void ActivateRequested();
    void CommandLineReceived(const QString &text);

private:
    void OnNewConnection();
    void ReadFrames(QLocalSocket *socket);

    QString m_folder;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr; // child of this
};

// Whether the process at the other end of a connected local socket runs under
// our user id. Where the platform cannot tell, true.
bool PeerIsSameUser(qintptr socketDescriptor);

} // namespace skelmar
