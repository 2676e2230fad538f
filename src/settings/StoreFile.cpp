/*
 * Reads a settings store file and sorts the outcome into missing, read or refused; reason is
 * filled only when the file is refused.
 */
#include "settings/StoreFile.h"

#include "base/BoundedRead.h"

#include <QFile>
#include <QFileInfo>

namespace skelmar {

StoreFileRead ReadStoreFile(const QString &path, QByteArray *bytes, QString *reason)
{
    const QFileInfo info(path);
    // A dangling symlink does not exist but is still a symlink, so it goes on to be refused
    // instead of counting as an empty store.
    if (!info.exists() && !info.isSymLink())
        return StoreFileRead::Missing;
    if (!info.isFile()) {
        *reason = QStringLiteral("it is not a regular file");
        return StoreFileRead::Refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return StoreFileRead::Refused;
    }
    // The read stops at kDefaultInputLimit, so an oversized file is refused rather than loaded
    // whole.
    if (!ReadAllBounded(file, kDefaultInputLimit, bytes, reason))
        return StoreFileRead::Refused;
    return StoreFileRead::Read;
}

} // namespace skelmar
