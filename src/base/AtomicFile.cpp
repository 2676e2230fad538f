#include "base/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace skelmar {

namespace {

bool Fail(QString *errorMessage, const QString &why)
{
    if (errorMessage)
        *errorMessage = why;
    return false;
}

QString ShortWrite()
{
    return QStringLiteral("the file could not be written whole");
}

// Writes every byte to an open device; false with the reason otherwise.
bool WriteAll(QFileDevice &file, const QByteArray &data, QString *errorMessage)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return Fail(errorMessage,
                        file.error() != QFileDevice::NoError ? file.errorString() : ShortWrite());
        written += n;
    }
    return true;
}

// A device, FIFO or socket takes the bytes as they come; there is nothing to
// replace and no old content to keep.
bool WriteInPlace(const QString &path, const QByteArray &data, QString *errorMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(errorMessage, file.errorString());
    if (!WriteAll(file, data, errorMessage))
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Fail(errorMessage, file.errorString());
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
                         std::optional<QFileDevice::Permissions> permissions, QString *errorMessage)
{
    struct stat old
    {
    };
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Fail(errorMessage, QStringLiteral("it is a folder"));
    if (exists && !S_ISREG(old.st_mode))
        return WriteInPlace(path, data, errorMessage);

    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (file.isOpen())
            file.cancelWriting();
        return Fail(errorMessage, why);
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (exists)
        KeepOwnerAndMode(file.handle(), old);
    if (permissions && !file.setPermissions(*permissions))
        return fail(file.errorString());
    if (!WriteAll(file, data, errorMessage)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace skelmar
