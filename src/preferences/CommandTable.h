#pragma once

// The main window's commands, in the order of its command list. This order is
// the order of the shortcut file and of the unsorted list on the Options
// page. Every menu and tool-bar command is one row here; the main window makes
// a QAction per row whose objectName is the row's name.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace skelmar {

// The menu a command belongs to, taken from its name ("actEditUndo" -> Edit).
enum class CommandArea
{
    File,
    Edit,
    View,
    Search,
    Tools,
    Preview,
    Site,
    Options,
    Help
};

// A shortcut value: the key code in the low byte plus 0x2000 Shift,
// 0x4000 Ctrl, 0x8000 Alt; 0 is none. The key codes are the classic PC
// virtual-key numbers, which keeps existing shortcut files readable.
using ShortcutValue = std::uint16_t;

struct CommandInfo
{
    const char *name;    // actFileSave
    const char *caption; // "&Save"
    ShortcutValue defaultShortcut;
    // Cut, Copy, Paste and property help are never offered for re-assignment
    // (their shortcuts still go to the shortcut file).
    bool fixed;
};

std::span<const CommandInfo> Commands();

// The row of a command; -1 when no command has that name (letter case ignored).
int CommandIndex(QStringView name);

CommandArea AreaOf(const CommandInfo &command);

// The caption without its accelerator marker ("&Save" -> "Save").
QString PlainCaption(const CommandInfo &command);

} // namespace skelmar
