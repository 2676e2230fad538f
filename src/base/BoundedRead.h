#pragma once

// Reading a whole input with a ceiling. A sheet, a settings file or a
// definition is read into memory whole; without a ceiling, /dev/zero or an
// endless pipe would be read until the allocator gives up.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace skelmar {

// Large enough for any real style sheet, small enough to fail long before
// memory runs out.
inline constexpr qint64 kDefaultInputLimit = 256LL * 1024 * 1024;

// Reads everything the open device holds, up to `limit` bytes. False with the
// reason (ready to follow "cannot read FILE: ") when there is more than that
// or the device fails.
bool ReadAllBounded(QIODevice &device, qint64 limit, QByteArray *bytes, QString *reason);

// "256 MB", "12 KB", "100 bytes": a size for messages.
QString SizeText(qint64 bytes);

} // namespace skelmar
