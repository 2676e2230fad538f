#pragma once

// How the Options pages turn stored settings into control states and back,
// where the two differ: the colon spacing, extension lists, the Insight
// delay's slider positions, seconds shown for milliseconds stored, and the
// validator's warning levels.

#include <QString>
#include <QStringList>

namespace skelmar {

// ColonStr: ":" with a blank before and/or after it.
struct TqsColonSpacing
{
    bool Before = false;
    bool After = false;
};
TqsColonSpacing ColonSpacingOf(const QString &colonStr);
QString ColonStrOf(TqsColonSpacing spacing);

// An extension list as stored: trimmed, ending in ";", and `fallback` when
// the field is empty.
QString NormalizedExtensions(const QString &typed, const QString &fallback);
inline constexpr QStringView kDefaultCssExtensions = u"css;";
inline constexpr QStringView kDefaultHtmlExtensions = u"html;htm;";

// The Insight delay slider: nine positions for 0 to 2000 ms in steps of 250.
// A stored delay that is none of them shows the middle-right position 5.
inline constexpr int kInsightDelayPositions = 9;
int InsightDelayPosition(int delayMs);
int InsightDelayMs(int position);

// The URL check time-out: seconds in the field, milliseconds stored.
int TimeoutSecondsOf(int storedMs);
int TimeoutMsOf(int seconds);

// Days before the rebuild prompt: the number typed, 7 when it is not one.
int RebuildDaysOf(const QString &typed);

// The validator's warning levels as listed; the stored value is the text
// before "=", trimmed.
QStringList W3CWarningLevelItems();
QString W3CWarningLevelOf(const QString &item);
// The list index of a stored level; -1 when no item has it.
int W3CWarningLevelIndex(const QString &level);

} // namespace skelmar
