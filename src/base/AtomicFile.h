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

#include <optional>

namespace skelmar {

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
