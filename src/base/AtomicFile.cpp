#include "base/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace skelmar {

namespace {

// Where a failure is reported: the reason for the user and the error kind.
struct FailureSink
{
    QString *message = nullptr;
    QFileDevice::FileError *code = nullptr;

    bool Fail(QFileDevice::FileError kind, const QString &why) const
    {
        if (message)
            *message = why;
        if (code)
            *code = kind;
        return false;
    }
    bool Fail(const QFileDevice &file) const { return Fail(file.error(), file.errorString()); }
};

// Writes every byte to an open device; false with the reason otherwise.
bool WriteAll(QFileDevice &file, const QByteArray &data, const FailureSink &sink)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) {
            if (file.error() != QFileDevice::NoError)
                return sink.Fail(file);
            return sink.Fail(QFileDevice::WriteError, QStringLiteral("the file could not be written whole"));
        }
        written += n;
    }
    return true;
}

// A device, FIFO or socket takes the bytes as they come; there is nothing to
// replace and no old content to keep.
bool WriteInPlace(const QString &path, const QByteArray &data, const FailureSink &sink)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return sink.Fail(file);
    if (!WriteAll(file, data, sink))
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return sink.Fail(file);
    return true;
}

// Gives the new file the owner, group and mode of the one it replaces. Only
// root may give a file away; anyone else keeps what the system allows (the
// group when the user belongs to it), as any editor does.
void KeepOwnerAndMode(int descriptor, const struct stat &old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(descriptor, uid_t(-1), old.st_gid);
    // After fchown: changing the owner clears the set-user and set-group bits.
    (void)!::fchmod(descriptor, old.st_mode & 07777);
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &data,
                         std::optional<QFileDevice::Permissions> permissions, QString *errorMessage,
                         QFileDevice::FileError *errorCode)
{
    const FailureSink sink{errorMessage, errorCode};
    struct stat old
    {
    };
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return sink.Fail(QFileDevice::OpenError, QStringLiteral("it is a folder"));
    if (exists && !S_ISREG(old.st_mode))
        return WriteInPlace(path, data, sink);

    QSaveFile file(path);
    auto fail = [&] {
        sink.Fail(file);
        if (file.isOpen())
            file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    if (exists)
        KeepOwnerAndMode(file.handle(), old);
    if (permissions && !file.setPermissions(*permissions))
        return fail();
    if (!WriteAll(file, data, sink)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail();
    return true;
}

} // namespace skelmar
