/*
 * Display strings for the layout commands, the Manage Layouts dialog and the two customisation
 * dialogs, kept as QStringView constants that callers turn into a QString with toString(). The %1
 * and %2 markers are left for the caller to fill in.
 */
#pragma once

// The texts of the layout commands and the Manage Layouts dialog.

#include <QStringView>

namespace skelmar::layouttext {

// %1 takes the layout's name.
inline constexpr QStringView sInvalidLayout =
    u"The layout \"%1\" isn't valid for this version of Skelmar.  Either it is corrupt or was created with a "
    u"different version of Skelmar.";
inline constexpr QStringView sManageLayoutsCaption = u"Manage Layouts";
// In these captions the ampersand marks the letter Qt underlines as the keyboard mnemonic; it is
// not shown.
inline constexpr QStringView sOpen = u"&Open";
inline constexpr QStringView sDelete = u"&Delete";
inline constexpr QStringView sSaveCurrent = u"&Save Current Layout...";
inline constexpr QStringView sClose = u"Close";
// %1 takes the name of the layout about to be deleted.
inline constexpr QStringView sDeleteLayout = u"Delete layout %1?";
inline constexpr QStringView sEnterName = u"Enter a name for this layout:";
inline constexpr QStringView sDefaultProtected = u"The default layout cannot be overwritten.";
inline constexpr QStringView sOverwrite = u"A layout named %1 already exists.  Do you wish to overwrite it?";
inline constexpr QStringView sLayoutMenu = u"&Layout";
inline constexpr QStringView sLayoutsList = u"Layouts";
inline constexpr QStringView sLayoutButton = u"Layout";
// Our own messages: a layout name becomes a file name, so some cannot be.
inline constexpr QStringView sBadLayoutName =
    u"\"%1\" cannot be used as a layout name.  A name may not contain / or \\, begin with a dot or hold "
    u"control characters.";
// %1 takes the layout's name and %2 the reason the save failed.
inline constexpr QStringView sLayoutWriteFailed = u"The layout \"%1\" could not be saved: %2";
inline constexpr QStringView sCustomizeToolbars = u"Customize Toolbars";
// The editor menu's customisation.
inline constexpr QStringView sCustomizeEditorMenu = u"Customize Editor Menu";
// The mnemonics of Move Up and Move Down share one dialog, so they use different letters.
inline constexpr QStringView sMoveUp = u"Move &Up";
inline constexpr QStringView sMoveDown = u"Move &Down";
inline constexpr QStringView sBeginGroup = u"&Begin a group";
inline constexpr QStringView sEditorMenuNotSaved = u"The editor menu could not be saved.";
inline constexpr QStringView sLayoutDeleteFailed = u"The layout \"%1\" could not be deleted.";

} // namespace skelmar::layouttext
