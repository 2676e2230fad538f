#pragma once

// The error log: every exception that reaches the event loop is written here,
// newest entry first, and the file is kept to about 10 KB by dropping its
// oldest part. Read and written whole; a failure to write it is swallowed,
// because the log is written while something has already gone wrong.

#include <QDateTime>
#include <QString>

namespace skelmar {

// The log text is cut when it grows beyond this many characters.
inline constexpr int kErrorLogLimit = 10240;

// One entry: date and time, the message, and the program's name and version.
QString FormatErrorLogEntry(const QDateTime &when, const QString &message, const QString &programName);

// The new log text: the entry and CR LF in front of the existing text, which
// is first cut to its first (limit - 1 - entry length) characters when it is
// longer than the limit.
QString PrependErrorLogEntry(const QString &existing, const QString &entry);

// Puts an entry in front of the log file at path; false when it could not be
// written.
bool WriteErrorLogEntry(const QString &path, const QString &message);

} // namespace skelmar
