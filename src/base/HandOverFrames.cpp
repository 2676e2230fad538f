#include "base/HandOverFrames.h"

#include <QtEndian>

namespace skelmar {

QByteArray EncodeHandOverFrame(char kind, const QString &text)
{
    const QByteArray payload = text.toUtf8();
    QByteArray frame(HandOverFrameReader::kHeaderSize, '\0');
    frame[0] = kind;
    qToBigEndian<quint32>(quint32(payload.size()), frame.data() + 1);
    return frame + payload;
}

HandOverFrameReader::HandOverFrameReader(QByteArrayView kinds, quint32 maxText)
    : m_kinds(kinds.toByteArray()), m_maxText(maxText)
{}

bool HandOverFrameReader::Append(QByteArrayView bytes)
{
    if (m_corrupt)
        return false;
    // Frames already given out leave the buffer before it grows, so it holds
    // at most one frame and the piece just received.
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes.data(), bytes.size());
    return CheckHeader();
}

// Judges the header of the frame at the front as soon as it is complete, so a
// corrupt stream is refused before its body is buffered.
bool HandOverFrameReader::CheckHeader()
{
    if (Buffered() < kHeaderSize)
        return true;
    const char *header = m_buffer.constData() + m_start;
    const quint32 length = qFromBigEndian<quint32>(header + 1);
    if (!m_kinds.contains(header[0]) || length > m_maxText) {
        m_corrupt = true;
        m_buffer.clear();
        m_start = 0;
    }
    return !m_corrupt;
}

std::optional<HandOverFrame> HandOverFrameReader::Next()
{
    if (m_corrupt || Buffered() < kHeaderSize)
        return std::nullopt;
    const char *header = m_buffer.constData() + m_start;
    const quint32 length = qFromBigEndian<quint32>(header + 1);
    if (Buffered() < kHeaderSize + qsizetype(length))
        return std::nullopt; // the rest of the frame is still on its way
    HandOverFrame frame;
    frame.kind = header[0];
    frame.text = QString::fromUtf8(header + kHeaderSize, qsizetype(length));
    m_start += kHeaderSize + qsizetype(length);
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    CheckHeader();
    return frame;
}

} // namespace skelmar
