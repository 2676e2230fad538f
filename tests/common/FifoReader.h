#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace skelmar::test {

// The reading end of a FIFO, opened before anything writes to it so that the
// writer never waits, and read once the writer is done (what it writes fits
// in the pipe's buffer). Were the FIFO replaced, the read finds nothing
// instead of waiting forever.
class FifoReader
{
public:
    explicit FifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK))
    {}
    ~FifoReader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool IsOpen() const { return m_fd >= 0; }
    QByteArray ReadWritten()
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }

private:
    int m_fd;
};

} // namespace skelmar::test
