#pragma once

// The one way the program writes a file: whole or not at all.
//
// QSaveFile alone is not enough: a write cut short (disk full, file size
// limit) is not reported by commit(), which then renames a truncated file over
// the good one. This writes unbuffered, checks that every byte went out, and
// only then commits.
//
// Only a regular file (or a name that does not exist yet) is replaced. A name
// that denotes a device, a FIFO or a socket ("-o /dev/null", a pipe a script
// reads from) is written in place: replacing it would put a plain file where
// the system expects the device.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>
#include <optional>

namespace skelmar {

// The same rule for output made piece by piece (a report of a million
// findings): Open, Write as often as needed, then Commit. Nothing shows at
// the path until Commit succeeds; a writer destroyed without Commit leaves
// the old file as it was. After the first failure every call returns false
// and Error() says why.
class AtomicFileWriter
{
public:
    AtomicFileWriter();
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    bool Open(const QString &path, std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    bool Write(const char *data, qint64 size);
    bool Write(const QByteArray &data) { return Write(data.constData(), data.size()); }
    bool Commit();

    QString Error() const { return m_error; }
    QFileDevice::FileError ErrorCode() const { return m_errorCode; }

private:
    bool Fail(QFileDevice::FileError kind, const QString &why);
    bool FailFromDevice();

    std::unique_ptr<QFileDevice> m_file; // a QSaveFile, or a QFile written in place
    bool m_inPlace = false;
    QString m_error;
    QFileDevice::FileError m_errorCode = QFileDevice::NoError;
};

// Writes data to path through a temporary file in the same folder. The
// permissions, when given, are set on the temporary file before any byte is
// written; otherwise a file that exists keeps its mode. A file that exists
// keeps its owner and group as far as this process may set them. On failure
// the old file is untouched, the message says why (the reason only, without
// the path) and the code tells what kind of failure it was.
bool WriteFileAtomically(const QString &path, const QByteArray &data,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                         QString *errorMessage = nullptr, QFileDevice::FileError *errorCode = nullptr);

} // namespace skelmar
