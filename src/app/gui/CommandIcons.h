#pragma once

// The pictures of the commands. Standard pictures come from the desktop's
// icon theme by their freedesktop names, with a bundled theme behind it so
// the program looks the same on a bare machine; the program's own pictures
// are SVG files in the data folder's icons/.

#include "preferences/CommandTable.h"

#include <QIcon>
#include <QList>

class QAction;

namespace skelmar {

// Falls back on the bundled icon theme for names the desktop's theme lacks,
// and uses it outright when the desktop names no theme.
void UseBundledIconTheme();

// The picture of a command (null for a command without one).
QIcon CommandIcon(Cmd command);
// The program's own icon, for its windows.
QIcon ProgramIcon();

// Gives every command action (indexed by Cmd) its picture.
void ApplyCommandIcons(const QList<QAction *> &actions);

} // namespace skelmar
