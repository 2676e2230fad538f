/*
 * Holds fixed user-visible texts as compile-time string views, which callers turn into QString
 * with toString().
 */
#pragma once

// The texts of the views, layouts and help of the main window.

#include <QStringView>

namespace skelmar::viewtext {

// Adjacent u-literals are joined by the compiler with nothing added, so each piece must keep its
// own trailing space.
inline constexpr QStringView sNoLayouts =
    u"Skelmar is unable to restore your toolbars because no layouts exist.  You can correct this problem "
    u"either "
    u"by re-installing Skelmar, or by selecting Options > Customize Toolbars and re-creating your toolbars.";
// The main window shows this once after start-up when the Beginner layout is active and it is not
// the first run.
inline constexpr QStringView sBeginnerHint =
    u"You are currently using the Beginner layout, which hides a number of Skelmar's features.  If you wish "
    u"to "
    u"see more features, simply click the \"Layout\" toolbutton to choose a different layout.";
// The first text asks before the reset, and the second confirms that the reset takes effect only
// on the next run.
inline constexpr QStringView sResetEditorMenu =
    u"This will remove all customization from the editor's context menu.  Continue?";
inline constexpr QStringView sEditorMenuReset =
    u"The editor context menu will be reset the next time Skelmar is run.";

// The news view.
inline constexpr QStringView sNewsIntro = u"The News view connects to the Skelmar web site and shows the "
                                          u"latest news, updates, downloads and offers "
                                          u"for Skelmar.  It needs an Internet connection.";
// Contains an HTML anchor, so it needs a label that renders rich text.
inline constexpr QStringView sNewsClickHere = u"<a href=\"news\">Click here</a> to connect now.";
// The ampersand marks the following letter as the keyboard mnemonic in Qt widget texts.
inline constexpr QStringView sNewsAutoConnect = u"&Skip this message in the future and automatically connect";
inline constexpr QStringView sConnecting = u"Connecting...";
inline constexpr QStringView sDone = u"Done";

} // namespace skelmar::viewtext
