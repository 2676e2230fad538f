#pragma once

// The editor's own texts: document tabs, file commands and their questions.
// %1, %2 are filled with QString::arg.

#include <QStringView>

namespace skelmar::editortext {

// Tab captions
inline constexpr QStringView sUntitledPrefix = u"Untitled";
inline constexpr QStringView sUntitledCaption = u"Untitled-%1";

// Writing a file
inline constexpr QStringView sFileReadOnly = u"Unable to save - file %1 is read-only.";
inline constexpr QStringView sPathInvalid = u"The path %1 is invalid.";
inline constexpr QStringView sFileInUse = u"File %1 is in use by another program.";
inline constexpr QStringView sSaveError = u"Error #%1.  Unable to save file %2.";
// Appended to the save error: the system's reason, so the user knows why.
inline constexpr QStringView sSaveErrorReason = u"\r\n(%1)";

// Dragging a tab to the other pane
inline constexpr QStringView sSaveBeforeDrag =
    u"This document must be saved before it may be dragged to a different editor.  Save it now?";

// Document commands
inline constexpr QStringView sHtmlWarning =
    u"The file \"%1\" appears to be an HTML document.  Skelmar is designed for editing style sheets, not "
    u"HTML documents.  It is recommended that you NOT use Skelmar to edit files other than style sheets.  Do "
    u"you want to open this file anyway?";
inline constexpr QStringView sNotStyleSheetWarning =
    u"This file does not appear to be a style sheet (based on the CSS file extensions listed in Skelmar's "
    u"Options).  It is recommended that you NOT use Skelmar to edit files other than style sheets.  Do you "
    u"want to open this file anyway?";
inline constexpr QStringView sModifiedSinceSave =
    u"This document has been modified since you last saved it.  Save anyway?";
inline constexpr QStringView sReplaceExisting = u"%1 already exists.  Do you want to replace it?";
inline constexpr QStringView sSaveChangesTo = u"Save changes to %1?";
inline constexpr QStringView sSaveChangesNew = u"Save changes to this new document?";
inline constexpr QStringView sReloadQuestion =
    u"This document has been modified since you last saved it.  Do you wish to reload it?";
inline constexpr QStringView sSelectHtmlDocument = u"Select HTML Document";
inline constexpr QStringView sProcessing = u"Processing...";
inline constexpr QStringView sCreatedFrom = u"This style sheet was created from %1";
inline constexpr QStringView sHoverNote = u"/* note that A:HOVER isn't supported by all browsers */";
inline constexpr QStringView sClassesComment = u"/* classes */";
inline constexpr QStringView sIdsComment = u"/* unique IDs */";
inline constexpr QStringView sCloseAll = u"Close All";
inline constexpr QStringView sCloseAllActiveTab = u"Close All (Active Tab)";

// File dialog filter captions
inline constexpr QStringView sCssFilterCaption = u"CSS Documents|";
inline constexpr QStringView sHtmlFilterCaption = u"HTML Documents|";
inline constexpr QStringView sXmlFilterCaption = u"XML Documents|";
inline constexpr QStringView sImageFilterCaption = u"Image Files|";
inline constexpr QStringView sAllFilesFilter = u"All Files (*.*)|*.*|";

// Predefined colour scheme names
inline constexpr QStringView sSchemeDefault = u"Default";
inline constexpr QStringView sSchemeMidnight = u"Midnight";
inline constexpr QStringView sSchemeDeepBlue = u"Deep Blue";
inline constexpr QStringView sSchemeCharcoal = u"Charcoal";
inline constexpr QStringView sSchemeBlackAndWhite = u"Black and White";

} // namespace skelmar::editortext
