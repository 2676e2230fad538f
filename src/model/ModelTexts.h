#pragma once

// Texts of the style sheet model shown to the user.

#include <QStringView>

namespace skelmar::texts {

// Names of the selector kinds, as the checker's messages use them.
inline constexpr QStringView sSelectorGrouping = u"Grouping";
inline constexpr QStringView sSelectorClass = u"Class";
inline constexpr QStringView sSelectorId = u"ID";
inline constexpr QStringView sSelectorChild = u"Child";
inline constexpr QStringView sSelectorContextual = u"Contextual";
inline constexpr QStringView sSelectorSibling = u"Sibling";
inline constexpr QStringView sSelectorAttribute = u"Attribute";
inline constexpr QStringView sSelectorUniversal = u"Universal";

} // namespace skelmar::texts
