/*
 * Holds the Style Sweeper's user-visible texts as inline constexpr QStringView constants over
 * UTF-16 literals. Each constant has a single definition shared by all translation units and needs
 * no construction at run time. The texts are grouped by where they appear: sweep errors, prompts
 * when running a sweeper from the main window, the configuration dialog, and the list of sweepers.
 * Texts containing %1 are templates, and the caller fills in the placeholder.
 */
#pragma once

// The Style Sweeper's own texts: messages of a sweep, of running a sweeper
// from the main window and of the configuration dialog. Code and tests use
// these constants, never copies of the literals.

#include <QStringView>

namespace skelmar::sweepertexts {

// Sweeping a style sheet.
inline constexpr QStringView sMediaWarning =
    u"This style sheet contains @media sections, which aren't supported by the style sweeper.  Running "
    u"the style sweeper on this style sheet may incorrectly reformat it.  Continue anyway?";
// Like the media warning, these have no placeholder and are shown as they stand.
inline constexpr QStringView sBraceMismatch =
    u"The style sweeper is unable to process this style sheet due to brace mismatch.  The number of open "
    u"braces in this style sheet does not match the number of close braces.";
inline constexpr QStringView sMissingQuote =
    u"The style sweeper is unable to process this style sheet due to a missing quotation mark.  This is "
    u"usually caused by failing to add a close quote to the end of a font-family declaraction that "
    u"contains an open quote.";
// %1: the selector of the entry before the problem.
inline constexpr QStringView sSortBraceError =
    u"Skelmar is unable to sort selectors due to an error near element \"%1\".  This error normally "
    u"occurs when an open or close brace is found in an incorrect location.";
// Its %1 has the same meaning as in sSortBraceError: the selector of the entry before the problem.
inline constexpr QStringView sSortCommentError =
    u"Skelmar is unable to sort selectors due to an error near element \"%1\".  This error normally "
    u"occurs when a comment is unclosed or when a comment encloses a selector without enclosing that "
    u"selector's rule.";

// Running a sweeper from the main window.
inline constexpr QStringView sDefaultNotSet =
    u"The default style sweeper has not been set.  Do you wish to set it now?";
// %1: the sweeper's name.
inline constexpr QStringView sConfirmSweep =
    u"This will reformat your style sheet using style sweeper \"%1\".  Continue?\r\n\r\n(Note: You can "
    u"disable this prompt on the Style Sweeper page in Options.)";

// The configuration dialog.
inline constexpr QStringView sConfigTitle = u"Style Sweeper Configuration";
inline constexpr QStringView sEnterName = u"Please enter a name for these style sweeper settings.";
inline constexpr QStringView sOverwriteSweeper =
    u"A sweeper with this name already exists.  Do you wish to overwrite it?";
// %1: the sweeper's name.
inline constexpr QStringView sSweeperReadOnly = u"Sweeper \"%1\" is read-only and cannot be overwritten.";
inline constexpr QStringView sSelectDefinition = u"Please select a definition.";

// Names of the pages of the configuration dialog.
inline constexpr QStringView sPageGeneral = u"General";
inline constexpr QStringView sPageSelectors = u"Selectors";
inline constexpr QStringView sPageProperties = u"Properties";
inline constexpr QStringView sPageShorthand = u"Shorthand Properties";
// With the next two texts, these label RuleFormat 0, 1 and 2 in that order; the length entry for 2
// sits between sSingleLineIfShort and sCharactersAfterCollapsing.
inline constexpr QStringView sMultipleLines = u"Multiple lines";
inline constexpr QStringView sSingleLine = u"Single line";
inline constexpr QStringView sSingleLineIfShort = u"Single line if rule would be less than";
inline constexpr QStringView sCharactersAfterCollapsing = u"characters after collapsing";
inline constexpr QStringView sUnchanged = u"Unchanged";
// With sUnchanged, these label ColorFormat 0 to 4 in the order given in the settings header.
inline constexpr QStringView sHexadecimal = u"Hexadecimal";
inline constexpr QStringView sRgbNumbers = u"RGB numbers";
inline constexpr QStringView sRgbPercent = u"RGB %";
inline constexpr QStringView sNamedColors = u"Named colors";
inline constexpr QStringView sRemoveExtraSpaces = u"Remove extra spaces";
inline constexpr QStringView sRemoveOptSemiColons = u"Remove optional semi-colons";
// Labels for case value 1 and case value 2, used for both property case and selector case.
inline constexpr QStringView sUpper = u"Upper";
inline constexpr QStringView sLower = u"Lower";
inline constexpr QStringView sLogical = u"Logical";
// Labels for PropertyOrder 1 and 2; order 2 uses the definition named in GroupDefName.
inline constexpr QStringView sAscending = u"Ascending (alphabetic)";
inline constexpr QStringView sByGroup = u"By group, based on this style definition:";
// The four shorthand families, matching the Group*Props flags.
inline constexpr QStringView sFont = u"FONT";
inline constexpr QStringView sBackground = u"BACKGROUND";
inline constexpr QStringView sMargin = u"MARGIN";
inline constexpr QStringView sPadding = u"PADDING";

// The list of sweepers (the Style Sweeper page of the options).
inline constexpr QStringView sSweepersTitle = u"Style Sweeper";
inline constexpr QStringView sConfirmSweepOption = u"Prompt before running style sweeper";
inline constexpr QStringView sSweeperSettingsFiles = u"Style sweeper settings:";
// In Qt labels, '&' makes the next letter the keyboard mnemonic; the six buttons use six different
// letters.
inline constexpr QStringView sAdd = u"&Add...";
inline constexpr QStringView sRemove = u"&Remove";
inline constexpr QStringView sEdit = u"&Edit...";
inline constexpr QStringView sSetDefault = u"Set &Default";
inline constexpr QStringView sCopy = u"&Copy...";
inline constexpr QStringView sRename = u"Re&name...";
// %1: the sweeper's name.
inline constexpr QStringView sDefaultMark = u"%1 (default)";
inline constexpr QStringView sConfirmRemove = u"Remove the style sweeper \"%1\"?";
// %1 is the sweeper's name; shipped sweepers are the ones DeleteSweeper never removes.
inline constexpr QStringView sShippedSweeper =
    u"Style sweeper \"%1\" comes with Skelmar and cannot be removed or renamed.  Copy it to make your own.";
inline constexpr QStringView sCopyTitle = u"Copy Style Sweeper";
inline constexpr QStringView sRenameTitle = u"Rename Style Sweeper";
inline constexpr QStringView sNewName = u"Name:";
// %1 is the name that was entered; the same holds for sCannotRemove.
inline constexpr QStringView sNameTaken = u"A sweeper named \"%1\" already exists.";
inline constexpr QStringView sCannotRemove = u"Style sweeper \"%1\" could not be removed.";
// The tool bar's list of sweepers beside "Style Sweeper".
inline constexpr QStringView sSweepersList = u"Sweepers";

} // namespace skelmar::sweepertexts
