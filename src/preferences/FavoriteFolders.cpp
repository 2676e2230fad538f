/*
 * Brings favourite folders to one form without a trailing separator and compares them ignoring
 * case. The whole list is loaded and saved through RegReadList and RegWriteList. AddFavorite and
 * RemoveFavorite each load the list, change it and rewrite it in full.
 */
#include "preferences/FavoriteFolders.h"

#include "preferences/PreferencesTexts.h"
#include "settings/u_RegProcs.h"

namespace skelmar {

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QString Key()
{
    return texts::sFavoritesKey.toString();
}

} // namespace

QString StripFavoriteSeparator(const QString &folder)
{
    // "/home/" becomes "/home", and only one separator goes ("a//" gives "a/"). A single-character
    // "/" is returned untouched.
    if (folder.size() < 2 || !IsSeparator(folder.back()))
        return folder;
    const QString stripped = folder.chopped(1);
    // "C:" alone would name the drive's current folder, not its root.
    if (stripped.size() == 2 && stripped[1] == QLatin1Char(':'))
        return folder;
    return stripped;
}

bool ContainsFavorite(const QStringList &list, const QString &folder)
{
    const QString wanted = StripFavoriteSeparator(folder);
    for (const QString &entry : list)
        if (StripFavoriteSeparator(entry).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList LoadFavorites()
{
    QStringList list;
    RegReadList(Key(), list);
    return list;
}

bool SaveFavorites(const QStringList &list)
{
    QStringList stored;
    for (const QString &folder : list)
        if (!folder.isEmpty() && !ContainsFavorite(stored, folder))
            stored << StripFavoriteSeparator(folder);
    return RegWriteList(Key(), stored);
}

bool AddFavorite(const QString &folder)
{
    QStringList list = LoadFavorites();
    if (folder.isEmpty() || ContainsFavorite(list, folder))
        return false;
    list << StripFavoriteSeparator(folder);
    return SaveFavorites(list);
}

bool RemoveFavorite(const QString &folder)
{
    const QString wanted = StripFavoriteSeparator(folder);
    QStringList list = LoadFavorites();
    const qsizetype before = list.size();
    list.removeIf([&](const QString &entry) {
        return StripFavoriteSeparator(entry).compare(wanted, Qt::CaseInsensitive) == 0;
    });
    // Every matching entry is removed. When none matched, nothing is written and the result is
    // false.
    return list.size() != before && SaveFavorites(list);
}

} // namespace skelmar
