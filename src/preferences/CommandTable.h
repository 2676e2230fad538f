#pragma once

// The main window's commands, in the order of its command list. This order is
// the order of the shortcut file and of the unsorted list on the Options
// page. Every menu and tool-bar command is one row of CommandList.h; the main
// window makes a QAction per row whose objectName is the row's name, and code
// names a command by its Cmd value, never by its text.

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

// What the main window and the Options page need to know of a command
// besides its name, as bits of CommandInfo::flags.
using CommandFlags = std::uint8_t;
namespace command_flag {
enum : CommandFlags
{
    None = 0,
    // Never offered for re-assignment (Cut, Copy, Paste, property help);
    // their shortcuts still go to the shortcut file.
    Fixed = 1 << 0,
    // Its state is a check mark.
    Checkable = 1 << 1,
    // Acts on the documents of the edit view: disabled in every other view.
    EditViewOnly = 1 << 2,
    // Acts on the rule under the caret: enabled only while the caret is in one.
    InRuleOnly = 1 << 3,
};
} // namespace command_flag

// Every command, in command-list order; the value is the command's row.
enum class Cmd : int
{
#define SKELMAR_COMMAND(name, caption, shortcut, flags) name,
#include "preferences/CommandList.h"
#undef SKELMAR_COMMAND
};

inline constexpr int kCommandCount = 0
#define SKELMAR_COMMAND(name, caption, shortcut, flags) +1
#include "preferences/CommandList.h"
#undef SKELMAR_COMMAND
    ;

struct CommandInfo
{
    const char *name;    // actFileSave
    const char *caption; // "&Save"
    ShortcutValue defaultShortcut;
    CommandFlags flags;

    constexpr bool Has(CommandFlags flag) const { return (flags & flag) != 0; }
};

// Indexed by the Cmd values.
std::span<const CommandInfo, kCommandCount> Commands();
const CommandInfo &CommandOf(Cmd command);

// The row of a command named in outside text (the shortcut file); -1 when no
// command has that name (letter case ignored).
int CommandIndex(QStringView name);

CommandArea AreaOf(const CommandInfo &command);

// The caption without its accelerator marker ("&Save" -> "Save").
QString PlainCaption(const CommandInfo &command);

} // namespace skelmar
