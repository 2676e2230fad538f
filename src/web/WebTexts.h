/*
 * Holds the user-visible texts of the web features as inline constexpr QStringView constants in
 * one namespace, so each dialog and client uses the same wording. Callers turn a constant into a
 * QString with toString() and fill its %1, %2 and %3 placeholders with arg. Some texts carry \r\n
 * line breaks, which the download window turns into \n before showing. Being constexpr views of
 * UTF-16 literals, the constants need no run-time initialisation, and being inline they are a
 * single object across translation units.
 */
#pragma once

// The texts of the web features: downloads, the validator, external browsers
// and programs, and the HTML editor hand-over. Grouped by where they show.

#include <QStringView>

namespace skelmar::webtext {

// The HTTP client.
inline constexpr QStringView sUnknownProtocol = u"Unknown protocol";
inline constexpr QStringView sRequestTimedOut = u"408: Request timed out";
inline constexpr QStringView sDownloadCancelled = u"Download cancelled";
// %1 is the size limit in megabytes that stopped the download.
inline constexpr QStringView sTooLarge = u"The document is larger than %1 MB; the download was stopped.";
// Two arguments joined by a colon and a space.
inline constexpr QStringView sHttpError = u"%1: %2";
inline constexpr QStringView sDefaultAgentName = u"Skelmar";

// Open from Web.
inline constexpr QStringView sFetchFailed = u"%1\r\n\r\n(%2)";
// The adjacent u"" pieces join into one literal at compile time, so the split after "HTML " adds
// no line break; the double spaces after full stops are part of the text. %1 is the file name, and
// the text asks a yes-or-no question.
inline constexpr QStringView sRemoteLooksHtml =
    u"The file \"%1\" appears to be an HTML document.  Skelmar is designed for editing style sheets, not "
    u"HTML "
    u"documents.  It is recommended that you NOT use Skelmar to edit files other than style sheets.  Do you "
    u"want to open this file anyway?";
inline constexpr QStringView sRemoteNotCss =
    u"This remote file does not appear to be a CSS document (based on the CSS file extensions listed in "
    u"Skelmar's Options).  Do you wish to open it anyway?";
inline constexpr QStringView sStatusDownloading = u"Downloading %1...";
// The \r\n puts the counts on a second line once the download window converts it; %2 and %3 are
// the current and total counts.
inline constexpr QStringView sDownloadingOf = u"Downloading %1...\r\n(%2 of %3)";
inline constexpr QStringView sNoExternalLinks =
    u"This remote HTML document doesn't contain any external style sheet links.";
inline constexpr QStringView sUnknownRemoteError =
    u"An unknown error occurred while opening the remote document.";
// Prefilled into both address fields of the Open from Web dialog. That dialog compares a field
// with this text to place the caret after it, and it never stores a field holding only this text
// in the history.
inline constexpr QStringView sAddressStart = u"http://www.";

// The "Open from Web" dialog.
inline constexpr QStringView sOpenFromWebCaption = u"Open from Web";
inline constexpr QStringView sOptCss = u"I want to download the following style sheet into Skelmar:";
inline constexpr QStringView sOptHtml =
    u"I want to download this HTML document and open its linked style sheet(s) in Skelmar:";
inline constexpr QStringView sChkStyleCheck = u"Run the &style checker after downloading";
inline constexpr QStringView sConnectionLink =
    u"<a href=\"opt\">Click here</a> to change your connection settings";
// Appended to SettingsRootKey() to give each address combo the place where its history is kept.
inline constexpr QStringView sHistoryCss = u"\\SavedCombo\\OpenFromWeb\\CSS";
inline constexpr QStringView sHistoryHtml = u"\\SavedCombo\\OpenFromWeb\\HTML";

// The download window.
inline constexpr QStringView sDownloadCaption = u"Download";
inline constexpr QStringView sDownloading = u"Downloading...";
inline constexpr QStringView sCancelling = u"Cancelling download...";
inline constexpr QStringView sCancel = u"Cancel";

// The validator.
inline constexpr QStringView sValidatorCaption = u"W3C CSS Validator";
inline constexpr QStringView sContactingValidator = u"Contacting W3C CSS Validator...";
inline constexpr QStringView sNothingToValidate =
    u"This CSS document is empty - there is nothing to send to the W3C Validator.";
// %1 and %2 are filled by the validator's caller.
inline constexpr QStringView sValidatorHttpError = u"HTTP Error %1: %2";
inline constexpr QStringView sValidatorNetworkError = u"The W3C CSS Validator could not be reached: %1";
inline constexpr QStringView sValidatorAnswerNotSaved = u"The validator's answer could not be saved: %1";

// External browsers and programs.
inline constexpr QStringView sSystemDefault = u"System default";
inline constexpr QStringView sBrowsersMenu = u"Browsers";
inline constexpr QStringView sProgramsMenu = u"Programs";
// %1 is the name shown in the list; the question expects a yes-or-no answer.
inline constexpr QStringView sBrowserMissing =
    u"%1 could not be located.  Do you wish to remove it from your list of external browsers?";
inline constexpr QStringView sAppMissing =
    u"%1 could not be located.  Do you wish to remove it from your list of external applications?";
inline constexpr QStringView sRemoveApp = u"Remove %1 from the list?";
inline constexpr QStringView sNoPreviewDocument = u"The preview document could not be prepared.";
inline constexpr QStringView sStartFailed = u"%1 could not be started.";
inline constexpr QStringView sBrowserRowIncomplete = u"Every browser needs a name and the path of a program.";
inline constexpr QStringView sAppRowIncomplete = u"Every program needs a name and a path.";
// The escaped literal shows the user a backslash and a slash.
inline constexpr QStringView sNameHasSeparator = u"The name \"%1\" cannot contain \"\\\" or \"/\".";
inline constexpr QStringView sNameTwice = u"The name \"%1\" is in the list twice.";
inline constexpr QStringView sListNotSaved = u"The list could not be saved.";

// The list dialogs.
inline constexpr QStringView sExternalBrowsersCaption = u"External Browsers";
inline constexpr QStringView sExternalBrowserCaption = u"External Browser";
inline constexpr QStringView sExternalAppsCaption = u"External Programs";
inline constexpr QStringView sExternalAppCaption = u"External Program";
inline constexpr QStringView sColName = u"Name";
inline constexpr QStringView sColPath = u"Path";
inline constexpr QStringView sColCommandLine = u"Command Line";
// The & marks the mnemonic letter that Qt underlines; the buttons use different letters so their
// shortcuts do not clash.
inline constexpr QStringView sBtnAdd = u"&Add...";
inline constexpr QStringView sBtnEdit = u"Edi&t...";
inline constexpr QStringView sBtnRemove = u"&Remove";
inline constexpr QStringView sBtnAutoDetect = u"Aut&o-Detect";
inline constexpr QStringView sLblName = u"&Name:";
inline constexpr QStringView sLblPath = u"&Path:";
inline constexpr QStringView sLblCommandLine = u"&Command Line:";
// Shown verbatim under the command-line field, without arg, so the user sees %1 and %2 as the
// placeholders they may type.
inline constexpr QStringView sAppNote1 = u"%1 = current style sheet filename, %2 = current preview document";
inline constexpr QStringView sAppNote2 =
    u"Note that some applications require you to add double quotes around the command line.";
// A Qt file dialog filter that matches every file name.
inline constexpr QStringView sProgramFilter = u"Programs (*)";

// The HTML editor hand-over.
inline constexpr QStringView sRemoteNotEditable = u"Remote files cannot be edited (%1).";
inline constexpr QStringView sFileMissing = u"The file %1 does not exist.";
inline constexpr QStringView sCannotShell = u"Unable to shell to editor %1";
inline constexpr QStringView sRefuseProgram = u"\"%1\" is a program or a launcher, not a document.  Skelmar "
                                              u"does not open it, because opening it would run it.";

} // namespace skelmar::webtext
