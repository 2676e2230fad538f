// The hand-over frames: split anywhere by the socket, refused when corrupt.
#include "base/HandOverFrames.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The only kinds the readers accept. A frame of any other kind, such as 'Z', makes the stream
// corrupt.
constexpr char kKinds[] = {'A', 'C'};
const QByteArrayView kKindList(kKinds, 2);

// Four frames, holding an empty text, a short name, non-ASCII text with blanks and 3000
// characters, are sent as one stream. The stream is fed in pieces of 1, 2, 5 and 7 bytes and then
// whole, and every cut must yield the same texts in order.
TEST(HandOverFrames, FramesArriveWholeHoweverTheBytesAreCut)
{
    const QString texts[] = {QString(), QStringLiteral("a.css"), QStringLiteral("/home/ännä/ü.css /v"),
                             QString(3000, QLatin1Char('x'))};
    QByteArray stream;
    for (const QString &text : texts)
        stream += EncodeHandOverFrame('C', text);
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(7), stream.size()}) {
        SCOPED_TRACE(piece);
        // The limit of 4096 is above the 3000-character frame, so no frame here is too long.
        HandOverFrameReader reader(kKindList, 4096);
        QStringList received;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(reader.Append(QByteArrayView(stream.mid(at, piece))));
            // Drains every complete frame after each piece. A partial frame stays buffered until
            // later pieces complete it.
            while (const auto frame = reader.Next()) {
                EXPECT_EQ(frame->kind, 'C');
                received << frame->text;
            }
            // Never more than one frame and the piece just received.
            EXPECT_LE(reader.Buffered(), HandOverFrameReader::kHeaderSize + 3 * 3000 + piece);
        }
        EXPECT_EQ(received, QStringList(std::begin(texts), std::end(texts)));
        EXPECT_EQ(reader.Buffered(), 0);
    }
}

// Each row must leave the reader corrupt, with nothing buffered, and refusing further appends.
// With the limit at 99, a header announcing 100 characters, or the all-0xFF length, is refused
// before any text arrives.
TEST(HandOverFrames, ACorruptStreamIsRefusedFromItsHeader)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray tooLong = EncodeHandOverFrame('C', QString(100, QLatin1Char('x')));
    const Row rows[] = {
        {"unknown kind", EncodeHandOverFrame('Z', QStringLiteral("a"))},
        {"longer than the limit", tooLong.left(HandOverFrameReader::kHeaderSize)},
        {"length near 4 GB", QByteArray("C\xFF\xFF\xFF\xFF", 5)},
        {"good frame then garbage", EncodeHandOverFrame('A', QString()) + "garbage"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HandOverFrameReader reader(kKindList, 99);
        reader.Append(row.bytes);
        // Draining lets the good 'A' frame be taken first, so the reader reaches the garbage after
        // it.
        while (reader.Next()) {
        }
        EXPECT_TRUE(reader.IsCorrupt());
        EXPECT_EQ(reader.Buffered(), 0);
        EXPECT_FALSE(reader.Append("more"));
    }
}

} // namespace
