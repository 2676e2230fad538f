#pragma once

// Standard output that reports lost bytes. A script that redirects the output
// to a full disk (or /dev/full) must learn that the result is incomplete:
// every write is checked and a failure becomes exit 2 with the reason.

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace skelmar::cli {

// Writes bytes to standard output after whatever the text stream still holds,
// and flushes both; false with the reason when any byte was not written.
bool WriteStandardOutput(QTextStream &out, const QByteArray &bytes, QString *reason);

// Flushes the text stream and standard output at the end of a run; false
// with the reason when anything written to them was lost.
bool FinishStandardOutput(QTextStream &out, QString *reason);

} // namespace skelmar::cli
