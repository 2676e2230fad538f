/*
 * Holds the fixed English captions and messages for the Options dialog's editor pages as
 * compile-time QStringView constants, grouped by page: Editor, Color Coding, Auto Replace, Rule
 * Collapsing and Style Insight. Being inline constexpr, each one has a single definition shared by
 * every file that includes this header. Callers turn them into QString with toString() before
 * handing them to widgets or prompts. An ampersand marks the mnemonic letter when a text is used
 * as a label or button caption.
 */
#pragma once

// The texts of the Options dialog's editor pages.

#include <QStringView>

namespace skelmar::editorpagetext {

// Editor
inline constexpr QStringView sFont = u"Font:";
// Caption of the 32-pixel-wide font button on the Editor page.
inline constexpr QStringView sChooseFont = u"...";
// Shown by ChangeFont when the chosen font is bold or italic. The font is still taken, with
// regular style.
inline constexpr QStringView sFontStyleReset =
    u"Please note that the default editor font can't be bold or italic. The selected font size and name "
    u"will be honored, but the font style will be reset to regular.";
// The label is the spin box's buddy, so its mnemonic moves focus to the spin box.
inline constexpr QStringView sTabWidth = u"Tab &width";
inline constexpr QStringView sAutoIndent = u"Auto-indent";
inline constexpr QStringView sAutoCompleteBraces = u"Auto-complete open braces";
// The box with this caption holds the inverse of the UseTabs setting.
inline constexpr QStringView sTabsAsSpaces = u"Insert tabs as spaces";
inline constexpr QStringView sLineNumbers = u"Line numbers in gutter";
inline constexpr QStringView sSyntaxHighlight = u"Syntax highlighting";
inline constexpr QStringView sCursorAfterEol = u"Cursor beyond end of line";
inline constexpr QStringView sShowGutter = u"Show gutter";
inline constexpr QStringView sShowHidden = u"Show hidden characters";
inline constexpr QStringView sTripleClickRule = u"Triple-click selects current rule";
// The box with this caption writes the IgnoreWheelEvents setting.
inline constexpr QStringView sNativeWheel = u"Native mouse wheel support";
inline constexpr QStringView sAllowDragDrop = u"Allow text drag-and-drop";
inline constexpr QStringView sUndoAfterSave = u"Enable undo after save";
inline constexpr QStringView sMoveAfterSplit =
    u"Open second editor's files in main editor when closing split view";
inline constexpr QStringView sAllowTabDrag = u"Enable drag-and-drop re-arrange";
// Shown each time the user clicks the native-wheel box, and never when the page loads.
inline constexpr QStringView sWheelRestartNote =
    u"Depending on the type of mouse you're using, you may need to restart Skelmar after changing this "
    u"setting in order for Skelmar to correctly handle the mouse wheel.";

// Color Coding
inline constexpr QStringView sColorScheme = u"Color &Scheme:";
inline constexpr QStringView sElements = u"Elements:";
inline constexpr QStringView sBold = u"&Bold";
inline constexpr QStringView sItalic = u"&Italic";
inline constexpr QStringView sUnderline = u"&Underline";
inline constexpr QStringView sForeground = u"Foreground";
inline constexpr QStringView sBackground = u"Background";
inline constexpr QStringView sUseDefaultForeground = u"Use default foreground";
inline constexpr QStringView sUseDefaultBackground = u"Use default background";
inline constexpr QStringView sDefaultForeground = u"Default Foreground";
inline constexpr QStringView sDefaultBackground = u"Default Background";
inline constexpr QStringView sSelectionForeground = u"Selection Foreground";
inline constexpr QStringView sSelectionBackground = u"Selection Background";
inline constexpr QStringView sRuleHighlightColor = u"Rule Highlight Color";

// Auto Replace
inline constexpr QStringView sAutoReplaceText = u"Text";
inline constexpr QStringView sAutoReplaceReplacement = u"Replacement";
inline constexpr QStringView sAdd = u"A&dd...";
inline constexpr QStringView sEdit = u"&Edit...";
inline constexpr QStringView sDelete = u"Dele&te";
// The %1 stands for the read-only file named in the sentence.
inline constexpr QStringView sAutoReplaceReadOnly =
    u"The file used for storing auto-replace settings (%1) is read-only.  In order to save your changes, "
    u"you'll need to make this file writable.";
inline constexpr QStringView sAutoReplaceItemCaption = u"Auto Replace Item";
inline constexpr QStringView sItemText = u"&Text:";
inline constexpr QStringView sItemReplacement = u"&Replace with:";

// Rule Collapsing
inline constexpr QStringView sEnableRuleCollapsing = u"&Enable rule collapsing";
inline constexpr QStringView sCollapseRulesOnOpen = u"Collapse all &rules on file open";

// Style Insight
inline constexpr QStringView sInsightEnabled = u"E&nabled";
inline constexpr QStringView sInsightDelay = u"&Delay (seconds):";

} // namespace skelmar::editorpagetext
