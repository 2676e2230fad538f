/*
 * Keeps the preview's user-visible texts as compile-time QStringView constants over UTF-16
 * literals, grouped by the page, drop-down, menu or dialog that shows them; callers turn one into
 * a QString with toString() at the point of use.
 */
#pragma once

// The preview's own texts, grouped by where they show.

#include <QStringView>

namespace skelmar::previewtext {

// Generated pages.
inline constexpr QStringView sPageTitle = u"Preview";
inline constexpr QStringView sEmptyDocumentTitle = u"Empty Document";
// Where the anchor sample of the sample page points.
inline constexpr QStringView sAnchorHref = u"https://skelmar.example.org/";

// The preview-document drop-down.
inline constexpr QStringView sCreateFromStyleSheet = u"(Create from current style sheet)";
// The first item of the DOCTYPE drop-down; when the stored DTD matches none of the listed ones,
// the controller selects this item.
inline constexpr QStringView sNoneUnchanged = u"(None/Unchanged)";
inline constexpr QStringView sDocTypeComboHint = u"Change the preview DOCTYPE";

// The preview file chooser.
inline constexpr QStringView sServerSideNoMappings =
    u"Based on the file extension, the selected preview file probably contains server-side scripting, but "
    u"you "
    u"have no server mappings defined.  When a mapping is defined, Skelmar will pass preview files through a "
    u"local web server before displaying them, which means that any server-side scripting will be processed "
    u"by "
    u"the server.\r\n\r\nWould you like to configure your mappings now?";
// In description|pattern| form; the controller appends it after the HTML and XML filters it builds
// for the file chooser.
inline constexpr QStringView sAllFilesFilter = u"All Files (*.*)|*.*|";

// Engine detection and errors. The engine here is part of the program, so
// the texts point at the program's installation, not at a browser's.
inline constexpr QStringView sNoEngine =
    u"Skelmar's previewing features require the Qt WebEngine browser engine, but it could not be started."
    u"\r\n\r\nSkelmar will continue, but all previewing features will be disabled.";
// %1 is a QString::arg placeholder at the end of the message; each CR LF pair pair starts a new
// paragraph.
inline constexpr QStringView sEngineError =
    u"Unable to create the preview browser engine.  This error usually happens when the Qt WebEngine "
    u"libraries are incorrectly installed, but it may also happen if you have low resources.\r\n\r\n"
    u"To correct this problem, first try restarting Skelmar.  If you still see this error, try reinstalling "
    u"Skelmar and its Qt WebEngine packages.\r\n\r\n[%1]";

// The preview options menu.
inline constexpr QStringView sPreviewOptions = u"Preview Options";
// The controller builds the font size menu from the five captions below in this order and gives
// them the sizes 4 down to 0, so Largest is 4 and Smallest is 0.
inline constexpr QStringView sFontSize = u"Font Size";
inline constexpr QStringView sFontLargest = u"Largest";
inline constexpr QStringView sFontLarger = u"Larger";
inline constexpr QStringView sFontMedium = u"Medium";
inline constexpr QStringView sFontSmaller = u"Smaller";
inline constexpr QStringView sFontSmallest = u"Smallest";
inline constexpr QStringView sPreviewPage = u"Preview";

// Rulers.
inline constexpr QStringView sRulerUnits = u"Ruler units";
// An ampersand marks the next letter as the keyboard mnemonic in Qt menus and buttons and is not
// itself shown.
inline constexpr QStringView sUnitPixels = u"&Pixels (px)";
inline constexpr QStringView sUnitInches = u"&Inches (in)";
inline constexpr QStringView sUnitCentimeters = u"&Centimeters (cm)";

// The DOCTYPE dialogs.
inline constexpr QStringView sDocTypeEditorCaption = u"!DOCTYPE Editor";
inline constexpr QStringView sDocTypeItemCaption = u"!DOCTYPE";
inline constexpr QStringView sColumnName = u"Name";
inline constexpr QStringView sColumnText = u"Text";
inline constexpr QStringView sAdd = u"&Add...";
inline constexpr QStringView sEdit = u"&Edit...";
inline constexpr QStringView sRemove = u"&Remove";
inline constexpr QStringView sDefault = u"&Default";
inline constexpr QStringView sNameLabel = u"&Name:";
inline constexpr QStringView sTextLabel = u"&Text:";
inline constexpr QStringView sResetDocTypes =
    u"Resetting DTDs to their defaults will remove all changes.  Continue?";

// The Mapping dialog.
inline constexpr QStringView sMappingCaption = u"Mapping";
// The doubled backslash is a C++ escape, so the label reads c:\docs; the ampersand before F is the
// mnemonic.
inline constexpr QStringView sMapFromLabel = u"Map &From (physical folder, ex: \"c:\\docs\") :";
inline constexpr QStringView sMapToLabel = u"Map &To (virtual folder, ex.: \"http://localhost/docs/\") :";
inline constexpr QStringView sMapFromBrowse = u"Map From";
inline constexpr QStringView sMapToInitial = u"http://localhost/";

// Failures.
inline constexpr QStringView sMappingsUnequal = u"The mapping lists differ in length; nothing was saved.";

} // namespace skelmar::previewtext
