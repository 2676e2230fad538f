/*
 * Holds the preference texts as compile-time string views. Callers turn them into QString with
 * toString and fill %1 and %2 with QString::arg.
 */
#pragma once

// The user-visible texts of the preferences subsystem.

#include <QStringView>

namespace skelmar::texts {

// Keyboard Shortcuts page of the Options dialog.
inline constexpr QStringView sShortcutResetConfirm = u"This will clear all custom shortcuts.  Continue?";
// %1 is the default file's path.
inline constexpr QStringView sDefaultShortcutFileMissing =
    u"The default shortcut file \"%1\" could not be found.";
// AssignShortcut shows this and refuses F1 before any other check.
inline constexpr QStringView sF1Reserved =
    u"F1 is reserved for help - it cannot be assigned to a different action.";
// %1 is the other command's caption with its '&' removed.
inline constexpr QStringView sShortcutAlreadyAssigned =
    u"This shortcut is already assigned to the command \"%1\".  Do you wish to reassign it?";
// An '&' marks the accelerator letter of a label, as in the command table's captions.
inline constexpr QStringView sShortcutAssign = u"A&ssign";
inline constexpr QStringView sShortcutReset = u"Reset to &Defaults";
inline constexpr QStringView sShortcutColumnCommand = u"Command";
inline constexpr QStringView sShortcutColumnShortcut = u"Shortcut";
// %1 is the file's path and %2 the reason the write failed.
inline constexpr QStringView sShortcutFileWriteFailed = u"The shortcut file \"%1\" could not be written: %2";

// Favourite folders of the open and save dialogs.
inline constexpr QStringView sFavoritesKey = u"Software\\Halvern\\Skelmar\\2.5\\Favorites";
inline constexpr QStringView sFavoritesLabel = u"&Favorites:";
inline constexpr QStringView sEditFavoritesHint = u"Edit favorites";
inline constexpr QStringView sFavoriteFoldersCaption = u"Favorite Folders";
inline constexpr QStringView sAddFavorite = u"&Add...";
inline constexpr QStringView sRemoveFavorite = u"&Remove";
inline constexpr QStringView sMoveFavoriteUp = u"Move &Up";
inline constexpr QStringView sMoveFavoriteDown = u"Move &Down";
inline constexpr QStringView sAddFavoriteTitle = u"Add Folder to Favorites";
inline constexpr QStringView sFavoriteExists = u"This folder already exists in your list of favorites.";
// %1 is the favourite's path.
inline constexpr QStringView sFavoriteGone =
    u"The path \"%1\" is no longer valid.  Do you wish to remove it from your favorites?";

} // namespace skelmar::texts
