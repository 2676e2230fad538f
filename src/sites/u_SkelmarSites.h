#pragma once

// The sites folder: one folder per site, named after the site. Names are
// checked before they become folder names, so no name reaches outside the
// sites folder.

#include <QString>
#include <QStringList>

namespace skelmar {

class Settings;

// The sites folder of the settings (SiteDir), ending in "/".
QString DefaultSitesFolder(const Settings &settings);

// Whether a name may name a site: not empty, no "\ / : * ? \" < > |" nor
// control characters, not starting with a dot or a blank. The message says
// what is wrong.
bool IsValidSiteName(const QString &name, QString *errorMessage = nullptr);

// The data folder of a site ("<sites>/<name>/"); empty for an invalid name.
QString SiteDataFolder(const QString &sitesFolder, const QString &name);
bool SiteExists(const QString &sitesFolder, const QString &name);
// The site names, sorted without regard to case.
QStringList SiteNames(const QString &sitesFolder);

// Renames a site's folder; refused when the new name is taken or invalid.
bool RenameSite(const QString &sitesFolder, const QString &oldName, const QString &newName,
                QString *errorMessage = nullptr);
// Deletes a site's files and its folder; refused for a read-only folder.
// Only the site's own files are touched: links are removed, not followed.
bool DeleteSite(const QString &sitesFolder, const QString &name, QString *errorMessage = nullptr);

} // namespace skelmar
