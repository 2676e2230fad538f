/*
 * Collects report bytes in a buffer and passes them on in pieces of about kChunk bytes, either to
 * standard output or to an AtomicFileWriter that is opened on the first send. The first failure is
 * kept in m_error. Later sends drop their bytes but still empty the buffer, and Finish reports the
 * failure once. For a file, Finish sends the rest and commits only when nothing has failed.
 */
#include "cli/ReportSink.h"

#include "cli/StandardOutput.h"

namespace skelmar::cli {

namespace {

// Appended sends once the buffer reaches 256 KiB, so the buffer holds at most this much plus one
// appended piece.
constexpr qsizetype kChunk = 256 * 1024;

} // namespace

ReportSink::ReportSink(CliIo &io, const QString &output) : m_io(io), m_output(output) {}

bool ReportSink::ToStandardOutput() const
{
    return m_output.isEmpty() || m_output == QLatin1String("-");
}

void ReportSink::Appended()
{
    if (m_buffer.size() >= kChunk)
        Send();
}

void ReportSink::Send()
{
    if (m_error.isEmpty()) {
        if (ToStandardOutput()) {
            WriteStandardOutput(m_io.out, m_buffer, &m_error);
        } else {
            // The file is opened on the first send. Finish always sends, so even an empty report
            // opens and commits the file.
            if (!m_fileOpened)
                m_fileOpened = m_file.Open(m_output);
            if (!m_fileOpened || !m_file.Write(m_buffer))
                m_error = m_file.Error();
        }
    }
    // Keeps the room it has: the next piece is about as large.
    m_buffer.resize(0);
}

bool ReportSink::Finish(const QString &command)
{
    if (ToStandardOutput()) {
        Send();
        if (m_error.isEmpty())
            return true;
        m_io.err << "skelmar-cli " << command << ": cannot write standard output: " << m_error << '\n';
        return false;
    }
    Send();
    if (m_error.isEmpty() && !m_file.Commit())
        m_error = m_file.Error();
    if (!m_error.isEmpty())
        m_io.err << "skelmar-cli " << command << ": cannot write " << m_output << ": " << m_error << '\n';
    return m_error.isEmpty();
}

} // namespace skelmar::cli
