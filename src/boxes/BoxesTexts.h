/*
 * Holds the user-visible strings of the box and positioning editors and of the length, percentage
 * and URL dialogs. Each is a constexpr QStringView, so it costs no allocation until a caller turns
 * it into a QString. In Qt labels, the character after "&" is the keyboard mnemonic, which is why
 * most field labels carry one.
 */
#pragma once

// The texts of the box and positioning editors and of the value dialogs.

#include <QStringView>

namespace skelmar::texts {

// --- Box and positioning editors ---
inline constexpr QStringView sBoxEditorCaption = u"Box";
inline constexpr QStringView sPositioningEditorCaption = u"Positioning";
inline constexpr QStringView sPageMargin = u"Margin";
inline constexpr QStringView sPageBorder = u"Border";
inline constexpr QStringView sPagePadding = u"Padding";
inline constexpr QStringView sBorderColorHint = u"Border color";
// The checkbox label itself tells the user that F5 updates the preview when the box is unchecked.
inline constexpr QStringView sAutoUpdatePreview =
    u"&Auto-update preview (hit F5 to update preview when unchecked)";
inline constexpr QStringView sPosPosition = u"&Position:";
inline constexpr QStringView sPosTop = u"&Top:";
inline constexpr QStringView sPosLeft = u"&Left:";
inline constexpr QStringView sPosHeight = u"&Height:";
inline constexpr QStringView sPosWidth = u"&Width:";
inline constexpr QStringView sPosZIndex = u"&Z-Index";
inline constexpr QStringView sPosOverflow = u"&Overflow:";
inline constexpr QStringView sPosVisibility = u"&Visibility:";
// The four side names and "All", as the box editor shows them.
inline constexpr QStringView sSideLeft = u"Left";
inline constexpr QStringView sSideRight = u"Right";
inline constexpr QStringView sSideTop = u"Top";
inline constexpr QStringView sSideBottom = u"Bottom";
inline constexpr QStringView sSideAll = u"All";
inline constexpr QStringView sUnitsButtonHint = u"Units";
// The message shown when an edit is tried on a read-only style sheet.
inline constexpr QStringView sReadOnlySheet =
    u"This operation cannot be performed on a read-only style sheet.";

// --- Value dialogs ---
inline constexpr QStringView sLengthCaption = u"Length";
inline constexpr QStringView sLengthValue = u"&Length Value:";
inline constexpr QStringView sLengthUnit = u"&Unit:";
inline constexpr QStringView sPercentageCaption = u"Percentage";
inline constexpr QStringView sPercentageValue = u"&Value:";
inline constexpr QStringView sSelectUrlCaption = u"Select URL";
// Names of the file filters in the URL selection dialog.
inline constexpr QStringView sFilterImageFiles = u"Image Files";
inline constexpr QStringView sFilterHtmlDocuments = u"HTML Documents";
inline constexpr QStringView sFilterCursorFiles = u"Cursor Files";
inline constexpr QStringView sFilterAllFiles = u"All Files";

} // namespace skelmar::texts
