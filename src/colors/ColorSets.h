#pragma once

// The colour sets the picker offers, a colour with its name, and the order
// the grid shows them in.

#include "model/u_CssColors.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace skelmar {

// A colour as the picker holds it; Name is empty for a colour without one.
struct TqsNamedColor
{
    QString Name;
    TColor Color = 0;
    bool operator==(const TqsNamedColor &) const = default;
};
using TqsNamedColorArray = QList<TqsNamedColor>;

// What a list or grid shows when nothing is selected.
inline constexpr TColor kNoColorSelected = 0x1FFFFFFF;

enum TqsCssColorListType : int
{
    qsclStandardColors = 0,
    qsclNamedColors = 1,
    qsclSafetyColors = 2,
    qsclSystemColors = 3,
    qsclGrayScale = 4,
    qsclReallySafeColors = 5,
    qsclCustomColors = 6, // filled by the owner
};

// The colour sets of the picker's drop-down, in its order.
inline constexpr int kColorSetCount = 6;
QStringView ColorSetCaption(int index);
// A stored index outside the drop-down becomes its first set.
int ClampColorSetIndex(int index);

// The entries of a set in table order.
TqsNamedColorArray ColorSetEntries(TqsCssColorListType type);
// The entries as the grid shows them: darkest first, equal brightness in
// table order, except the system and custom sets, which keep their order.
TqsNamedColorArray ChooserOrder(TqsCssColorListType type, TqsNamedColorArray entries);

// The box size of a set in the grid; nullopt-like {0, 0} keeps the current one.
struct TqsBoxSize
{
    int width = 0;
    int height = 0;
};
TqsBoxSize ColorSetBoxSize(int index);

// "#RRGGBB" in upper case; a system colour through its current value.
QString HexRgb(TColor color);

// The index of the first name that begins with the prefix (case ignored), or -1.
int TypeAheadMatch(const QStringList &names, const QString &prefix);

} // namespace skelmar
