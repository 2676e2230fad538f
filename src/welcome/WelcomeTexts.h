/*
 * User-visible strings for the welcome wizard, held as compile-time UTF-16 views that the wizard
 * turns into QString with toString() where it needs one. An ampersand marks the Qt mnemonic letter
 * of a button, check box or label. The wizard reads the page titles from a fixed array in page
 * order, so a new page also needs its title added to that array.
 */
#pragma once

// The user-visible texts of the welcome wizard.

#include <QStringView>

namespace skelmar::texts {

inline constexpr QStringView sWelcomeCaption = u"Welcome to Skelmar";
// The wizard's banner fills %1 through QString::arg with the application version, or with the
// compile-time version when the application has none set.
inline constexpr QStringView sWelcomeVersion = u"Version %1";
inline constexpr QStringView sAlwaysShowWelcome = u"&Always show this welcome screen at startup";
inline constexpr QStringView sWelcomePrevious = u"< &previous";
inline constexpr QStringView sWelcomeNext = u"&next >";
inline constexpr QStringView sWelcomeFinish = u"&finish";
inline constexpr QStringView sWelcomeSkip = u"skip welcome";

inline constexpr QStringView sWelcomeIntroTitle = u"Welcome";
// The wizard shows this as rich text with clickable links. Each href value is handed as the link
// name to the wizard's OnLink, which maps it through WelcomeLinkOf, so renaming an href changes or
// removes what that link does.
inline constexpr QStringView sWelcomeIntroText =
    u"<p>Skelmar is a complete environment for writing style sheets: an editor that knows CSS, an "
    u"inspector for every property, a style checker, and live previews.</p>"
    u"<p>The next few pages help you set it up the way you will use it. Every choice can be changed "
    u"later through the Options dialog.</p>"
    u"<p>New to Skelmar? Take the <a href=\"tutorial\">tutorial</a>, or go on to the "
    u"<a href=\"next\">next page</a>. Questions? See the <a href=\"faq\">frequently asked questions</a>, "
    u"<a href=\"support\">support</a> or the <a href=\"tshome\">home page</a>.</p>";

inline constexpr QStringView sWelcomeDefinitionTitle = u"Style Definition";
inline constexpr QStringView sWelcomeDefinitionText =
    u"A style definition tells Skelmar which properties and values a browser or a CSS level supports. "
    u"The style inspector, Style Insight and the style checker all follow the active one.";
// The wizard makes this label the buddy of the definition combo box, so the mnemonic letter moves
// focus to the combo.
inline constexpr QStringView sActiveDefinitionLabel = u"Active style &definition:";
inline constexpr QStringView sActiveDefinitionNote =
    u"Note: You can change the active style definition at any time by selecting from the dropdown above "
    u"the style inspector.";
// The wizard HTML-escapes each of these "Tell me more" texts and wraps it in a link, so it needs
// no markup of its own.
inline constexpr QStringView sMoreDefinitions = u"Tell me more about style definitions";

inline constexpr QStringView sWelcomePropertyHelpTitle = u"Property Help";
inline constexpr QStringView sWelcomePropertyHelpText =
    u"Property help shows, beneath the style inspector, what the selected property does and which "
    u"browsers support it.";
inline constexpr QStringView sEnablePropertyHelp = u"&Enable property help";
inline constexpr QStringView sMorePropertyHelp = u"Tell me more about property help";

inline constexpr QStringView sWelcomeLayoutTitle = u"Layout";
inline constexpr QStringView sWelcomeLayoutText = u"How much of Skelmar would you like to see at first?";
// The order of these three matters: the wizard numbers them 0, 1 and 2 in this order, checks 0 at
// first, and passes the number to WelcomeLayoutName.
inline constexpr QStringView sLayoutBeginner = u"I'm new to Skelmar, so I'll use the beginner layout";
inline constexpr QStringView sLayoutDefault = u"Use the default layout, with most features exposed";
inline constexpr QStringView sLayoutMinimal = u"Give me a minimal layout, with most features hidden";
inline constexpr QStringView sLayoutNote =
    u"Note: You can change this later by clicking the Layout toolbutton.";
inline constexpr QStringView sMoreLayouts = u"Tell me more about layouts";

inline constexpr QStringView sWelcomePreviewTitle = u"Preview";
inline constexpr QStringView sWelcomePreviewText =
    u"Skelmar shows your style sheet applied to an HTML document. Choose the document it uses.";
inline constexpr QStringView sPreviewGenerate = u"&Generate preview from current style sheet";
inline constexpr QStringView sPreviewDocument = u"&Create preview using this HTML document:";
inline constexpr QStringView sPreviewRemoveLinks = u"&Remove existing style links before previewing";
inline constexpr QStringView sMorePreviewFiles = u"Tell me more about preview files";
// Each caption is followed by its patterns, which are separated by semicolons, and the list ends
// with a pipe. The wizard's QtFilter turns this into "HTML Documents (*.htm *.html);;All Files
// (*.*)".
inline constexpr QStringView sPreviewFileFilter =
    u"HTML Documents (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*|";

inline constexpr QStringView sWelcomeBrowsersTitle = u"External Browsers";
inline constexpr QStringView sWelcomeBrowsersText =
    u"Skelmar can show the current preview document in any browser installed on this computer. "
    u"These are the browsers it knows about:";
inline constexpr QStringView sAddBrowser = u"A&dd...";
inline constexpr QStringView sRemoveBrowser = u"&Remove";
inline constexpr QStringView sMoreBrowsers = u"Tell me more about external browsers";

inline constexpr QStringView sWelcomeDoneTitle = u"Done";
inline constexpr QStringView sWelcomeDoneText = u"That's all. How would you like to start?";
// These three get ids 0, 1 and 2 in this order, and the Done page stores the clicked id as the
// startup action.
inline constexpr QStringView sStartBlank = u"Start with a blank style sheet";
inline constexpr QStringView sStartNew = u"Create a new style sheet";
inline constexpr QStringView sStartOpen = u"Open an existing style sheet";

} // namespace skelmar::texts
