/*
 * Manages the site data folders inside one sites folder. IsValidSiteName checks a name before it
 * is joined into a path, and SiteDataFolder is the one place that turns a name into
 * "<sites>/<name>/"; existence, rename and delete all go through it, while SiteNames lists only
 * folders whose names pass the check. Failures come back as false, with a message through an
 * optional pointer.
 */
#include "sites/u_SkelmarSites.h"

#include "base/AppPaths.h"
#include "settings/Settings.h"
#include "sites/SitesTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// Callers may pass a null pointer when they need no message.
void SetError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

} // namespace

QString DefaultSitesFolder(const Settings &settings)
{
    return WithTrailingSeparator(settings.SiteDir());
}

bool IsValidSiteName(const QString &name, QString *errorMessage)
{
    if (name.trimmed().isEmpty()) {
        SetError(errorMessage, sitetexts::sSiteNameEmpty.toString());
        return false;
    }
    // With "/" and "\" refused and a leading dot refused below, neither ".." nor "a/../b" can
    // become a site name.
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name) {
        if (kRefused.contains(c) || c.category() == QChar::Other_Control) {
            SetError(errorMessage, sitetexts::sSiteNameCharacters.toString());
            return false;
        }
    }
    // at(0) is safe: the trimmed check above proves the name is not empty.
    if (name.startsWith(u'.') || name.at(0).isSpace()) {
        SetError(errorMessage, sitetexts::sSiteNameLeading.toString());
        return false;
    }
    return true;
}

// For a sites folder "/srv/sites/" and the name "blog" the result is "/srv/sites/blog/"; an
// invalid name or an empty sites folder gives an empty string.
QString SiteDataFolder(const QString &sitesFolder, const QString &name)
{
    if (!IsValidSiteName(name) || sitesFolder.isEmpty())
        return {};
    return WithTrailingSeparator(sitesFolder) + name + u'/';
}

bool SiteExists(const QString &sitesFolder, const QString &name)
{
    const QString folder = SiteDataFolder(sitesFolder, name);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

// Folders whose names fail the check are skipped, so they cannot be renamed or deleted through
// these functions.
QStringList SiteNames(const QString &sitesFolder)
{
    QStringList names;
    const QStringList entries = QDir(sitesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (IsValidSiteName(entry))
            names << entry;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool RenameSite(const QString &sitesFolder, const QString &oldName, const QString &newName,
                QString *errorMessage)
{
    const QString from = SiteDataFolder(sitesFolder, oldName);
    const QString to = SiteDataFolder(sitesFolder, newName);
    if (from.isEmpty() || !IsValidSiteName(newName, errorMessage))
        return false;
    if (!QFileInfo(from).isDir()) {
        SetError(errorMessage, sitetexts::sSiteNotFoundByName.toString().arg(oldName));
        return false;
    }
    // chopped(1) drops the final "/", so a file with the new name counts as taken as well as a
    // folder.
    if (QFileInfo::exists(to.chopped(1))) {
        SetError(errorMessage, sitetexts::sSiteExists.toString());
        return false;
    }
    if (!QDir().rename(from.chopped(1), to.chopped(1))) {
        SetError(errorMessage, sitetexts::sSiteRenameFailed.toString());
        return false;
    }
    return true;
}

bool DeleteSite(const QString &sitesFolder, const QString &name, QString *errorMessage)
{
    const QString folder = SiteDataFolder(sitesFolder, name);
    if (folder.isEmpty()) {
        // Called again only to fill the message with the reason the name was refused.
        IsValidSiteName(name, errorMessage);
        return false;
    }
    const QFileInfo info(folder.chopped(1));
    // A linked site folder is refused, so deleting never empties the folder a link points at.
    if (!info.isDir() || info.isSymLink()) {
        SetError(errorMessage, sitetexts::sSiteNotFoundByName.toString().arg(name));
        return false;
    }
    if (!info.isWritable()) {
        SetError(errorMessage, sitetexts::sSiteReadOnly.toString().arg(name));
        return false;
    }
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A site folder holds files only (and the leftovers of a save); a
        // link is removed itself, never what it points at.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed) {
            SetError(errorMessage, sitetexts::sSiteDeleteFailed.toString().arg(name, entry.filePath()));
            return false;
        }
    }
    // rmdir removes only an empty folder, so it fails if anything remained after the loop.
    if (!dir.rmdir(folder)) {
        SetError(errorMessage, sitetexts::sSiteDeleteFailed.toString().arg(name, folder));
        return false;
    }
    return true;
}

} // namespace skelmar
