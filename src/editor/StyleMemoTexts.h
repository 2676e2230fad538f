#pragma once

// Texts of the style memo and its auto-replace list. %1, %2 are filled with
// QString::arg.

#include <QStringView>

namespace skelmar::stylememotext {

// Typing a property name the active definition lacks
inline constexpr QStringView sPropertyNotInDefinition = u"Property %1 does not exist in this definition.";

// Writing the auto-replace list
inline constexpr QStringView sAutoReplaceBadAbbreviation =
    u"The auto-replace abbreviation \"%1\" may not contain \"|\", \"]\" or a line break.";
inline constexpr QStringView sAutoReplaceBadDescription =
    u"The description of the auto-replace item \"%1\" may not contain \"]\" or a line break.";
inline constexpr QStringView sAutoReplaceBadReplacement =
    u"A line of the replacement text of the auto-replace item \"%1\" begins with \"[\", which would start a "
    u"new "
    u"item when the list is read back.";

} // namespace skelmar::stylememotext
