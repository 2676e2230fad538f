/*
 * Holds the dialog's visible captions and messages, the result-list texts and the history
 * locations as compile-time views. Each is turned into a QString with toString() where it is used.
 * An & in a caption marks the letter of its keyboard shortcut.
 */
#pragma once

// The texts of find and replace. %1 is filled with QString::arg.

#include <QStringView>

namespace skelmar::searchtext {

// The find dialog
inline constexpr QStringView sFindCaption = u"Find Text";
// ShowMode shows this caption in place of sFindCaption in replace mode.
inline constexpr QStringView sReplaceCaption = u"Replace Text";
inline constexpr QStringView sFindButton = u"&Find";
inline constexpr QStringView sFindAllButton = u"Find &All";
// Replace mode puts this text on the button that reads sFindButton in find mode.
inline constexpr QStringView sReplaceButton = u"&Replace";
inline constexpr QStringView sReplaceAllButton = u"Replace &All";
inline constexpr QStringView sCloseButton = u"Close";
// The shortcut letter here moves the focus to the label's buddy combo.
inline constexpr QStringView sFindLabel = u"Fi&nd what:";
inline constexpr QStringView sReplaceLabel = u"Re&place with:";
inline constexpr QStringView sOptionsGroup = u"&Options";
inline constexpr QStringView sCaseSensitive = u"&Case sensitive";
inline constexpr QStringView sWholeWords = u"W&hole words only";
inline constexpr QStringView sRegularExpressions = u"Regular &expressions";
inline constexpr QStringView sPromptOnReplace = u"&Prompt on Replace";
inline constexpr QStringView sLocationGroup = u"&Location";
inline constexpr QStringView sCurrentDocument = u"Current document";
inline constexpr QStringView sAllDocuments = u"All open documents";
// The tooltip of the ">" button that opens the saved-expressions menu.
inline constexpr QStringView sRegexHint = u"Regular Expressions";

// Messages
inline constexpr QStringView sNotFound = u"\"%1\" not found.";
// Used for regular-expression searches in place of sNotFound, so the expression text is not
// quoted.
inline constexpr QStringView sExpressionNotFound = u"Expression not found.";
// Shown when ReplaceNext or a single-document replace-all meets a read-only document.
inline constexpr QStringView sReadOnlySheet =
    u"This operation cannot be performed on a read-only style sheet.";
// %1 receives the replacement already expanded for the match.
inline constexpr QStringView sConfirmReplace = u"Replace this match with \"%1\" ?";

// The results list
inline constexpr QStringView sMatchCount = u"%1 matches";
// A header row's note for a read-only document a replace-all did not change.
inline constexpr QStringView sReadOnlySkipped = u"read-only, not changed";
inline constexpr QStringView sSearchPage = u"Search";
inline constexpr QStringView sCheckerPage = u"Style Checker";

// Where the find and replacement histories are kept.
inline constexpr QStringView sFindHistoryKey = u"Software\\Halvern\\Skelmar\\2.5\\SavedCombo\\FindText";
// Each doubled backslash in the literal stands for one backslash. TqsRegCombo gets this path
// through SetRegistryLoc.
inline constexpr QStringView sReplaceHistoryKey = u"Software\\Halvern\\Skelmar\\2.5\\SavedCombo\\ReplaceText";

} // namespace skelmar::searchtext

namespace skelmar::searchtext {

// Rename Class
inline constexpr QStringView sRenameClassCaption = u"Rename Class";
// The <B> tags show as bold only where the label renders rich text.
inline constexpr QStringView sRenameClassLabel = u"Rename <B>all</B> instances of an existing class";
inline constexpr QStringView sExistingClass = u"&Existing class:";
inline constexpr QStringView sNewClass = u"&New class";
inline constexpr QStringView sClassExists = u"A class with this name already exists.  Replace anyway?";

} // namespace skelmar::searchtext
