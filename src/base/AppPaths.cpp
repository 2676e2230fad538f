/*
 * Works out the three folders the program uses (shipped data, the writable user folder and the
 * settings folder), each returned ending in '/'. Each folder has a process-wide override kept in a
 * function-local static string, and an empty override means the default is used. The data folder's
 * default is found once by probing paths beside the executable. The user folder is created and
 * seeded from the data folder's user/ subfolder when it does not yet exist, and each seed file is
 * written through WriteFileAtomically.
 */
#include "base/AppPaths.h"

#include "base/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace skelmar {

namespace {
// Each override starts empty on first call, and empty means "no override".
QString &DataOverride()
{
    static QString path;
    return path;
}
QString &UserOverride()
{
    static QString path;
    return path;
}
QString &ConfigOverride()
{
    static QString path;
    return path;
}
} // namespace

void InitApplicationIdentity()
{
    // The folders QStandardPaths derives for the user and config locations use these names.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("skelmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKELMAR_VERSION));
}

QString WithTrailingSeparator(const QString &path)
{
    // An empty path stays empty, so SetDataFolder("") clears the override; "docs" becomes "docs/".
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString AppPaths::FindDataFolder()
{
    // Build tree: <build>/bin/<exe> with <build>/data. Installed:
    // <prefix>/bin/<exe> with <prefix>/share/skelmar.
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Probed in order and the first existing folder wins, so a build tree's data/ is preferred
    // over an installed share/skelmar.
    const QString candidates[] = {exeDir + QStringLiteral("/../data"),
                                  exeDir + QStringLiteral("/../share/skelmar"),
                                  exeDir + QStringLiteral("/data")};
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return WithTrailingSeparator(QDir::cleanPath(candidate));
    }
    // When none exists, the first candidate is still returned, so callers get a path and their
    // later reads fail there.
    return WithTrailingSeparator(QDir::cleanPath(candidates[0]));
}

QString AppPaths::DataFolder()
{
    if (!DataOverride().isEmpty())
        return DataOverride();
    // Probed only on the first call without an override and kept for the process; an override set
    // later still takes precedence on every call.
    static const QString found = FindDataFolder();
    return found;
}

QString AppPaths::UserFolder()
{
    QString folder = UserOverride();
    if (folder.isEmpty())
        folder = WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Seeding depends on the folder not existing, so an existing but empty folder is not filled
    // again.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        SeedUserFolder(folder);
    }
    return folder;
}

QString AppPaths::ConfigFolder()
{
    if (!ConfigOverride().isEmpty())
        return ConfigOverride();
    return WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void AppPaths::SetDataFolder(const QString &path)
{
    DataOverride() = WithTrailingSeparator(path);
}
void AppPaths::SetUserFolder(const QString &path)
{
    UserOverride() = WithTrailingSeparator(path);
}
void AppPaths::SetConfigFolder(const QString &path)
{
    ConfigOverride() = WithTrailingSeparator(path);
}

void AppPaths::SeedUserFolder(const QString &userFolder)
{
    // Copies data/user/ into a new user folder; existing files are never
    // overwritten because seeding only runs when the folder did not exist.
    const QString seed = DataFolder() + QStringLiteral("user");
    // Subfolders keep their place: seed/layouts/a.xml becomes userFolder + "layouts/a.xml", which
    // relies on userFolder ending in '/'.
    QDirIterator it(seed, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(seed).relativeFilePath(source);
        const QString target = userFolder + relative;
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Whole or not at all: a seed cut short by a full disk would pass for
        // the user's own file at every later start.
        QFile in(source);
        QString error;
        // A failed file is logged and the loop goes on with the next one. When opening the source
        // failed, error is still empty, so the source's own message is shown.
        if (!in.open(QIODevice::ReadOnly) || !WriteFileAtomically(target, in.readAll(), std::nullopt, &error))
            qWarning().noquote() << "cannot seed" << target << ":"
                                 << (error.isEmpty() ? in.errorString() : error);
    }
}

} // namespace skelmar
