#pragma once

// The colours a style sheet uses, and replacing one colour by another.

#include "model/u_CssColors.h"

namespace skelmar {

struct TqsExtractColorRec
{
    QString Selector;
    QString PropertyName;
    QString Value;
    QString ColorText; // the word recognised as a colour
    TColor Color = 0;
    int RulePos = 0; // 1-based position of the rule's "{"
};

struct TqsExtractColorSummaryRec
{
    TColor Color = 0;
    qint32 Count = 0;
    quint8 IsBodyText = 0;       // used by a body rule in "color"
    quint8 IsBodyBackground = 0; // used by a body rule in "background(-color)"
};

using TqsExtractColorRecArray = QList<TqsExtractColorRec>;
using TqsExtractColorSummaryRecArray = QList<TqsExtractColorSummaryRec>;

// Every colour word of every colour property; the summary holds the distinct
// colours in order of first appearance.
bool ExtractColors(const QString &styleSheet, TqsExtractColorRecArray &colors,
                   TqsExtractColorSummaryRecArray &summary);
bool ExtractColorList(const QString &styleSheet, TqsColorArray &colors);

// Which properties ReplaceColor touches.
enum TqsColorPropertyFilter : int
{
    cpfAll = 0,
    cpfText = 1,       // "color"
    cpfBackground = 2, // "background-color" and "background"
    cpfBorder = 3,     // properties beginning with "border" or "outline"
};

bool ReplaceColor(QString &styleSheet, TColor newColor, TColor oldColor, bool useName, int propertyFilter,
                  const TqsColorOptions &options = {});

struct TqsColorChange
{
    TColor OldColor = 0;
    TColor NewColor = 0;
};
using TqsColorChangeArray = QList<TqsColorChange>;

// Several replacements in one pass over the text: each colour word is matched
// against the old colours of the text as it was, so no word changes twice.
// The first change for an old colour wins.
bool ReplaceColors(QString &styleSheet, const TqsColorChangeArray &changes, bool useName, int propertyFilter,
                   const TqsColorOptions &options = {});

} // namespace skelmar
