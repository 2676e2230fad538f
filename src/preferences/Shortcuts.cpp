/*
 * Converts between stored 16-bit shortcut values and Qt key combinations, and keeps one value per
 * command in ShortcutSet. The shortcut file is read and written as Latin-1 "name=number" lines.
 * ShortcutSet::Set keeps each non-zero value on at most one command, and the file functions and
 * AssignShortcut go through it. ResetShortcuts copies the default file over the user file and
 * rebuilds the set from it. AssignShortcut asks the user before taking a shortcut from another
 * command.
 */
#include "preferences/Shortcuts.h"

#include "base/AtomicFile.h"
#include "base/UserPrompt.h"
#include "preferences/PreferencesTexts.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace skelmar {

namespace {

constexpr ShortcutValue kShiftBit = 0x2000;
constexpr ShortcutValue kCtrlBit = 0x4000;
constexpr ShortcutValue kAltBit = 0x8000;
constexpr ShortcutValue kKeyMask = 0x00FF;

struct KeyCode
{
    ShortcutValue code;
    Qt::Key key;
    // Whether the key is on the numeric keypad; minus, period and slash each appear twice and
    // differ only in this flag.
    bool keypad;
};

// Keys whose numbers are not their character codes. Letters and digits use
// their upper-case ASCII codes and F1 to F24 run from 0x70; both are handled
// in code below.
constexpr std::array kKeyCodes = {
    KeyCode{0x08, Qt::Key_Backspace, false},    KeyCode{0x09, Qt::Key_Tab, false},
    KeyCode{0x0D, Qt::Key_Return, false},       KeyCode{0x13, Qt::Key_Pause, false},
    KeyCode{0x1B, Qt::Key_Escape, false},       KeyCode{0x20, Qt::Key_Space, false},
    KeyCode{0x21, Qt::Key_PageUp, false},       KeyCode{0x22, Qt::Key_PageDown, false},
    KeyCode{0x23, Qt::Key_End, false},          KeyCode{0x24, Qt::Key_Home, false},
    KeyCode{0x25, Qt::Key_Left, false},         KeyCode{0x26, Qt::Key_Up, false},
    KeyCode{0x27, Qt::Key_Right, false},        KeyCode{0x28, Qt::Key_Down, false},
    KeyCode{0x2C, Qt::Key_Print, false},        KeyCode{0x2D, Qt::Key_Insert, false},
    KeyCode{0x2E, Qt::Key_Delete, false},       KeyCode{0x2F, Qt::Key_Help, false},
    KeyCode{0x6A, Qt::Key_Asterisk, true},      KeyCode{0x6B, Qt::Key_Plus, true},
    KeyCode{0x6D, Qt::Key_Minus, true},         KeyCode{0x6E, Qt::Key_Period, true},
    KeyCode{0x6F, Qt::Key_Slash, true},         KeyCode{0xBA, Qt::Key_Semicolon, false},
    KeyCode{0xBB, Qt::Key_Equal, false},        KeyCode{0xBC, Qt::Key_Comma, false},
    KeyCode{0xBD, Qt::Key_Minus, false},        KeyCode{0xBE, Qt::Key_Period, false},
    KeyCode{0xBF, Qt::Key_Slash, false},        KeyCode{0xC0, Qt::Key_QuoteLeft, false},
    KeyCode{0xDB, Qt::Key_BracketLeft, false},  KeyCode{0xDC, Qt::Key_Backslash, false},
    KeyCode{0xDD, Qt::Key_BracketRight, false}, KeyCode{0xDE, Qt::Key_Apostrophe, false},
};

std::optional<std::pair<Qt::Key, bool>> KeyOfCode(ShortcutValue code)
{
    // Letter and digit codes equal their ASCII codes, which are also their Qt::Key values, so the
    // code is cast directly.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::pair{Qt::Key(code), false};
    // 0x60 to 0x69 are keypad digits, so 0x65 gives Key_5 with the keypad flag.
    if (code >= 0x60 && code <= 0x69)
        return std::pair{Qt::Key(Qt::Key_0 + (code - 0x60)), true};
    // 0x70 is F1, so 0x72 gives F3 and 0x87 gives F24.
    if (code >= 0x70 && code <= 0x87)
        return std::pair{Qt::Key(Qt::Key_F1 + (code - 0x70)), false};
    for (const KeyCode &entry : kKeyCodes) {
        if (entry.code == code)
            return std::pair{entry.key, entry.keypad};
    }
    // A code that no range or table entry covers, 0 included, has no key.
    return std::nullopt;
}

ShortcutValue CodeOfKey(Qt::Key key, bool keypad)
{
    // Keypad digits have their own codes. Other keypad keys are found in the table by both key and
    // flag, so a keypad key not listed there gives 0.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return ShortcutValue(0x60 + (key - Qt::Key_0));
    if (!keypad && ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return ShortcutValue(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return ShortcutValue(0x70 + (key - Qt::Key_F1));
    for (const KeyCode &entry : kKeyCodes) {
        if (entry.key == key && entry.keypad == keypad)
            return entry.code;
    }
    return 0;
}

// The hint that names a command in questions; its caption when it has none.
QString CommandHint(int command)
{
    return PlainCaption(Commands()[size_t(command)]);
}

} // namespace

std::optional<QKeyCombination> ShortcutToKey(ShortcutValue value)
{
    // Only the low byte picks the key, so an unknown or zero key yields no combination whatever
    // the modifier bits are. For example, 0x4053 gives Ctrl+S.
    const auto key = KeyOfCode(value & kKeyMask);
    if (!key)
        return std::nullopt;
    Qt::KeyboardModifiers modifiers;
    if (value & kShiftBit)
        modifiers |= Qt::ShiftModifier;
    if (value & kCtrlBit)
        modifiers |= Qt::ControlModifier;
    if (value & kAltBit)
        modifiers |= Qt::AltModifier;
    if (key->second)
        modifiers |= Qt::KeypadModifier;
    return QKeyCombination(modifiers, key->first);
}

ShortcutValue KeyToShortcut(QKeyCombination combination)
{
    Qt::Key key = combination.key();
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Shift+Tab arrives as Backtab.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    // Meta is not encoded, and a key with no code gives 0, meaning no shortcut. Ctrl+Shift+Tab
    // arrives as Ctrl+Backtab and becomes 0x09 | 0x2000 | 0x4000 = 0x6009.
    const ShortcutValue code = CodeOfKey(key, modifiers.testFlag(Qt::KeypadModifier));
    if (code == 0)
        return 0;
    ShortcutValue value = code;
    if (modifiers.testFlag(Qt::ShiftModifier))
        value |= kShiftBit;
    if (modifiers.testFlag(Qt::ControlModifier))
        value |= kCtrlBit;
    if (modifiers.testFlag(Qt::AltModifier))
        value |= kAltBit;
    return value;
}

ShortcutSet ShortcutSet::Defaults()
{
    ShortcutSet set;
    // One value per command in table order, so index i is Cmd value i.
    for (const CommandInfo &command : Commands())
        set.m_values.append(command.defaultShortcut);
    return set;
}

ShortcutSet ShortcutSet::None()
{
    ShortcutSet set;
    set.m_values.fill(0, qsizetype(Commands().size()));
    return set;
}

int ShortcutSet::Holder(ShortcutValue value, int except) const
{
    if (value == 0)
        return -1;
    for (int i = 0; i < Count(); ++i) {
        if (i != except && m_values[i] == value)
            return i;
    }
    return -1;
}

void ShortcutSet::Set(int command, ShortcutValue value)
{
    if (command < 0 || command >= Count())
        return;
    // Clears every other command holding the value, so a non-zero value stays on one command; a
    // value of 0 only clears this command.
    for (int other = Holder(value, command); other >= 0; other = Holder(value, command))
        m_values[other] = 0;
    m_values[command] = value;
}

void ShortcutSet::ApplyFileText(const QString &text)
{
    // Lines are applied on top of the current set: commands the text does not name keep their
    // values, and a later line for a command overrides an earlier one.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line with no '=' (-1) or an empty name (0) is skipped.
        if (equals < 1)
            continue;
        const int command = CommandIndex(QStringView(line).left(equals));
        if (command < 0)
            continue;
        bool ok = false;
        // "actFileSave=16467" sets 0x4053, while "actFileSave=x" clears the command because a
        // failed parse sets 0.
        const uint number = QStringView(line).mid(equals + 1).trimmed().toUInt(&ok);
        // A value outside 16 bits cannot name a key: treat it like a non-number.
        Set(command, ok && number <= 0xFFFF ? ShortcutValue(number) : 0);
    }
}

QString ShortcutSet::ToFileText() const
{
    QString text;
    for (int i = 0; i < Count(); ++i) {
        // Every command is written, 0 included, as a decimal number with a CR LF ending.
        text += QLatin1String(Commands()[size_t(i)].name) + QLatin1Char('=') + QString::number(m_values[i]) +
                QLatin1String("\r\n");
    }
    return text;
}

bool LoadShortcutFile(const QString &path, ShortcutSet &set, QString *errorMessage)
{
    QFile file(path);
    // A missing file is not an error: the set keeps its values and the call succeeds.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    // Read as Latin-1, the encoding SaveShortcutFile writes.
    set.ApplyFileText(QString::fromLatin1(file.readAll()));
    return true;
}

bool SaveShortcutFile(const QString &path, const ShortcutSet &set, QString *errorMessage)
{
    QString reason;
    if (WriteFileAtomically(path, set.ToFileText().toLatin1(), std::nullopt, &reason))
        return true;
    if (errorMessage)
        *errorMessage = texts::sShortcutFileWriteFailed.toString().arg(path, reason);
    return false;
}

bool ResetShortcuts(const QString &defaultPath, const QString &userPath, ShortcutSet &set,
                    IUserPrompt &prompt, QString *errorMessage)
{
    if (prompt.Ask(MessageKind::Confirmation, texts::sShortcutResetConfirm.toString(),
                   PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // Steps run in order: confirm, check the default file, copy it over the user file, then
    // replace set. Any failure therefore leaves set as it was.
    QFile source(defaultPath);
    if (!QFileInfo(defaultPath).isFile()) {
        // A missing default file is reported through the prompt, and errorMessage is left
        // untouched.
        prompt.ShowMessage(MessageKind::Error,
                           texts::sDefaultShortcutFileMissing.toString().arg(defaultPath));
        return false;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    QString reason;
    if (!WriteFileAtomically(userPath, bytes, std::nullopt, &reason)) {
        if (errorMessage)
            *errorMessage = texts::sShortcutFileWriteFailed.toString().arg(userPath, reason);
        return false;
    }
    // Parsed onto an all-zero set, so commands the default file does not name end with no
    // shortcut.
    ShortcutSet fresh = ShortcutSet::None();
    fresh.ApplyFileText(QString::fromLatin1(bytes));
    set = fresh;
    return true;
}

AssignResult AssignShortcut(ShortcutSet &set, int command, ShortcutValue value, IUserPrompt &prompt)
{
    // F1 is refused before anything else, even when the command already has it.
    if (value == kShortcutF1) {
        prompt.ShowMessage(MessageKind::Warning, texts::sF1Reserved.toString());
        return AssignResult::Reserved;
    }
    const int other = set.Holder(value, command);
    // Declining leaves the set untouched; accepting lets Set below clear the other holder.
    if (other >= 0) {
        const QString question = texts::sShortcutAlreadyAssigned.toString().arg(CommandHint(other));
        if (prompt.Ask(MessageKind::Confirmation, question, PromptButtons::YesNo) != PromptAnswer::Yes)
            return AssignResult::Declined;
    }
    // Assigning 0 never asks a question, because Holder ignores 0.
    if (set.At(command) == value)
        return AssignResult::Unchanged;
    set.Set(command, value);
    return AssignResult::Assigned;
}

} // namespace skelmar
