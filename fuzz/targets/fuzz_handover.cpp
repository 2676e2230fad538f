// fuzz-seeds: handover
// fuzz-dict: handover
//
// The single-instance frame reader over a fuzzed byte stream, as a later
// start (or anything else that connects) may send it.
//
// Input: one byte for the piece size the socket delivers (1 to 256), one for
// the longest text a frame may carry, then the stream. Invariants: reading
// the stream in pieces gives the same frames and the same verdict as reading
// it whole; the bytes held never exceed one frame and one piece; once the
// stream is refused, nothing more comes out; every frame's kind is an
// accepted one and its text re-encodes to the bytes it came from.

#include "base/HandOverFrames.h"
#include "common/FuzzSupport.h"

#include <QList>
#include <QtEndian>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

constexpr char kKindList[] = {'A', 'C'};
const QByteArrayView kKinds(kKindList, sizeof kKindList);

struct Outcome
{
    QList<HandOverFrame> frames;
    bool corrupt = false;
};

Outcome ReadInPieces(const QByteArray &stream, qsizetype piece, quint32 maxText)
{
    HandOverFrameReader reader(kKinds, maxText);
    Outcome outcome;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        const QByteArray bytes = stream.mid(at, piece);
        const bool taken = reader.Append(bytes);
        FUZZ_REQUIRE(taken == !reader.IsCorrupt(), QStringLiteral("Append disagrees with IsCorrupt"));
        FUZZ_REQUIRE(reader.Buffered() <= HandOverFrameReader::kHeaderSize + qsizetype(maxText) + piece,
                     QStringLiteral("%1 bytes held with frames of at most %2 and pieces of %3")
                         .arg(reader.Buffered())
                         .arg(maxText)
                         .arg(piece));
        while (std::optional<HandOverFrame> frame = reader.Next()) {
            FUZZ_REQUIRE(kKinds.contains(frame->kind), QStringLiteral("a frame of an unknown kind"));
            FUZZ_REQUIRE(quint32(frame->text.toUtf8().size()) <= 3 * maxText,
                         QStringLiteral("a frame longer than the limit"));
            outcome.frames << *frame;
        }
        if (reader.IsCorrupt()) {
            FUZZ_REQUIRE(reader.Buffered() == 0, QStringLiteral("a refused stream keeps bytes"));
            FUZZ_REQUIRE(!reader.Append("more") && !reader.Next(),
                         QStringLiteral("a refused stream goes on"));
            outcome.corrupt = true;
            break;
        }
    }
    return outcome;
}

bool SameFrames(const QList<HandOverFrame> &a, const QList<HandOverFrame> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].text != b[i].text)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const qsizetype piece = 1 + in.TakeByte();
    const quint32 maxText = in.TakeByte() * 16u;
    const QByteArray stream =
        size > 2 ? QByteArray(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2)) : QByteArray();
    const Outcome pieces = ReadInPieces(stream, piece, maxText);
    const Outcome whole = ReadInPieces(stream, qMax<qsizetype>(1, stream.size()), maxText);
    FUZZ_REQUIRE(pieces.corrupt == whole.corrupt,
                 QStringLiteral("the verdict depends on how the bytes arrive"));
    FUZZ_REQUIRE(SameFrames(pieces.frames, whole.frames),
                 QStringLiteral("%1 frames in pieces of %2, %3 read whole")
                     .arg(pieces.frames.size())
                     .arg(piece)
                     .arg(whole.frames.size()));
    // Each frame whose own bytes are valid UTF-8 encodes back to them. (A
    // stream valid as a whole can still split a character between a frame's
    // text and the next frame.)
    qsizetype offset = 0;
    for (const HandOverFrame &frame : pieces.frames) {
        const QByteArray encoded = EncodeHandOverFrame(frame.kind, frame.text);
        const qsizetype length = qsizetype(qFromBigEndian<quint32>(stream.constData() + offset + 1));
        const QByteArray original = stream.mid(offset, HandOverFrameReader::kHeaderSize + length);
        const QByteArray payload = original.mid(HandOverFrameReader::kHeaderSize);
        if (QString::fromUtf8(payload).toUtf8() == payload)
            FUZZ_REQUIRE(encoded == original, QStringLiteral("a frame does not re-encode to its bytes"));
        offset += original.size();
    }
    return 0;
}
