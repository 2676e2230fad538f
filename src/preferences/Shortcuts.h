#pragma once

// Keyboard shortcuts of the commands: the key encoding, the shortcut file and
// the assignment rules. No widgets here; the main window turns the values into
// QKeySequences and the Options page asks through IUserPrompt.
//
// Shortcut file: one line per command, "name=value" with the decimal shortcut
// value (0 for none), in command-list order. Reading ignores lines without a
// name before the first "=" and names of no command; commands not named keep
// what they had.

#include "preferences/CommandTable.h"

#include <QKeyCombination>
#include <QList>
#include <QString>

#include <optional>

namespace skelmar {

class IUserPrompt;

// A key of the shortcut file as a Qt key, and back. nullopt / 0 for keys the
// encoding has no number for.
std::optional<QKeyCombination> ShortcutToKey(ShortcutValue value);
ShortcutValue KeyToShortcut(QKeyCombination key);

// The F1 key alone: reserved for context help.
inline constexpr ShortcutValue kShortcutF1 = 0x70;

// The current shortcut of every command, indexed like Commands(). At most one
// command holds any value other than none: Qt fires neither of two actions
// that share a key, so every way in keeps the values unique.
class ShortcutSet
{
public:
    // The built-in shortcuts.
    static ShortcutSet Defaults();
    // Every command without a shortcut.
    static ShortcutSet None();

    ShortcutValue At(int command) const { return m_values.value(command); }
    int Count() const { return int(m_values.size()); }

    // Gives the command the value; any other command holding it loses it.
    void Set(int command, ShortcutValue value);

    // The command holding value, other than except; -1 when none.
    int Holder(ShortcutValue value, int except = -1) const;

    // Applies shortcut-file text on top of the current values. A later line
    // wins over an earlier one and over a built-in shortcut.
    void ApplyFileText(const QString &text);
    QString ToFileText() const;

private:
    QList<ShortcutValue> m_values;
};

// Reads the shortcut file into set; a missing file leaves the set unchanged
// and is not an error. False with a message when the file cannot be read.
bool LoadShortcutFile(const QString &path, ShortcutSet &set, QString *errorMessage);

// Writes the file from set, replacing it whole or not at all.
bool SaveShortcutFile(const QString &path, const ShortcutSet &set, QString *errorMessage);

// "Reset to Defaults": after the user confirms, copies the default file over
// the user's file and loads it onto an empty set. False (set unchanged) when
// the user declines, the default file is missing (reported through prompt) or
// a file operation fails.
bool ResetShortcuts(const QString &defaultPath, const QString &userPath, ShortcutSet &set,
                    IUserPrompt &prompt, QString *errorMessage);

enum class AssignResult
{
    Assigned,
    Unchanged,
    Declined,
    Reserved
};

// "Assign" on the Keyboard Shortcuts page: F1 is refused; a value another
// command holds is moved only after the user agrees; the question names the
// other command by its caption.
AssignResult AssignShortcut(ShortcutSet &set, int command, ShortcutValue value, IUserPrompt &prompt);

} // namespace skelmar
