#pragma once

// Replaces a file whole or not at all.
//
// QSaveFile alone is not enough: a write cut short (disk full, file size
// limit) is not reported by commit(), which then renames a truncated file over
// the good one. This writes unbuffered, checks that every byte went out, and
// only then commits.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace skelmar {

// Writes data to path through a temporary file in the same folder. The
// permissions, when given, are set on the temporary file before any byte is
// written. On failure the old file is untouched and the error says why.
bool WriteFileAtomically(const QString &path, const QByteArray &data,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                         QString *errorMessage = nullptr);

} // namespace skelmar
