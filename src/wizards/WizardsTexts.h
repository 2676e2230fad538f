/*
 * Holds the wizards' user-visible strings as constexpr QStringView literals, split over two blocks
 * of one namespace. They follow Qt conventions: "&" before a letter marks the mnemonic key, and
 * "%1" takes a QString::arg value, used after toString() as NotFound in SelectorWizard.cpp does.
 * Several strings hold HTML anchors and show as intended only where rich text is rendered.
 */
#pragma once

// The texts of the Selector Wizard and the New Style Sheet Wizard.

#include <QStringView>

namespace skelmar::texts {

// --- Selector Wizard data ---
inline constexpr QStringView sDataFileNotFound = u"Data file %1 not found";
// The first entry of the element choices. TypedElementChoice starts matching at index 1, so this
// label is never compared with typed text.
inline constexpr QStringView sNoneEntry = u"(None)";

// --- New Style Sheet Wizard ---
inline constexpr QStringView sStyleSheetWizardCaption = u"Style Sheet Wizard";
// The intro page's name repeats the window caption's text.
inline constexpr QStringView sWizPageIntro = u"Style Sheet Wizard";
inline constexpr QStringView sWizPageColors = u"Colors";
inline constexpr QStringView sWizPageFontFamily = u"Font Family";
inline constexpr QStringView sWizPageGenericFont = u"Generic Font";
inline constexpr QStringView sWizPageFontStyle = u"Font Style";
inline constexpr QStringView sWizPageLinks = u"Links";
inline constexpr QStringView sWizPagePreview = u"Preview";
// The last page's name; the apostrophe is a plain character, not markup.
inline constexpr QStringView sWizPageDone = u"You're Done!";
// The href value "next" is a bare word rather than an address; shown as plain text, the anchor
// tags would appear literally.
inline constexpr QStringView sWizIntroText =
    u"This wizard asks a few questions about the look of your pages and writes a small style sheet from the "
    u"answers. Click <a href=\"next\">Next</a> to begin.";
// Its anchor uses the bare word "finish", as the intro text uses "next".
inline constexpr QStringView sWizDoneText =
    u"Enter the name of the new style sheet and click <a href=\"finish\">Finish</a> to write and open it.";
// "&c" makes C the mnemonic letter.
inline constexpr QStringView sWizTextColor = u"Text &color:";
// Links with the bare word "optcolor"; the text is HTML.
inline constexpr QStringView sWizColorFormatLink =
    u"Colors are written in the format chosen on the <a href=\"optcolor\">Colors</a> page of the Options.";
// The whole text is one link, with href "optfont".
inline constexpr QStringView sWizFontListLink =
    u"<a href=\"optfont\">Choose which installed fonts are listed</a>";
// Only the word "unit" is the link, with href "units".
inline constexpr QStringView sWizUnitsLink = u"Sizes may be given in any CSS <a href=\"units\">unit</a>.";
inline constexpr QStringView sWizBackgroundColor = u"&Background color:";
inline constexpr QStringView sWizChooseColor = u"Choose color...";
// Differs from sWizChooseColor only in naming the property it picks.
inline constexpr QStringView sWizChooseBackground = u"Choose background-color...";
// The same text as sNoneEntry, kept as a separate constant.
inline constexpr QStringView sWizNoColor = u"(None)";
inline constexpr QStringView sWizFontSize = u"Font &Size:";
inline constexpr QStringView sWizTextAlign = u"Text &Alignment:";
inline constexpr QStringView sWizBold = u"&Bold";
inline constexpr QStringView sWizItalic = u"&Italic";
inline constexpr QStringView sWizUnderline = u"&Underline";
inline constexpr QStringView sWizSmallCaps = u"Small &caps";
inline constexpr QStringView sWizLinkFormat = u"Link format";
// "HOVER" is in capitals, like the "A:HOVER" selector the generator writes.
inline constexpr QStringView sWizHoverFormat = u"Link HOVER format";
inline constexpr QStringView sWizLinkUnderline = u"Underline";
// The same text as sWizChooseColor, kept as a separate constant.
inline constexpr QStringView sWizChooseLinkColor = u"Choose color...";
inline constexpr QStringView sWizChooseFilename = u"Choose filename";
inline constexpr QStringView sWizFileName = u"File &name:";
// The "<" is a literal character and "&P" marks the mnemonic.
inline constexpr QStringView sWizPrevious = u"< &Previous";
inline constexpr QStringView sWizNext = u"&Next >";
// "&F" marks F as the mnemonic letter.
inline constexpr QStringView sWizFinish = u"&Finish";
inline constexpr QStringView sWizCancel = u"Cancel";
// A message text only; the file-name rules are in IsValidStyleSheetFileName.
inline constexpr QStringView sInvalidStyleSheetFileName =
    u"Please select a valid filename for this style sheet.";
// "%1" takes the file name, and "\r\n" puts the question on its own line.
inline constexpr QStringView sConfirmOverwriteStyleSheet =
    u"%1 already exists.\r\nDo you want to replace it?";
inline constexpr QStringView sCssDocumentsFilter = u"CSS Documents";

} // namespace skelmar::texts

namespace skelmar::texts {

// --- Selector Wizard ---
inline constexpr QStringView sSelectorWizardCaption = u"Selector Wizard";
// Page names in the wizard's page order of the Selector texts below.
inline constexpr QStringView sSelPageStart = u"Start";
inline constexpr QStringView sSelPageSimple = u"Simple";
inline constexpr QStringView sSelPageClass = u"Class";
inline constexpr QStringView sSelPageContextual = u"Contextual";
inline constexpr QStringView sSelPageChild = u"Child";
inline constexpr QStringView sSelPageSibling = u"Sibling";
inline constexpr QStringView sSelPageAdvanced = u"Advanced";
inline constexpr QStringView sSelStartTitle = u"Skelmar Selector Wizard";
// Holds HTML: only "CSS Basics" is a link, with the bare word "basics" as its href.
inline constexpr QStringView sSelStartText =
    u"Choose a page above for the kind of selector you want, pick its parts and click Add. The selectors "
    u"you add are inserted into your style sheet as new rules. New to selectors? See "
    u"<a href=\"basics\">CSS Basics</a>.";
// The first of two insertion choices; the grouped form writes one rule for all the listed
// selectors.
inline constexpr QStringView sSelInsertGrouped = u"As a single, grouped selector";
inline constexpr QStringView sSelInsertSeparate = u"As separate selectors";
inline constexpr QStringView sSelLowercase = u"&Lowercase elements";
inline constexpr QStringView sSelSimpleTitle = u"Simple Selector";
// Example texts are plain, except the child example below.
inline constexpr QStringView sSelSimpleExample = u"H1 {color: red}";
inline constexpr QStringView sSelClassTitle = u"Class Selector";
inline constexpr QStringView sSelClassExample = u"DIV.alert {color: red}";
inline constexpr QStringView sSelContextualTitle = u"Contextual Selector";
inline constexpr QStringView sSelContextualExample = u"H1 EM {color: red}";
inline constexpr QStringView sSelChildTitle = u"Child Selector";
// "&gt;" is the HTML entity for ">", so this example reads correctly only where it is rendered as
// rich text.
inline constexpr QStringView sSelChildExample = u"DIV &gt; P {color: red}";
inline constexpr QStringView sSelSiblingTitle = u"Sibling Selector";
inline constexpr QStringView sSelSiblingExample = u"H1 + H2 {color: red}";
inline constexpr QStringView sSelSelectElement = u"Select an &element:";
inline constexpr QStringView sSelEnterClass = u"Enter a &class name:";
inline constexpr QStringView sSelAncestor = u"Ancestor &Element:";
inline constexpr QStringView sSelSecond = u"&Second element:";
inline constexpr QStringView sSelParent = u"&Parent element:";
inline constexpr QStringView sSelChildElement = u"&Child element:";
inline constexpr QStringView sSelFirst = u"First &Element:";
inline constexpr QStringView sSelHtmlElement = u"&HTML Element:";
inline constexpr QStringView sSelClassOption = u"&Class";
inline constexpr QStringView sSelIdOption = u"&ID";
inline constexpr QStringView sSelPseudoElement = u"Pseudo &Element:";
inline constexpr QStringView sSelPseudoClass = u"&Pseudo Class:";
inline constexpr QStringView sSelCurrentSelector = u"Current &Selector:";
inline constexpr QStringView sSelCurrentSelectors = u"Current Selectors:";
// "&A" marks the mnemonic; the ">" is literal.
inline constexpr QStringView sSelAdd = u"&Add >";
inline constexpr QStringView sSelMoveUp = u"Move Up";
inline constexpr QStringView sSelMoveDown = u"Move Down";
// A bare "X" as the delete command's text, with no mnemonic.
inline constexpr QStringView sSelDelete = u"X";
// "&w" makes W the mnemonic letter.
inline constexpr QStringView sSelDefaultPage = u"Go straight to this page when &wizard is shown";
inline constexpr QStringView sSelSelectAnElement = u"Please select an element.";
inline constexpr QStringView sSelEnterAClassName = u"Please enter a class name.";
// A message shown for a duplicate; it performs no check itself.
inline constexpr QStringView sSelAlreadyInList = u"This selector is already in the list.";
// The trailing "..." follows the usual menu convention for a command that asks for more input.
inline constexpr QStringView sNewSelectorUsingRule = u"New Selector Using this Selector's Rule...";
// A backslash-separated settings key path; its last part names the saved list.
inline constexpr QStringView sSelClassHistoryKey =
    u"Software\\Halvern\\Skelmar\\2.5\\SavedCombo\\SelectorClasses";

} // namespace skelmar::texts
