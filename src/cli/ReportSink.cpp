#include "cli/ReportSink.h"

#include "base/AtomicFile.h"
#include "cli/StandardOutput.h"

namespace skelmar::cli {

namespace {

constexpr qsizetype kChunk = 256 * 1024;

} // namespace

ReportSink::ReportSink(CliIo &io, const QString &output) : m_io(io), m_output(output) {}

bool ReportSink::ToStandardOutput() const
{
    return m_output.isEmpty() || m_output == QLatin1String("-");
}

void ReportSink::Appended()
{
    if (ToStandardOutput() && m_buffer.size() >= kChunk)
        Send();
}

void ReportSink::Send()
{
    if (m_error.isEmpty())
        WriteStandardOutput(m_io.out, m_buffer, &m_error);
    m_buffer.clear();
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
    QString error;
    const bool written = WriteFileAtomically(m_output, m_buffer, std::nullopt, &error);
    m_buffer.clear();
    if (!written)
        m_io.err << "skelmar-cli " << command << ": cannot write " << m_output << ": " << error << '\n';
    return written;
}

} // namespace skelmar::cli
