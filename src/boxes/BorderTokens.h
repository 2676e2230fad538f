#pragma once

// A border value ("2px dotted red") split into the three parts the box
// editor shows for a side, and put together again from them.

#include <QString>
#include <QStringList>

namespace skelmar {

enum class TqsBorderTokenKind
{
    Width,
    Color,
    Style,
    Other,
};

// One token of a border value. widthValues and styleValues are the
// definition's entries for border-width and border-style (compared without
// case).
TqsBorderTokenKind ClassifyBorderToken(const QString &token, const QStringList &widthValues,
                                       const QStringList &styleValues);

struct TqsBorderSide
{
    QString width;
    QString style;
    QString color; // as the user gave it; empty when none was given

    bool operator==(const TqsBorderSide &) const = default;
};

// The parts of a side's value: the last token of each kind wins; tokens of
// no kind are dropped.
TqsBorderSide SplitBorderValue(const QString &value, const QStringList &widthValues,
                               const QStringList &styleValues);

// The value a side writes: width, style and colour joined by blanks. Empty
// when width and style are both empty (the side then leaves the rule's own
// declaration alone). A colour is written only when one was given, so
// "1px solid" stays "1px solid" and keeps meaning the element's own colour.
QString BorderSideValue(const TqsBorderSide &side);

} // namespace skelmar
