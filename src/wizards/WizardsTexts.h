#pragma once

// The texts of the Selector Wizard and the New Style Sheet Wizard.

#include <QStringView>

namespace skelmar::texts {

// --- Selector Wizard data ---
inline constexpr QStringView sDataFileNotFound = u"Data file %1 not found";
inline constexpr QStringView sNoneEntry = u"(None)";

// --- New Style Sheet Wizard ---
inline constexpr QStringView sStyleSheetWizardCaption = u"Style Sheet Wizard";
inline constexpr QStringView sWizPageIntro = u"Style Sheet Wizard";
inline constexpr QStringView sWizPageColors = u"Colors";
inline constexpr QStringView sWizPageFontFamily = u"Font Family";
inline constexpr QStringView sWizPageGenericFont = u"Generic Font";
inline constexpr QStringView sWizPageFontStyle = u"Font Style";
inline constexpr QStringView sWizPageLinks = u"Links";
inline constexpr QStringView sWizPagePreview = u"Preview";
inline constexpr QStringView sWizPageDone = u"You're Done!";
inline constexpr QStringView sWizIntroText =
    u"This wizard asks a few questions about the look of your pages and writes a small style sheet from the "
    u"answers. Click <a href=\"next\">Next</a> to begin.";
inline constexpr QStringView sWizDoneText =
    u"Enter the name of the new style sheet and click <a href=\"finish\">Finish</a> to write and open it.";
inline constexpr QStringView sWizTextColor = u"Text &color:";
inline constexpr QStringView sWizBackgroundColor = u"&Background color:";
inline constexpr QStringView sWizChooseColor = u"Choose color...";
inline constexpr QStringView sWizChooseBackground = u"Choose background-color...";
inline constexpr QStringView sWizNoColor = u"(None)";
inline constexpr QStringView sWizFontSize = u"Font &Size:";
inline constexpr QStringView sWizTextAlign = u"Text &Alignment:";
inline constexpr QStringView sWizBold = u"&Bold";
inline constexpr QStringView sWizItalic = u"&Italic";
inline constexpr QStringView sWizUnderline = u"&Underline";
inline constexpr QStringView sWizSmallCaps = u"Small &caps";
inline constexpr QStringView sWizLinkFormat = u"Link format";
inline constexpr QStringView sWizHoverFormat = u"Link HOVER format";
inline constexpr QStringView sWizLinkUnderline = u"Underline";
inline constexpr QStringView sWizChooseLinkColor = u"Choose color...";
inline constexpr QStringView sWizChooseFilename = u"Choose filename";
inline constexpr QStringView sWizFileName = u"File &name:";
inline constexpr QStringView sWizPrevious = u"< &Previous";
inline constexpr QStringView sWizNext = u"&Next >";
inline constexpr QStringView sWizFinish = u"&Finish";
inline constexpr QStringView sWizCancel = u"Cancel";
inline constexpr QStringView sInvalidStyleSheetFileName =
    u"Please select a valid filename for this style sheet.";
inline constexpr QStringView sConfirmOverwriteStyleSheet =
    u"%1 already exists.\r\nDo you want to replace it?";
inline constexpr QStringView sCssDocumentsFilter = u"CSS Documents";

} // namespace skelmar::texts
