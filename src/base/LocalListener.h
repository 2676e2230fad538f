#pragma once

// A listening local (Unix domain) socket that stays up whatever happens to a
// single connection attempt. QLocalServer closes itself and deletes its
// socket file when one accept() fails, which it does when the process runs
// out of file descriptors; every later start would then find a running
// instance that never answers. Here a failed accept only pauses accepting
// for a moment: the peer waits in the backlog and is taken once descriptors
// are free again.
//
// The socket file is made owner-only. Threads: lives on the thread that owns
// it and reports through a signal.

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace skelmar {

class LocalListener : public QObject
{
    Q_OBJECT

public:
    explicit LocalListener(QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at path, replacing a socket file a crashed process left there;
    // false with the reason otherwise.
    bool Listen(const QString &path, QString *errorMessage);
    void Close();
    bool IsListening() const { return m_fd >= 0; }

signals:
    // A connection was accepted; the receiver owns the descriptor (it is
    // close-on-exec and non-blocking).
    void Accepted(int descriptor);

private:
    void AcceptPending();

    int m_fd = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr; // child of this
    QTimer m_retry;                        // resumes accepting after a failure
};

} // namespace skelmar
