#pragma once

// Where a report goes as it is made: standard output or a file, in pieces, so
// a report of a million findings is never held whole. A file is written
// through a temporary one and only takes the place of the old one when the
// report is complete.

#include "base/AtomicFile.h"
#include "cli/CliCommand.h"

#include <QByteArray>
#include <QString>

namespace skelmar::cli {

class ReportSink
{
public:
    // output: the file name of "-o"; empty or "-" for standard output.
    ReportSink(CliIo &io, const QString &output);

    // The bytes still to go; append to it, then call Appended().
    QByteArray &Buffer() { return m_buffer; }
    // Sends the buffer on once it has grown large.
    void Appended();
    // Sends the rest (or writes the file); false, with the reason printed
    // after "skelmar-cli COMMAND: ", when any byte was lost.
    bool Finish(const QString &command);

private:
    bool ToStandardOutput() const;
    void Send();

    CliIo &m_io;
    QString m_output;
    QByteArray m_buffer;
    AtomicFileWriter m_file;
    bool m_fileOpened = false;
    QString m_error; // the first failure; later bytes are dropped
};

} // namespace skelmar::cli
