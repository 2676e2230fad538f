#pragma once

// Rewriting a text inside its own buffer, for the sweep's passes that only
// ever drop characters or put one in the place of several. A pass reads the
// text ahead and writes the result from the front; as long as it never writes
// more than it has read, the unread rest is never overwritten, and a sheet of
// many megabytes is rewritten without a second buffer of its size.

#include <QString>
#include <QStringView>

#include <cstring>

namespace skelmar::sweeper {

class InPlaceWriter
{
public:
    // Takes the text's buffer (copying it first only when it is shared);
    // reads of `text` see that same buffer while the writer works.
    explicit InPlaceWriter(QString &text) : m_text(text), m_data(text.data()) {}
    InPlaceWriter(const InPlaceWriter &) = delete;
    InPlaceWriter &operator=(const InPlaceWriter &) = delete;

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QChar at(qsizetype i) const { return m_data[i]; }
    QChar back() const { return m_data[m_size - 1]; }
    bool endsWith(QStringView tail) const { return Written().endsWith(tail); }
    QStringView Written() const { return QStringView(m_data, m_size); }

    void append(QChar c) { m_data[m_size++] = c; }
    // `part` may lie in the unread rest of the same buffer.
    void append(QStringView part)
    {
        std::memmove(static_cast<void *>(m_data + m_size), part.data(), size_t(part.size()) * sizeof(QChar));
        m_size += part.size();
    }
    void truncate(qsizetype size) { m_size = qMin(m_size, size); }
    void chop(qsizetype count) { m_size = qMax<qsizetype>(0, m_size - count); }

    // Cuts the text to what was written; the writer is done.
    void Finish() { m_text.truncate(m_size); }

private:
    QString &m_text;
    QChar *m_data;
    qsizetype m_size = 0;
};

} // namespace skelmar::sweeper
