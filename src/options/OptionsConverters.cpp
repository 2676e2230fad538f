/*
 * Converts between stored option values and what the Options controls show. Each function stands
 * alone and keeps no state. The functions come in pairs, one for each direction: ColonSpacingOf
 * and ColonStrOf, InsightDelayPosition and InsightDelayMs, and TimeoutSecondsOf and TimeoutMsOf.
 */
#include "options/OptionsConverters.h"

#include <limits>

namespace skelmar {

TqsColonSpacing ColonSpacingOf(const QString &colonStr)
{
    // Only the first and last characters count: " :" gives Before only, ": " gives After only, and
    // blanks elsewhere in the text are ignored.
    return {colonStr.startsWith(QLatin1Char(' ')), colonStr.endsWith(QLatin1Char(' '))};
}

QString ColonStrOf(TqsColonSpacing spacing)
{
    QString colon = QStringLiteral(":");
    if (spacing.Before)
        colon.prepend(QLatin1Char(' '));
    if (spacing.After)
        colon.append(QLatin1Char(' '));
    return colon;
}

QString NormalizedExtensions(const QString &typed, const QString &fallback)
{
    QString list = typed.trimmed();
    if (list.isEmpty())
        return fallback;
    if (!list.endsWith(QLatin1Char(';')))
        list.append(QLatin1Char(';'));
    return list;
}

namespace {
constexpr int kDelayStepMs = 250;
constexpr int kUnknownDelayPosition = 5;
constexpr int kDefaultRebuildDays = 7;
} // namespace

int InsightDelayPosition(int delayMs)
{
    // For example, 750 ms gives position 3. A delay of 600 (not a multiple of 250), -250, or 2250
    // (position 9, past the last position 8) gives position 5.
    if (delayMs < 0 || delayMs % kDelayStepMs != 0 || delayMs / kDelayStepMs >= kInsightDelayPositions)
        return kUnknownDelayPosition;
    return delayMs / kDelayStepMs;
}

int InsightDelayMs(int position)
{
    // Positions outside the slider are clamped: 12 gives 8 * 250 = 2000 ms, and -1 gives 0 ms.
    return qBound(0, position, kInsightDelayPositions - 1) * kDelayStepMs;
}

int TimeoutSecondsOf(int storedMs)
{
    // Integer division drops the remainder, so 2500 ms shows as 2 seconds and saving writes back
    // 2000.
    return storedMs / 1000;
}

int TimeoutMsOf(int seconds)
{
    // The field's range keeps this far from overflow; clamp anyway.
    return int(qBound(qint64(0), qint64(seconds) * 1000, qint64(std::numeric_limits<int>::max())));
}

int RebuildDaysOf(const QString &typed)
{
    bool ok = false;
    // Zero and negative numbers are accepted as typed ("  14 " gives 14); only empty or
    // non-numeric text falls back to 7.
    const int days = typed.trimmed().toInt(&ok);
    return ok ? days : kDefaultRebuildDays;
}

QStringList W3CWarningLevelItems()
{
    return {QStringLiteral("2 = All warnings"), QStringLiteral("1 = Normal warnings"),
            QStringLiteral("0 = Most important warnings"), QStringLiteral("no = No warnings")};
}

QString W3CWarningLevelOf(const QString &item)
{
    // "2 = All warnings" gives "2"; an item without "=" comes back whole, trimmed.
    return item.section(QLatin1Char('='), 0, 0).trimmed();
}

int W3CWarningLevelIndex(const QString &level)
{
    const QStringList items = W3CWarningLevelItems();
    for (int i = 0; i < items.size(); ++i) {
        // Both sides are trimmed, but case is kept, so "no" finds index 3 while "NO" gives -1.
        if (W3CWarningLevelOf(items[i]) == level.trimmed())
            return i;
    }
    return -1;
}

} // namespace skelmar
