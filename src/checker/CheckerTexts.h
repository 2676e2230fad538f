/*
 * Holds the style checker's user-visible strings as compile-time QStringView constants, grouped
 * into coded messages, browser names and made-up HTTP statuses, run and status texts, results-tree
 * and menu labels, explanations, and the fixed parts of the HTML report. Each one is an inline
 * constexpr view of a string literal, so every file that includes this header shares one
 * definition, and the view cannot outlive its text. Adjacent literals are joined at compile time,
 * so a long text split over lines keeps its separating space at the end of the earlier piece.
 * Nothing here runs; the order of the constants carries no meaning.
 */
#pragma once

// The style checker's own texts: its messages (by code), status texts, the
// explanations shown beside a finding and the fixed parts of the HTML report.
// Placeholders are %1, %2 ... and are filled in one QString::arg call each, so
// a value from the checked sheet that itself contains "%2" is never expanded.

#include <QStringView>

namespace skelmar::checkertext {

// --- Messages, by code --------------------------------------------------------
inline constexpr QStringView sFilterNote =
    u"Note: This version of Skelmar does not validate the Internet Explorer 'filter' property."; // 2
// The number after each message is its code. Several messages share one code (9, 12, 17 and 26
// each have more than one), so a code alone does not pick out a message.
inline constexpr QStringView sCommentsUnbalanced =
    u"The number of comments opened (/*) does not match the number closed (*/)."; // 3
inline constexpr QStringView sBracesUnbalanced =
    u"The number of open braces does not match the number of close braces"; // 4
inline constexpr QStringView sQuotesUnbalanced =
    u"Missing quotation mark.  This is usually caused by failing to add a close quote to the end of a "
    u"font-family declaraction that contains an open quote."; // 5
// %1 is a single character taken from the sheet; thanks to the single arg call, even a "%" placed
// here stays as it is.
inline constexpr QStringView sBadValueStart =
    u"The character \"%1\" should not be at the front of this value.";                            // 6
inline constexpr QStringView sNoSuchProperty = u"Property %1 does not exist in this definition."; // 7
inline constexpr QStringView sStrayBeforeProperty =
    u"Invalid property.  The character \"%1\" should not precede the property name."; // 8
inline constexpr QStringView sMultipleSemicolons =
    u"Parsing error.  Multiple semi-colons found after value.";                                       // 9
// One of three code-9 parse messages; sExplainParsing covers both the doubled semicolon and the
// missing colon.
inline constexpr QStringView sColonMissing = u"Parsing error.  Colon missing after property \"%1\"."; // 9
inline constexpr QStringView sInvalidCharacters =
    u"Parsing error.  Check for invalid characters in this rule.";           // 9
inline constexpr QStringView sLocalUrlNotFound = u"Local URL not found: %1"; // 10
// Takes three values in one arg call: the status, the status text and the address. An address that
// itself contains "%3" therefore stays unexpanded.
inline constexpr QStringView sHttpError = u"HTTP %1: %2 %3"; // 11: status, status text, address
inline constexpr QStringView sAlphabeticStart =
    u"Selector names should begin with an alphabetic character."; // 12
inline constexpr QStringView sClassLeadingDigit =
    u"Classes that begin with a number aren't supported by all browsers."; // 12
inline constexpr QStringView sSelectorUnderscore =
    u"This selector contains an underscore, which will cause many browsers to ignore it.";              // 12
// %1 is the character and %2 the whole selector, in that order.
inline constexpr QStringView sInvalidSelectorChar = u"The invalid character %1 is used in selector %2"; // 12
inline constexpr QStringView sBadSelectorEnd = u"Invalid character \"%1\" at end of selector.";         // 13
inline constexpr QStringView sSpaceBeforeUnit =
    u"There should not be a space between the number and the length unit in this value.";          // 14
inline constexpr QStringView sNoWebFonts = u"WebFonts aren't supported by this style definition."; // 15
// The period sits inside the closing quote, after %2: "font" and "font-size" give 'The shorthand
// property "font" already defines "font-size."'.
inline constexpr QStringView sShorthandRedefined =
    u"Property redefined.  The shorthand property \"%1\" already defines \"%2.\""; // 16
inline constexpr QStringView sPseudoUnsupported =
    u"Pseudo-class %1 isn't supported by this style definition."; // 17
inline constexpr QStringView sCss3PseudoUnsupported =
    u"CSS3 pseudo-elements (which use '::' notation instead of ':') aren't supported by this style "
    u"definition."; // 17
// %1 is the value without the hash: "ff0000" gives "...rewritten as #ff0000.".
inline constexpr QStringView sHexWithoutHash =
    u"Hex color values should start with #.  This value should be rewritten as #%1.";           // 18
inline constexpr QStringView sAtRuleUnsupported = u"This style definition doesn't support %1."; // 19
inline constexpr QStringView sNeedlessQuotes =
    u"There should not be quotes around this value.  Quotes are only used around strings or certain font "
    u"names."; // 20
inline constexpr QStringView sEqualsForColon =
    u"Missing colon from at least one declaration in this rule.  CSS does not allow the use of an equal "
    u"sign to separate a property from its value."; // 21
// Its %1 is the kind of selector, and the result starts the sentence, so the kind text should
// begin with a capital letter.
inline constexpr QStringView sSelectorKindUnsupported =
    u"%1 selectors aren't supported by this style definition.";                                 // 22
inline constexpr QStringView sHtmlComments = u"HTML comments are invalid within style sheets";  // 23
inline constexpr QStringView sSelectorRedeclared = u"Selector %1 redeclared";                   // 24
inline constexpr QStringView sPropertyTwice = u"%1 is defined multiple times in the same rule"; // 25
// Two texts share code 26: this one names a generic family to add through %1, and the next one has
// no placeholder.
inline constexpr QStringView sGenericFamilySuggest =
    u"A generic family name should be included here.  Consider adding %1 to the end of your font list."; // 26
inline constexpr QStringView sGenericFamilyMissing =
    u"A generic family name should be included in your font list.";                 // 26
inline constexpr QStringView sValueEmpty = u"Value for %1 is empty";                // 27
inline constexpr QStringView sEmptyBlock = u"Empty declaration block for %1";       // 28
inline constexpr QStringView sUnsafeColor = u"%1 is not a \"browser-safe\" color."; // 29
inline constexpr QStringView sTinyFont =
    u"Font sizes below 9pt or 9px may be illegible in Mac browsers."; // 30
// Code 31 is the successful counterpart of code 11: the status goes in %1 and the address in %2.
inline constexpr QStringView sHttpVerified = u"Verified HTTP %1: %2"; // 31
inline constexpr QStringView sColorWithoutBackground =
    u"When using the color property, it is recommended to also define a background-color."; // 32
// The tips from code 34 on take a browser name from the list below as %1.
inline constexpr QStringView sStandardsModeTip =
    u"In %1, height and width are calculated differently depending on whether standards-compliant mode is "
    u"enabled."; // 34
inline constexpr QStringView sRelativeUrlTip =
    u"%1 interprets URLs as relative to the HTML document rather than the stylesheet"; // 35
inline constexpr QStringView sAutoMarginTip =
    u"%1 doesn't center elements when using \"auto\" with margin-left/margin-right"; // 36
inline constexpr QStringView sBodyWithoutTdTip =
    u"%1 ignores the BODY style inside tables, so consider adding TD to this selector."; // 37
inline constexpr QStringView sBolderTip = u"%1 renders \"bolder\" as extra bold";        // 38
inline constexpr QStringView sQuotedUrlTip = u"%1 doesn't support quoted URLs";          // 39
// Codes 42 and 43 stand ahead of 40 and 41 here; only the trailing number ties a text to its code.
// Both texts take the property in %1 and a browser name in %2.
inline constexpr QStringView sPrefixedUnderstood =
    u"%1 is a vendor-prefixed property that %2 understands; other browsers ignore it."; // 42
inline constexpr QStringView sPrefixedIgnored =
    u"%1 is a vendor-prefixed property of other browsers (%2); this one ignores it."; // 43
// Has no code and no placeholder; its wording fits the %1 of sSelectorKindUnsupported, giving
// "Nested selectors aren't supported by this style definition.".
inline constexpr QStringView sNestedSelectorKind = u"Nested";
inline constexpr QStringView sCursiveTip = u"%1 may render cursive fonts illegibly"; // 40
inline constexpr QStringView sBackgroundPositionTip =
    u"%1 may incorrectly display background images if a background-position is used without a "
    u"background-repeat"; // 41

// Browser names put into the tips.
inline constexpr QStringView sMsie3 = u"MSIE 3";
// These values fill the %1 of the tips, so a tip reads with the name at the start of the sentence.
inline constexpr QStringView sMsie4 = u"MSIE 4";
inline constexpr QStringView sMsie6 = u"MSIE 6";
inline constexpr QStringView sNetscape4 = u"Netscape 4";

// HTTP statuses the checker makes up itself.
inline constexpr QStringView sRequestTimedOut = u"Request timed out";
// Stand in for the status text of a request that never produced a real HTTP status, in the same
// slot where a server's reply would go.
inline constexpr QStringView sUnknownProtocol = u"Unknown protocol";

// --- Run and status texts -----------------------------------------------------
inline constexpr QStringView sCheckingAgainst = u"Checking against %1...";
inline constexpr QStringView sCheckingStyles = u"Checking styles...";
// The two spaces after the first sentence follow the style of the other long texts.
inline constexpr QStringView sLooksLikeHtml =
    u"The style checker only validates style sheets, but this document appears to contain HTML tags.  "
    u"Operation cancelled.";
// The group label of findings that belong to no selector.
inline constexpr QStringView sGeneralGroup = u"(General)";

// --- Results tree ------------------------------------------------------------
inline constexpr QStringView sColumnSelector = u"Selector";
inline constexpr QStringView sColumnDescription = u"Description";
// Filled with both counts in one call: 3 and 2 give "3 errors, 2 warnings". The words do not
// change with the count.
inline constexpr QStringView sGroupCounts = u"%1 errors, %2 warnings";
inline constexpr QStringView sNoErrorsFound = u"No errors found";
// The "&" marks the mnemonic letter of a Qt menu entry: E here and p in "Ex&pand All"; the other
// entries have none.
inline constexpr QStringView sMenuExport = u"&Export to HTML File...";
inline constexpr QStringView sMenuExpandAll = u"Ex&pand All";
inline constexpr QStringView sMenuCollapseAll = u"Collapse All";
inline constexpr QStringView sMenuRunChecker = u"Run Style Checker";
inline constexpr QStringView sMenuConfigure = u"Configure Style Checker";
inline constexpr QStringView sMenuClose = u"Close";
inline constexpr QStringView sExportTitle = u"Export to File";
// Only the name of the filter, with no file pattern attached.
inline constexpr QStringView sExportFilter = u"HTML Documents";

// --- Explanations (by code) ----------------------------------------------------
inline constexpr QStringView sExplainComments =
    u"You'll see this error if you neglect to close a CSS comment.  The style checker will quit if it runs "
    u"into this problem, since it normally skips comments.";
inline constexpr QStringView sExplainBraces =
    u"This error will occur if you neglect to close a rule, or if you accidentally type an extra { or } "
    u"somewhere in your style sheet.";
inline constexpr QStringView sExplainStrayCharacter =
    u"The most common cause for this error is a typo in your style sheet, such as an invalid character "
    u"before the property name.  Also look for invalid characters immediately after the semi-colon that "
    u"ends the previous value.";
// The example "color: blue;;" matches the doubled semicolon of sMultipleSemicolons.
inline constexpr QStringView sExplainParsing =
    u"This error usually occurs when a value is followed by an invalid character, such as an extra "
    u"semi-colon (ex: color: blue;;), or when a colon is missing between a property and its value.";
inline constexpr QStringView sExplainSelectorEnd =
    u"An invalid character was found after this selector.  The most common cause of this error is "
    u"accidentally typing a comma or period following the selector.";
inline constexpr QStringView sExplainPropertyTwice =
    u"You have used a property multiple times in the same rule.  A property should only be defined once "
    u"within a rule.";
// Holds no placeholder, so the href values and the text can be shown as they stand.
inline constexpr QStringView sExplainNamedColors =
    u"Many style definitions don't recognize the full set of named colors.  Instead, they only understand "
    u"the standard 16 named colors  (aqua, black, blue, fuchsia, gray, green, lime, maroon, navy, olive, "
    u"purple, red, silver, teal, white and yellow).  If you need to use a <a href=\"css:color\">color "
    u"value</a> outside of the standard 16 named colors, consider using a hex color value instead, since "
    u"hex colors are understood by all browsers.  You can tell Skelmar to always insert colors as hex "
    u"values by going to the Colors page in <a href=\"opt:colors\">Options</a>.";
inline constexpr QStringView sExplainFont =
    u"A common mistake when using the <a href=\"prop:font\">font</a> shorthand property is neglecting to "
    u"include both a font size and a font family value.  These values are required in order for the font "
    u"property to be considered valid.  For example, \"font: 12pt;\" and \"font: serif;\" are invalid, but "
    u"\"font: 12pt serif;\" is valid.";
inline constexpr QStringView sExplainUnitsRequired =
    u"In order to be valid, length values other than zero require a <a href=\"css:units\">unit</a>.  If you "
    u"use a number by itself, the browser won't know whether you mean pixels, points, inches, etc.  For "
    u"example, if you want a margin of five pixels, you need to specify <b>margin: 5px</b> instead of "
    u"<b>margin: 5</b>.";
inline constexpr QStringView sExplainInvalidUnit =
    u"A length value is using an invalid <a href=\"css:units\">unit</a>. This may occur if you misspelled "
    u"the unit name or if a particular style definition doesn't support the specified unit (for example, "
    u"Internet Explorer 3 doesn't support the \"em\" unit).";
// The backslash is doubled in the literal, so the shown text reads ".\5class".
inline constexpr QStringView sExplainLeadingDigit =
    u"CSS1 allows numbers at the start of class names, but CSS2 requires leading digits to be escaped (ex: "
    u".\\5class).  More importantly, some browsers ignore classes that begin with a digit, so it's best to "
    u"avoid using them.";
inline constexpr QStringView sExplainSelectorName =
    u"Selectors must begin with an alphabetic character, and can't contain spaces or other special "
    u"characters.  In addition, underscores in selectors aren't supported by many browsers, although they "
    u"are valid according to the CSS2 specification.";
// The split inside the anchor tags keeps the space at the end of each "<a " piece, so the joined
// text stays valid HTML.
inline constexpr QStringView sExplainShorthand =
    u"Shorthand properties are used to group related values under a single property.  For example, the <a "
    u"href=\"prop:font\">font</a> property is a shorthand for font-style, font-variant, font-weight, "
    u"font-size, line-height and font-family.  So, a rule that includes the font shorthand property "
    u"shouldn't also include any of these other properties, since this would be defining them twice.  "
    u"Common mistakes are redefining background-color by using the <a "
    u"href=\"prop:background\">background</a> "
    u"shorthand property, or redefining font-size or font-family by using the <a "
    u"href=\"prop:font\">font</a> shorthand property.";
inline constexpr QStringView sExplainPseudo =
    u"Many <a href=\"css:pseudo\">pseudo-classes</a> aren't supported by every browser. Most notably, the "
    u"commonly-used A:HOVER pseudo-class isn't supported by Internet Explorer 3 or Netscape 4.";
inline constexpr QStringView sExplainSelectorSupport =
    u"Many <a href=\"css:selectors\">selector</a> types aren't supported by every browser.  In particular, "
    u"CSS2 selectors (such as attribute selectors) are poorly supported by current browsers.";
inline constexpr QStringView sExplainHtmlComment =
    u"HTML comments should not be used in style sheets.  Instead, you should use <a href=\"css:comment\">CSS "
    u"comments</a>, in which /* denotes the start of a comment and */ denotes the end.";
inline constexpr QStringView sExplainDuplicateSelector =
    u"Using a selector more than once within the same style sheet is perfectly valid, but it's flagged here "
    u"in case the duplication was accidental.  Note that you can turn this warning off by placing a "
    u"checkmark in the box labeled \"Allow duplicate selectors\" on the Style Checker page in <a "
    u"href=\"opt:stylecheck_err\">Options</a>.";
inline constexpr QStringView sExplainGenericFamily =
    u"Your web site may be viewed on many different systems, and there's no guarantee that every visitor "
    u"will have a particular font.  Generic <a href=\"prop:font-family\">font family</a> names (such as "
    u"serif, sans-serif and monospace) should be recognized by every CSS-enabled browser, so always add a "
    u"generic font to the end of any font list as a final alternative in case your other font choices "
    u"aren't available.";
// %1 and %2: links to the redirect page.
inline constexpr QStringView sExplainBrowserSafe =
    u"The browser-safe palette, as named by <IMG src=\"res://IDB_EXTERNAL_LINK\"><a "
    u"href=\"%1\">Tavrenne</a>, "
    u"contains 216 colors that are supposedly safe across different platforms and different browsers.  "
    u"Whether or not this is true is <IMG src=\"res://IDB_EXTERNAL_LINK\"> <a href=\"%2\">up for "
    u"debate</a>, but some web authors try to choose only colors that are in the browser-safe palette.  "
    u"Note that you can turn this warning off in Skelmar's <a href=\"opt:stylecheck_err\">Options</a>.";
inline constexpr QStringView sExplainBackgroundColor =
    u"In order to avoid conflicts with user style sheets, it's considered good practice to specify a <a "
    u"href=\"prop:background-color\">background-color</a> for every rule that contains a <a "
    u"href=\"prop:color\">color</a> property.  Although the majority of visitors to your site probably "
    u"don't use their own style sheet, those that do may do so for reasons of accessibility, so failing to "
    u"accommodate them may make your site inaccessible.";
// %1: link to the redirect page.
inline constexpr QStringView sExplainStandardsMode =
    u"In earlier versions of Internet Explorer, height and width included the border and padding around an "
    u"element's content.  However, when <IMG src=\"res://IDB_EXTERNAL_LINK\"><a "
    u"href=\"%1\">standards-compliant "
    u"mode</a> is enabled in IE6, the height and width properties only include the element's content "
    u"(which is correct, according to the CSS1 box model).";
// The example URLs are text in the explanation, not links.
inline constexpr QStringView sExplainRelativeUrl =
    u"If you use a relative <a href=\"css:url\">URL</a> in your style sheet, Netscape 4 will incorrectly "
    u"interpret it as being relative to the HTML document to which the style sheet is linked. This causes "
    u"relative paths to be incorrect unless your style sheets are located in the same folder as your HTML "
    u"documents.  If you're unable to keep your style sheets and HTML documents in the same location, you "
    u"can work around this bug by using absolute paths such as url(\"http://www.example.com/dot.gif\") or by "
    u"using root paths such as url(\"/dot.gif\").";
inline constexpr QStringView sExplainBodyWithoutTd =
    u"Normally the style applied to the BODY element will be applied to every other element through <a "
    u"href=\"css:inherit\">inheritance</a>, but Netscape 4 doesn't honor this in tables.  A work-around for "
    u"this bug is to add TD to your BODY selector (ex: BODY, TD instead of just BODY) so that table cells "
    u"will use the BODY style.  You may also want to add TH to the BODY selector if you want table headings "
    u"to use the BODY style.";

// The redirect page for outside links in explanations: %1 the page id, %2 the
// name of the program that asks.
inline constexpr QStringView sRedirectUrl = u"https://www.example.com/skelmar/redirect?id=%1&caller=%2";
// Has no placeholder.
inline constexpr QStringView sExplanationImage = u"<img src=\"idx:42\">";

// --- HTML report --------------------------------------------------------------
inline constexpr QStringView sReportTitle = u"Skelmar Pro 2.5 Style Checker Results";
// Contains no digit after a percent sign, so a QString::arg call on the report text leaves this
// marker untouched.
inline constexpr QStringView sReportCssFilePlaceholder = u"%%CSSFILE%%";
// "25%" is followed by a quote, not a digit, so arg never sees a placeholder here. The cell
// classes error, warning, hint and tip must match the td rules in sReportStyleRules, or the key
// loses its colours.
inline constexpr QStringView sReportKeyTable =
    u"<table class=\"key\" cellpadding=4 align=\"right\"><tr><td class=\"error\" width=\"25%\">Error</td><td "
    u"class=\"warning\" width=\"25%\">Warning</td><td class=\"hint\" width=\"25%\">Hint</td><td "
    u"class=\"tip\" "
    u"width=\"25%\">Tip</td></tr></table>";
// The array size comes from its twenty rules. Class selectors such as tr.evenrow and
// th.colerrlevel name classes the report's HTML must use, so renaming a class means changing it in
// both places.
inline constexpr QStringView sReportStyleRules[] = {
    u"body, div, th, td {font-family: Arial, sans-serif; font-size: small;}",
    u"div.title {font-family: Verdana, Arial, sans-serif; font-weight: bold; font-size: medium; color: "
    u"navy;}",
    u"div.filename {font-weight: bold; color: blue; font-size: small; margin-top: 10px;}",
    u"div.date {font-weight: bold; margin-top: 10px;}",
    u"div.styledef {font-weight: bold; margin-bottom: 10px; font-size: small;}",
    u"table {border: none;}",
    u"table.key {text-align: center;}",
    u"table.key td {font-size: x-small;}",
    u"th {text-align: left; font-weight: bold; text-decoration: underline}",
    u"th.colerrlevel {text-decoration: none; width: 20px;}",
    u"th.colselector {width: 20%;}",
    u"th.coldescription {text-align: left;}",
    u"td.error, td.invalidurl {background: red;}",
    u"td.warning {background: yellow;}",
    u"td.tip {background: lime;}",
    u"td.hint, td.validurl {background: aqua;}",
    u"tr.evenrow { background: #F0F0F0;}",
    u"tr.oddrow { background: white;}",
    u"hr { height: 1px; color: black;}",
    u"ul.filelist { }",
};

} // namespace skelmar::checkertext
