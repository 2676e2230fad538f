/*
 * Maps each list the user can clear to the settings-store keys that hold it, and deletes those
 * keys. ResetListKeys joins each relative name onto SettingsRootKey() with a backslash.
 * ClearResetList walks those keys and deletes each one that exists.
 */
#include "options/ResetLists.h"

#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

QStringList ResetListKeys(TqsResetList list)
{
    QStringList names;
    // The switch has no default, so a value outside the enum leaves names empty and no keys are
    // returned.
    switch (list) {
    case TqsResetList::RecentFiles:
        names = {QStringLiteral("RecentFiles")};
        break;
    case TqsResetList::SelectorClasses:
        names = {QStringLiteral("SavedCombo\\SelectorClasses"), QStringLiteral("SavedClasses")};
        break;
    case TqsResetList::OpenFromWebUrls:
        names = {QStringLiteral("SavedCombo\\OpenFromWeb"), QStringLiteral("OpenFromWeb")};
        break;
    case TqsResetList::FindReplaceTexts:
        names = {QStringLiteral("SavedCombo\\FindText"), QStringLiteral("SavedCombo\\ReplaceText"),
                 QStringLiteral("Find")};
        break;
    case TqsResetList::SiteRootFolders:
        // The New Site dialog keeps its root folders with the "Map From"
        // history and its aliases under their own name.
        names = {QStringLiteral("SavedCombo\\MapFrom"), QStringLiteral("SavedCombo\\SiteRootFolders"),
                 QStringLiteral("Sites\\SiteRootFolders"), QStringLiteral("Sites\\SiteProjectFiles")};
        break;
    }
    QStringList keys;
    // For example, RecentFiles gives exactly one key: the settings root, a backslash, then
    // "RecentFiles".
    for (const QString &name : std::as_const(names))
        keys << SettingsRootKey() + QLatin1Char('\\') + name;
    return keys;
}

bool ClearResetList(TqsResetList list)
{
    bool cleared = true;
    for (const QString &key : ResetListKeys(list)) {
        // Keys that are absent are skipped and do not count as failures, so clearing an already
        // empty list returns true. RegDeleteKey comes first in the &&, so every key is still tried
        // after an earlier one fails.
        if (RegKeyExists(key))
            cleared = RegDeleteKey(key) && cleared;
    }
    return cleared;
}

} // namespace skelmar
