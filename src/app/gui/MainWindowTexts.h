#pragma once

// The user-visible texts of the program entry and the main window.

#include <QStringView>

namespace skelmar::texts {

inline constexpr QStringView sAppTitle = u"Skelmar Pro";
// The window caption: the product and version, then the current file.
inline constexpr QStringView sProductCaption = u"Skelmar Pro 2.5";
inline constexpr QStringView sCaptionWithFile = u"%1  [%2]";
// The title of the program in the task bar: the current file's name first.
inline constexpr QStringView sAppTitleWithFile = u"%1 - %2";
// A finding of the results tree whose untitled document was closed.
inline constexpr QStringView sFindingDocumentClosed =
    u"The document these results belong to has been closed.";
inline constexpr QStringView sNoDefinitionFiles =
    u"No CSS definition files could be located in the directory \"%1\".  These files are required for "
    u"Skelmar "
    u"to run.  To correct this error, please re-install Skelmar.";
inline constexpr QStringView sCloseAllActiveTab = u"Close All (Active Tab)";
inline constexpr QStringView sCloseAll = u"Close All";

// Dock panel captions.
inline constexpr QStringView sPanelInspector = u"Style Inspector";
inline constexpr QStringView sPanelSelectors = u"Selectors";
inline constexpr QStringView sPanelOutput = u"Output";
inline constexpr QStringView sPanelPalette = u"Style Palette";

// Menu and tool-bar titles.
inline constexpr QStringView sMenuFile = u"&File";
inline constexpr QStringView sMenuEdit = u"&Edit";
inline constexpr QStringView sMenuView = u"&View";
inline constexpr QStringView sMenuSearch = u"&Search";
inline constexpr QStringView sMenuTools = u"&Tools";
inline constexpr QStringView sMenuPreview = u"&Preview";
inline constexpr QStringView sMenuSite = u"S&ite";
inline constexpr QStringView sMenuOptions = u"&Options";
inline constexpr QStringView sMenuHelp = u"&Help";
inline constexpr QStringView sMenuSplit = u"Split";
inline constexpr QStringView sToolBarStandard = u"Standard";
inline constexpr QStringView sToolBarEdit = u"Edit";
inline constexpr QStringView sToolBarTools = u"Tools";
inline constexpr QStringView sLuminosity = u"Luminosity";
inline constexpr QStringView sToolBarViews = u"Views";
inline constexpr QStringView sToolBarPreview = u"Preview";

inline constexpr QStringView sAboutText = u"Skelmar Pro 2.5\r\n\r\nAn editor for Cascading Style Sheets.";

// File associations and the default-editor dialog.
inline constexpr QStringView sOpenLinkedStyleSheets = u"Open Linked Style Sheets in Skelmar";
inline constexpr QStringView sDefaultCheckCaption = u"Skelmar";
inline constexpr QStringView sDefaultCheckText =
    u"Skelmar is not currently your default CSS editor.  Would you like to make it your default CSS editor?";
inline constexpr QStringView sDefaultCheckAlways = u"&Always perform this check when starting Skelmar";
inline constexpr QStringView sYes = u"&Yes";
inline constexpr QStringView sNo = u"&No";

// Files dropped on the window, and the sheets an HTML document links.
inline constexpr QStringView sDroppedHtmlTitle = u"Dropped HTML Documents";
inline constexpr QStringView sDroppedHtmlQuestion =
    u"You dropped %1 HTML document(s) onto Skelmar.  Would you like to link these documents to %2?";
inline constexpr QStringView sDroppedHtmlRemoveLinks = u"Remove existing style links";
inline constexpr QStringView sDroppedHtmlFailed = u"Unable to add a link to %1.";
inline constexpr QStringView sNoLinkedSheets =
    u"No style sheets are linked to %1.  Would you like to link a style sheet to this document?";
inline constexpr QStringView sSelectStyleSheet = u"Select Style Sheet";

// Exhausted memory reaching the event loop.
inline constexpr QStringView sLowResourcesTitle = u"Low Resources";
inline constexpr QStringView sLowResources = u"WARNING!  Skelmar has detected that Windows is running low on "
                                             u"resources. Save your work, then close Skelmar "
                                             u"and any other running applications to recover lost "
                                             u"resources.\r\n\r\nPlease note that although by itself "
                                             u"Skelmar requires very few resources, both Internet Explorer "
                                             u"and Netscape Gecko - which Skelmar uses for "
                                             u"internal browsing - may require a substantial amount of "
                                             u"resources depending on the types of documents you're "
                                             u"browsing.";

// A second start could not reach the running instance.
inline constexpr QStringView sHandOverFailed = u"Skelmar is already running but did not answer: %1";

// The rule-selection flow: status bar, links and inspector write-back.
inline constexpr QStringView sCaretStatus = u"Ln %1, Col %2 ";
inline constexpr QStringView sLinkFileMissing = u"The file %1 does not exist.";
inline constexpr QStringView sReadOnlyStyleSheet =
    u"This operation cannot be performed on a read-only style sheet.";
// A link to something that is not a style sheet, HTML document, image or web
// page: opening it could start a program.
inline constexpr QStringView sOpenUnknownLink = u"%1\r\n\r\nis not a style sheet, HTML document, image or "
                                                u"web page.  Opening it could start a program.  Open "
                                                u"it anyway?";

// The fold commands while rule folding is off.
inline constexpr QStringView sRuleCollapsingNeeded =
    u"This action requires rule collapsing to be enabled in Skelmar's editor.  To enable this feature, go "
    u"to the Editor > Rule Collapsing page in Options.";
// The two editor switches of the menus that stand in for their Options pages.
inline constexpr QStringView sEnableRuleCollapsing = u"&Enable rule collapsing";
inline constexpr QStringView sEnableUndoAfterSave = u"Enable undo after save";

// Started without a display to show windows on. %1: the folder of the
// programs, where the command-line tool is.
inline constexpr QStringView sNoDisplay =
    u"skelmar: no display found (DISPLAY and WAYLAND_DISPLAY are unset); try 'xvfb-run -a scripts/run' or "
    u"use %1/skelmar-cli --help";

} // namespace skelmar::texts
