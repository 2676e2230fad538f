#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace skelmar::cli {

namespace {

bool Lost(QString *reason, int error)
{
    if (reason)
        *reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                             : QStringLiteral("the output could not be written whole");
    return false;
}

} // namespace

bool FinishStandardOutput(QTextStream &out, QString *reason)
{
    errno = 0;
    out.flush();
    if (out.status() != QTextStream::Ok)
        return Lost(reason, errno);
    // The stream writes through the C library's buffer: a full disk shows
    // only when that buffer goes out.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Lost(reason, errno);
    return true;
}

bool WriteStandardOutput(QTextStream &out, const QByteArray &bytes, QString *reason)
{
    if (!FinishStandardOutput(out, reason))
        return false;
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()))
        return Lost(reason, errno);
    return FinishStandardOutput(out, reason);
}

} // namespace skelmar::cli
