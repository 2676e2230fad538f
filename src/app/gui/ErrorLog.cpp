/*
 * Builds error-log entries and writes them in front of the log file. The old text is read whole
 * and cut when it is longer than kErrorLogLimit, then the new text replaces the file through an
 * atomic write.
 */
#include "app/gui/ErrorLog.h"

#include "base/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

QString FormatErrorLogEntry(const QDateTime &when, const QString &message, const QString &programName)
{
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char(' ') + message +
           QStringLiteral(" (") + programName + QStringLiteral(" 2.5)");
}

QString PrependErrorLogEntry(const QString &existing, const QString &entry)
{
    QString kept = existing;
    // Text at or under the limit is kept whole; for example, 12000 old characters and a
    // 40-character entry cut the old text to 10199.
    if (kept.size() > kErrorLogLimit) {
        // An entry longer than the limit leaves nothing of the old text
        // rather than a negative length.
        kept.truncate(qMax<qsizetype>(0, kErrorLogLimit - 1 - entry.size()));
    }
    return entry + QStringLiteral("\r\n") + kept;
}

bool WriteErrorLogEntry(const QString &path, const QString &message)
{
    QString existing;
    QFile old(path);
    if (old.open(QIODevice::ReadOnly))
        existing = QString::fromUtf8(old.readAll());
    old.close();
    const QString entry = FormatErrorLogEntry(QDateTime::currentDateTime(), message,
                                              QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    return WriteFileAtomically(path, PrependErrorLogEntry(existing, entry).toUtf8());
}

} // namespace skelmar
