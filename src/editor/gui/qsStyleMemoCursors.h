#pragma once

// Mouse cursors of the style memo's Ctrl+hover links.

#include <QCursor>

namespace skelmar {

// The cursor over a property-help link: an arrow with a "?" badge. Drawn
// once, at first use (a cursor needs the application's screen).
const QCursor &PropertyHelpCursor();

} // namespace skelmar
