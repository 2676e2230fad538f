#pragma once

// The pages of the program's help set by topic number. Topic numbers are what
// commands, dialogs and context help ask for; the page paths are relative to
// the help folder (the setting HelpRootDir) and use "/" throughout.

#include <QString>

namespace skelmar {

// Help windows: ordinary help, and the window property reference pages open in.
inline constexpr QStringView kDefaultHelpWindow = u"DefaultWin";
inline constexpr QStringView kPropertyHelpWindow = u"CssPropertyWin";

// Topics the program opens by number.
namespace help_topic {
inline constexpr int Index = 0;
inline constexpr int NoHelp = 2;
inline constexpr int Tutorial = 3;
inline constexpr int Properties = 50;
inline constexpr int Units = 52;
inline constexpr int SelectorList = 103;
inline constexpr int CheckerMessages = 121;
inline constexpr int Palette = 152;
inline constexpr int CssTips = 149;
inline constexpr int KeyboardShortcuts = 150;
} // namespace help_topic

// The page path of a topic; empty for a number without a page (the help
// set's start page).
QString HelpTopicPath(int topic);

// Every topic number that has a page, in ascending order (for checks that the
// help set is complete).
QList<int> HelpTopicNumbers();

// Whether a page path names something outside the help set: a web address,
// or a local path with a drive or scheme (these open in the browser).
bool IsExternalHelpPath(const QString &path);

} // namespace skelmar
