#pragma once

// Reading a settings store file from disk. Only a regular file is read: a
// FIFO or a device at the store's path would block start-up or never end.

#include <QByteArray>
#include <QString>

namespace skelmar {

enum class StoreFileRead
{
    Missing, // no file: an empty store
    Read,    // the bytes are the file's
    Refused, // not a regular file, too large, or unreadable; the reason says
};

StoreFileRead ReadStoreFile(const QString &path, QByteArray *bytes, QString *reason);

} // namespace skelmar
