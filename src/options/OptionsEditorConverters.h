#pragma once

// How the editor pages of the Options dialog turn stored settings into what
// they show and back: the font sample's caption, the colour coding as stored
// (nothing for the default scheme), which predefined scheme a stored colour
// coding is, the caption colour of a colour swatch, and the auto-replace
// list's rule that one abbreviation has one row.

#include "editor/AutoReplaceStore.h"
#include "editor/qsStyleMemoParser.h"

#include <QList>
#include <QString>

namespace skelmar {

// " Arial 9pt": what the editor font's sample panel reads.
QString FontSampleCaption(const QString &fontName, int pointSize);

// The colour elements a stored CSSColorCodingV25 gives: the "Default" scheme
// with the stored text applied over it.
TqsStyleMemoParser ColorCodingFromStored(const QString &stored);
// What CSSColorCodingV25 stores for these elements: nothing when they are
// the "Default" scheme's, else their scheme text.
QString StoredColorCoding(const TqsStyleMemoParser &parser);
// The index in PredefinedColorSchemes() of the scheme with exactly these
// elements; -1 when they are the user's own.
int PredefinedSchemeIndex(const TqsStyleMemoParser &parser);

// Whether a swatch of this colour takes a white caption: its lightness (the
// mean of the largest and smallest of red, green and blue) is below half of
// the maximum.
bool IsDarkColor(int red, int green, int blue);

// Puts an item into the list and returns its row. An item whose abbreviation
// another row already has replaces that row's replacement (and, when a row
// was being edited, that row gives way to it); otherwise the edited row
// (editedRow >= 0) is replaced, or the item is appended.
int PutAutoReplaceItem(QList<TqsAutoReplaceItem> &items, const TqsAutoReplaceItem &item, int editedRow = -1);

} // namespace skelmar
