/*
 * Writes a file so that it is either replaced whole or left as it was. For a new path or an
 * existing regular file, AtomicFileWriter uses a QSaveFile, which writes to a temporary file and
 * puts it in place on Commit. For an existing path that is not a regular file (a device or pipe,
 * say), it writes in place through a plain QFile. Calls go Open, Write, Commit: the first failure
 * is recorded with its code and cancels the save, and later calls just return false.
 * WriteFileAtomically runs the three steps and copies out the error.
 */
#include "base/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace skelmar {

namespace {

// Gives the new file the owner, group and mode of the one it replaces. Only
// root may give a file away; anyone else keeps what the system allows (the
// group when the user belongs to it), as any editor does.
void KeepOwnerAndMode(int descriptor, const struct stat &old)
{
    // Changing the owner fails for anyone but root; the retry with uid -1 changes only the group.
    // Both results are ignored on purpose, and the (void)! form silences unused-result warnings.
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(descriptor, uid_t(-1), old.st_gid);
    // After fchown: changing the owner clears the set-user and set-group bits.
    (void)!::fchmod(descriptor, old.st_mode & 07777);
}

} // namespace

AtomicFileWriter::AtomicFileWriter() = default;

AtomicFileWriter::~AtomicFileWriter()
{
    // A writer destroyed without a successful Commit discards its temporary, leaving the target
    // untouched; after a commit the file is no longer open.
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get()); save && save->isOpen())
        save->cancelWriting();
}

bool AtomicFileWriter::Fail(QFileDevice::FileError kind, const QString &why)
{
    // Only the first failure is kept, so a cascade of later errors cannot hide the cause.
    if (m_error.isEmpty()) {
        m_error = why;
        m_errorCode = kind;
    }
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get()); save && save->isOpen())
        save->cancelWriting();
    return false;
}

bool AtomicFileWriter::FailFromDevice()
{
    return Fail(m_file->error(), m_file->errorString());
}

bool AtomicFileWriter::Open(const QString &path, std::optional<QFileDevice::Permissions> permissions)
{
    struct stat old
    {
    };
    // stat follows symbolic links, so a link is judged by what it points to.
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Fail(QFileDevice::OpenError, QStringLiteral("it is a folder"));
    m_inPlace = exists && !S_ISREG(old.st_mode);
    if (m_inPlace)
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FailFromDevice();
    if (m_inPlace)
        return true;
    // Applied to the temporary's descriptor before any data is written, so the replacement keeps
    // the old file's owner and mode. Explicit permissions then override that mode.
    if (exists)
        KeepOwnerAndMode(m_file->handle(), old);
    if (permissions && !m_file->setPermissions(*permissions))
        return FailFromDevice();
    return true;
}

bool AtomicFileWriter::Write(const char *data, qint64 size)
{
    // Once a failure is recorded, Write returns false and leaves the message as it was.
    if (!m_error.isEmpty() || !m_file || !m_file->isOpen())
        return m_error.isEmpty() ? Fail(QFileDevice::WriteError, QStringLiteral("the file is not open"))
                                 : false;
    qint64 written = 0;
    // write may take less than asked, so the loop continues until all bytes are written. A return
    // of zero with no device error counts as an incomplete write.
    while (written < size) {
        const qint64 n = m_file->write(data + written, size - written);
        if (n <= 0) {
            if (m_file->error() != QFileDevice::NoError)
                return FailFromDevice();
            return Fail(QFileDevice::WriteError, QStringLiteral("the file could not be written whole"));
        }
        written += n;
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (!m_error.isEmpty() || !m_file || !m_file->isOpen())
        return m_error.isEmpty() ? Fail(QFileDevice::WriteError, QStringLiteral("the file is not open"))
                                 : false;
    if (m_inPlace) {
        m_file->close();
        // In-place writes have no temporary, so closing is the commit and its error is the result.
        return m_file->error() == QFileDevice::NoError || FailFromDevice();
    }
    if (!static_cast<QSaveFile *>(m_file.get())->commit())
        return FailFromDevice();
    return true;
}

bool WriteFileAtomically(const QString &path, const QByteArray &data,
                         std::optional<QFileDevice::Permissions> permissions, QString *errorMessage,
                         QFileDevice::FileError *errorCode)
{
    AtomicFileWriter writer;
    // Short-circuit order: Write runs only after a successful Open, and Commit only after a
    // complete Write.
    const bool written = writer.Open(path, permissions) && writer.Write(data) && writer.Commit();
    if (!written) {
        if (errorMessage)
            *errorMessage = writer.Error();
        if (errorCode)
            *errorCode = writer.ErrorCode();
    }
    return written;
}

} // namespace skelmar
