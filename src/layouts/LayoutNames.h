#pragma once

// The rules for layout names. A name is also the file name of the layout
// (name + ".skl" in the layout folder), so a name the user types must not
// reach outside that folder.

#include <QString>
#include <QStringView>

namespace skelmar {

inline constexpr QStringView kDefaultLayout = u"Default";
inline constexpr QStringView kCurrentLayout = u"Current";
inline constexpr QStringView kBeginnerLayout = u"Beginner";
inline constexpr QStringView kMinimalLayout = u"Minimal";
inline constexpr QStringView kTemporaryLayout = u"__temporary_layout__";
inline constexpr QStringView kLayoutExtension = u".skl";

// Layout names compare without regard to case: "default" is "Default".
bool SameLayoutName(QStringView a, QStringView b);

// "Default" may be neither overwritten nor deleted, in any spelling.
bool IsProtectedLayout(QStringView name);

// Whether a (trimmed) name can become a file name in the layout folder: not
// empty, no path separator, no leading dot (so neither "." nor ".." nor a
// hidden file), no control character, and short enough for a file name.
bool IsValidLayoutName(QStringView name);

// round(value / dimension * 100); 100 when the dimension is 0 or the value
// is not smaller than it.
int LayoutPercent(int value, int dimension);
// The part of a dimension a percentage stands for, rounded.
int FromLayoutPercent(int percent, int dimension);

} // namespace skelmar
