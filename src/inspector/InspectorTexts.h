#pragma once

// The Style Inspector's and the selector tree's own texts.

#include <QStringView>

namespace skelmar::texts {

// --- Style Inspector ---
inline constexpr QStringView sPickEmpty = u"(empty)";
inline constexpr QStringView sPickInherit = u"inherit";
// Validation of a child row's value against its value form: %1 the value,
// %2 sThisProperty.
inline constexpr QStringView sNotValidValueFor = u"%1 is not a valid value for %2";
inline constexpr QStringView sThisProperty = u"this property";
inline constexpr QStringView sInspectorPropertyColumn = u"Property";
inline constexpr QStringView sInspectorValueColumn = u"Value";
inline constexpr QStringView sInspectorEditButtonHint = u"Choose a value";
inline constexpr QStringView sInspectorSpinUpHint = u"Increase";
inline constexpr QStringView sInspectorSpinDownHint = u"Decrease";
// The grid's context menu.
inline constexpr QStringView sInspectorCategorized = u"&Categorized";
inline constexpr QStringView sInspectorSortAssigned = u"&Assigned Values First";

// --- Selector tree ---
inline constexpr QStringView sHeadingElements = u"Elements";
inline constexpr QStringView sHeadingClasses = u"Classes";
inline constexpr QStringView sHeadingIds = u"IDs";
inline constexpr QStringView sSelectorColumn = u"Selector";
inline constexpr QStringView sConfirmDeleteSelector =
    u"Delete this selector and its corresponding declaration block?";
// The text changed since the tree was filled and the selector is no longer
// there: nothing is deleted. %1 the selector.
inline constexpr QStringView sSelectorNotFound =
    u"The selector \"%1\" was not found in the style sheet. Nothing was deleted.";
inline constexpr QStringView sSelectorDelete = u"&Delete Selector...";
inline constexpr QStringView sSelectorRefresh = u"&Refresh";
inline constexpr QStringView sSelectorGrouping = u"&Grouping";
inline constexpr QStringView sGroupingNone = u"&No Grouping";
inline constexpr QStringView sGroupingContextual = u"&Contextual Grouping";
inline constexpr QStringView sGroupingElement = u"&Element Grouping";

} // namespace skelmar::texts
