/*
 * Holds the visible captions, labels and messages of several Options pages as compile-time string
 * views. The views point at static literals and need no allocation. Pages call toString() to get a
 * QString when they build a widget or show a prompt.
 */
#pragma once

// The texts of the Options pages for the style checker, the validator, the
// sweeper, the preview, the server mappings and the property help.

#include <QStringView>

namespace skelmar::optionstext {

// Style Checker.
inline constexpr QStringView sCheckDefinitions = u"Check style sheets against these style &definitions:";
inline constexpr QStringView sAutoValidate = u"Automatically validate style inspector and editor entries";
// An ampersand marks the next letter as the control's keyboard mnemonic: Qt underlines that letter
// and does not draw the ampersand. The same holds for every other caption here that contains one.
inline constexpr QStringView sShowCheckerHelp = u"Show &help beneath style checker results (when available)";
inline constexpr QStringView sSuppressDupMsg = u"&Hide duplicate messages within the same style definition";
// The Style Checker page shows this as a warning and refuses to save when no definition in its
// list is ticked.
inline constexpr QStringView sNoDefinitionSelected = u"At least one CSS definition must be selected.";

// Error Levels.
inline constexpr QStringView sShowErrors = u"Show &errors";
inline constexpr QStringView sShowWarnings = u"Show &warnings";
inline constexpr QStringView sShowHints = u"Show &hints";
inline constexpr QStringView sShowBrowserTips = u"Show b&rowser tips";
inline constexpr QStringView sUnsupportedSelectors = u"Warn about unsupported selectors";
inline constexpr QStringView sUnsupportedPseudo = u"Warn about unsupported pseudo classes/elements";
inline constexpr QStringView sUnsafeColors = u"Warn about colors that aren't in the browser-safe palette";
inline constexpr QStringView sAllowDupSelectors = u"Allow duplicate selectors";
// The message for when every error level above is switched off.
inline constexpr QStringView sNoErrorLevel = u"At least one error level must be selected.";

// URL Verification.
inline constexpr QStringView sCheckLocalUrls = u"Verify local URLs";
inline constexpr QStringView sCheckRemoteUrls = u"Verify remote URLs";
// Caption for the timeout field, with sSeconds as its unit.
inline constexpr QStringView sTimeout = u"&Timeout:";
inline constexpr QStringView sSeconds = u"seconds";

// W3C CSS Validator.
inline constexpr QStringView sValidatorUrl = u"&URL:";
inline constexpr QStringView sWarningLevel = u"&Warning Level:";

// Preview.
inline constexpr QStringView sPreviewDocuments = u"Preview documents:";
// The trailing dots follow the usual convention for a button that opens a dialog before it acts.
inline constexpr QStringView sAddDots = u"A&dd...";
inline constexpr QStringView sRemove = u"&Remove";
inline constexpr QStringView sMoveUp = u"Move &Up";
inline constexpr QStringView sMoveDown = u"Move Do&wn";
// This caption and the next two are long, so each one is split over two source lines.
inline constexpr QStringView sRemoveLinks =
    u"Remove existing &link tags from preview document before displaying";
inline constexpr QStringView sAutoUpdatePreview =
    u"Automatically &update preview when current rule is modified";
inline constexpr QStringView sQuickPreview =
    u"&Quick preview - disable if you experience focus problems while editing";
inline constexpr QStringView sEditDocTypes = u"Edit &DOCTYPEs...";
// Caption of the file dialog that picks a preview document. The next two are the names of its file
// types.
inline constexpr QStringView sChoosePreviewDocument = u"Add Preview Document";
inline constexpr QStringView sHtmlFilesCaption = u"HTML Files";
inline constexpr QStringView sXmlFilesCaption = u"XML Files";
inline constexpr QStringView sAllFilesFilter = u"All Files (*.*)|*.*|";

// Mappings.
inline constexpr QStringView sUseMappings = u"Use mappings when previewing";
inline constexpr QStringView sMapFromColumn = u"Map From";
inline constexpr QStringView sMapToColumn = u"Map To";
inline constexpr QStringView sEditDots = u"&Edit...";
inline constexpr QStringView sDelete = u"Dele&te";
// Message for a mapping row that matches one already in the list.
inline constexpr QStringView sMappingExists = u"This mapping already exists.";
// Two rows with one folder would be stored as one: the folder names the
// stored value, so the later row would silently replace the earlier.
inline constexpr QStringView sFolderMapped = u"This folder is already mapped to %1.";

// Property Help.
inline constexpr QStringView sShowPropertyHelp =
    u"Show property help beneath the inspector for the selected property";
inline constexpr QStringView sPropHelpSupOnly =
    u"Hide style definitions which don't support the selected property";
inline constexpr QStringView sPropHelpMultiRow = u"Show multiple rows instead of single, scrollable row";
// Label above the list of definitions whose support level is shown.
inline constexpr QStringView sSupportColumns = u"Show support level for the following style definitions:";
inline constexpr QStringView sCssReference = u"CSS &Reference:";

} // namespace skelmar::optionstext
