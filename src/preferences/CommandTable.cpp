/*
 * Builds the command table at compile time from CommandList.h, using the same X-macro that defines
 * Cmd, so row i always describes Cmd value i. The constants and builders below give the list's
 * shortcut column its values. Lookups run over the table by Cmd value, by name ignoring case, or
 * by name prefix for the menu area.
 */
#include "preferences/CommandTable.h"

#include <array>

namespace skelmar {

namespace {

constexpr ShortcutValue kShift = 0x2000;
constexpr ShortcutValue kCtrl = 0x4000;
constexpr ShortcutValue kAlt = 0x8000;

// Virtual-key numbers of the keys the built-in shortcuts use.
constexpr ShortcutValue kTab = 0x09;
constexpr ShortcutValue kSpace = 0x20;
constexpr ShortcutValue kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77, kF9 = 0x78,
                        kF11 = 0x7A;
constexpr ShortcutValue kEquals = 0xBB, kComma = 0xBC, kMinus = 0xBD, kPeriod = 0xBE, kOpenBracket = 0xDB,
                        kCloseBracket = 0xDD;

// Shortcut builders for the list: Ctrl('S') is 0x4000 | 0x53 = 0x4053.
constexpr ShortcutValue Ctrl(ShortcutValue key)
{
    return kCtrl | key;
}
constexpr ShortcutValue CtrlShift(ShortcutValue key)
{
    return kCtrl | kShift | key;
}
constexpr ShortcutValue Shift(ShortcutValue key)
{
    return kShift | key;
}
constexpr ShortcutValue Alt(ShortcutValue key)
{
    return kAlt | key;
}

using namespace command_flag;

// Each row's flags are cast to CommandFlags, so the list can combine flag names with |.
constexpr std::array<CommandInfo, kCommandCount> kTable = {{
#define SKELMAR_COMMAND(name, caption, shortcut, flags) {#name, caption, shortcut, CommandFlags(flags)},
#include "preferences/CommandList.h"
#undef SKELMAR_COMMAND
}};

struct AreaPrefix
{
    const char *prefix;
    CommandArea area;
};

// Longer prefixes first: "actOptions" alone is the Options command itself.
constexpr std::array kAreaPrefixes = {
    AreaPrefix{"actPreview", CommandArea::Preview}, AreaPrefix{"actOptions", CommandArea::Options},
    AreaPrefix{"actSearch", CommandArea::Search},   AreaPrefix{"actTools", CommandArea::Tools},
    AreaPrefix{"actFile", CommandArea::File},       AreaPrefix{"actEdit", CommandArea::Edit},
    AreaPrefix{"actView", CommandArea::View},       AreaPrefix{"actSite", CommandArea::Site},
    AreaPrefix{"actHelp", CommandArea::Help},
};

} // namespace

std::span<const CommandInfo, kCommandCount> Commands()
{
    return kTable;
}

const CommandInfo &CommandOf(Cmd command)
{
    return kTable[size_t(command)];
}

int CommandIndex(QStringView name)
{
    for (size_t i = 0; i < kTable.size(); ++i) {
        // Linear search where the first match wins; case is ignored, so "ACTFILESAVE" finds
        // actFileSave.
        if (name.compare(QLatin1String(kTable[i].name), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

CommandArea AreaOf(const CommandInfo &command)
{
    const QLatin1String name(command.name);
    for (const AreaPrefix &entry : kAreaPrefixes) {
        // startsWith here is case-sensitive, and a name matching no prefix counts as Tools.
        if (name.startsWith(QLatin1String(entry.prefix)))
            return entry.area;
    }
    return CommandArea::Tools;
}

QString PlainCaption(const CommandInfo &command)
{
    QString caption = QString::fromLatin1(command.caption);
    // Every '&' is removed wherever it stands, so "E&xit" becomes "Exit".
    caption.remove(QLatin1Char('&'));
    return caption;
}

} // namespace skelmar
