#pragma once

// Texts of exporting a style sheet for a target definition: the dialog, the
// save dialog, and what the exported sheet says about what it left out.

#include <QStringView>

namespace skelmar::exporttexts {

// The dialog.
inline constexpr QStringView sExportTitle = u"Export Style Sheet";
inline constexpr QStringView sExportIntro =
    u"This feature will <b>export</b> the current style sheet to a new style sheet containing only "
    u"properties, values and/or selectors that are supported by the <b>target style definition</b>.";
inline constexpr QStringView sTargetLabel = u"&Target Style Definition:";
inline constexpr QStringView sCheckProperties = u"Check for unsupported properties";
inline constexpr QStringView sCheckValues = u"Check for unsupported values";
inline constexpr QStringView sCheckSelectors = u"Check for unsupported selectors";
inline constexpr QStringView sCommentOut = u"&Comment out unsupported items";
inline constexpr QStringView sRemove = u"Remove unsupported items";
inline constexpr QStringView sNoCheckBox = u"At least one checkbox must be selected.";

// The save dialog.
inline constexpr QStringView sExportFileTitle = u"Export File";
inline constexpr QStringView sCssDocuments = u"CSS Documents";
inline constexpr QStringView sAllFiles = u"All Files (*.*)|*.*|";
inline constexpr QStringView sExportOfPrefix = u"Export of ";
inline constexpr QStringView sDefaultExportName = u"export.css";

// The exported sheet.
inline constexpr QStringView sHeaderTitle = u"Skelmar Export";
inline constexpr QStringView sHeaderSource = u"Source File: ";
inline constexpr QStringView sHeaderTarget = u"Target: ";
inline constexpr QStringView sUnsupportedSelector = u"Unsupported selector type(s):";
inline constexpr QStringView sUnsupportedProperty = u"Unsupported property:";
inline constexpr QStringView sInvalidValue = u"Invalid value:";
inline constexpr QStringView sWebFonts = u"WebFonts";
// An at-rule the target does not support (@media, @import, @page).
inline constexpr QStringView sUnsupportedAtRule = u"Unsupported at-rule:";

// What export reports about items it removed or could not carry over.
// %1: the item (a selector, a declaration, a statement).
inline constexpr QStringView sReportRemovedSelector = u"Removed rule with unsupported selector: %1";
inline constexpr QStringView sReportRemovedProperty = u"Removed unsupported property: %1";
inline constexpr QStringView sReportRemovedValue = u"Removed invalid value: %1";
inline constexpr QStringView sReportRemovedAtRule = u"Removed unsupported at-rule: %1";
inline constexpr QStringView sReportDroppedText = u"Dropped text that is not part of a rule: %1";
inline constexpr QStringView sReportDroppedEmptyRule = u"Dropped rule without declarations: %1";
// After a successful export from the dialog. %1: the file written.
inline constexpr QStringView sExportDone = u"The style sheet was exported to %1.";

} // namespace skelmar::exporttexts
