#include "base/LocalListener.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace skelmar {

namespace {

// Long enough for the peer to let go of descriptors, short enough that a
// waiting start hardly notices.
constexpr int kRetryMs = 100;
constexpr int kBacklog = 64;

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

LocalListener::LocalListener(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_notifier)
            m_notifier->setEnabled(true);
        AcceptPending();
    });
}

LocalListener::~LocalListener()
{
    Close();
}

bool LocalListener::Listen(const QString &path, QString *errorMessage)
{
    auto fail = [&](const QString &why) {
        if (errorMessage)
            *errorMessage = why;
        Close();
        return false;
    };
    Close();
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return fail(QStringLiteral("the path %1 is too long for a socket").arg(path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));

    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return fail(SystemError());
    // A socket file left by a crashed instance would block bind(); the lock
    // file the caller holds says no live instance uses it.
    ::unlink(name.constData());
    if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return fail(SystemError());
    m_path = path;
    // The folder is the user's own (mode 0700); the file is made owner-only
    // as well, and peers are checked by user id when they connect.
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(m_fd, kBacklog) != 0)
        return fail(SystemError());
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::AcceptPending);
    return true;
}

void LocalListener::Close()
{
    m_retry.stop();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
}

void LocalListener::AcceptPending()
{
    while (m_fd >= 0) {
        const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0) {
            emit Accepted(connection);
            continue;
        }
        switch (errno) {
        case EINTR:
        case ECONNABORTED: // the peer gave up while waiting; the next may not
        case EPROTO:
            continue;
        case EAGAIN:
            return;
        default:
            // Out of descriptors or memory: the peer stays in the backlog.
            // Accepting again at once would fail again and spin.
            if (m_notifier)
                m_notifier->setEnabled(false);
            m_retry.start();
            return;
        }
    }
}

} // namespace skelmar
