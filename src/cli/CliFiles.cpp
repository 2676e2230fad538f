#include "cli/CliFiles.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace skelmar::cli {

namespace {

// Device and inode of an existing file (links followed); false when it does
// not exist or cannot be examined.
bool FileIdentity(const QString &path, dev_t *device, ino_t *inode)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *device = info.st_dev;
    *inode = info.st_ino;
    return true;
}

} // namespace

bool SameFile(const QString &a, const QString &b)
{
    dev_t deviceA = 0, deviceB = 0;
    ino_t inodeA = 0, inodeB = 0;
    const bool existsA = FileIdentity(a, &deviceA, &inodeA);
    const bool existsB = FileIdentity(b, &deviceB, &inodeB);
    if (existsA && existsB)
        return deviceA == deviceB && inodeA == inodeB;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool OutputOverwritesInput(const QString &output, const QString &input)
{
    return !output.isEmpty() && output != QLatin1String("-") && input != QLatin1String("-") &&
           SameFile(output, input);
}

QString InputOverwrittenBy(const QString &output, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        if (OutputOverwritesInput(output, input))
            return input;
    }
    return QString();
}

} // namespace skelmar::cli
