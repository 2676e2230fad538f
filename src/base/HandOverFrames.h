#pragma once

// The frames a later start sends to the running instance: one kind byte, a
// 4-byte big-endian length and that many bytes of UTF-8 text. The reader
// takes the bytes as they arrive, in pieces of any size, and gives back the
// complete frames; it never holds more than one frame's worth, so a peer that
// claims a huge frame is cut off at the limit instead of growing memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace skelmar {

struct HandOverFrame
{
    char kind = 0;
    QString text;
};

// The bytes of one frame.
QByteArray EncodeHandOverFrame(char kind, const QString &text);

class HandOverFrameReader
{
public:
    static constexpr int kHeaderSize = 5;

    // kinds: the frame kinds that are accepted; maxText: the longest text
    // (in bytes) a frame may carry.
    HandOverFrameReader(QByteArrayView kinds, quint32 maxText);

    // Takes received bytes; false once the stream is corrupt (an unknown kind
    // or a frame longer than the limit), after which it takes nothing more.
    bool Append(QByteArrayView bytes);

    // The next complete frame, taken out of the buffer; none when the rest
    // has not arrived yet.
    std::optional<HandOverFrame> Next();

    bool IsCorrupt() const { return m_corrupt; }
    // Bytes received and not yet given out as frames.
    qsizetype Buffered() const { return m_buffer.size() - m_start; }

private:
    bool CheckHeader();

    QByteArray m_kinds;
    quint32 m_maxText;
    QByteArray m_buffer;
    qsizetype m_start = 0; // frames before this offset were given out
    bool m_corrupt = false;
};

} // namespace skelmar
