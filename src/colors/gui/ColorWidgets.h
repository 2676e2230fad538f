#pragma once

// Colours between the program's colour values and the toolkit's, and the
// platform's answers for system colours and screen pixels.

#include "model/u_CssColors.h"

#include <QColor>
#include <QPoint>

#include <optional>

namespace skelmar {

// A system colour through its current value.
QColor ColorToQColor(TColor color);
TColor FromQColor(const QColor &color);

// Whether the display lets a program read pixels of the screen (many
// compositors refuse); the eye dropper is offered only then.
bool ScreenGrabWorks();
// The colour of the screen pixel at a global position; nullopt when it
// cannot be read.
std::optional<TColor> ScreenPixel(const QPoint &globalPos);

} // namespace skelmar
