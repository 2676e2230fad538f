#pragma once

// The favourite folders of the program's open and save dialogs: one list
// shared by every dialog, kept in the settings store as a history list (one
// value per folder, in list order). Folders are stored without a trailing
// separator, except a root, which stays whole.

#include <QString>
#include <QStringList>

namespace skelmar {

// One trailing "/" or "\" removed, unless that would take a root ("/",
// "C:\") apart.
QString StripFavoriteSeparator(const QString &folder);

// Whether list holds folder, letter case and a trailing separator aside.
bool ContainsFavorite(const QStringList &list, const QString &folder);

QStringList LoadFavorites();
// Rewrites the whole list; false when the store could not be saved.
bool SaveFavorites(const QStringList &list);
// Appends the folder unless it is listed already; false when it was listed
// or could not be saved.
bool AddFavorite(const QString &folder);
bool RemoveFavorite(const QString &folder);

} // namespace skelmar
