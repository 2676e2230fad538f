/*
 * Converts document files between bytes on disk and LF-only text in memory, and writes them.
 * DecodeDocument tries a wide Unicode decode, then UTF-8, then Windows-1252, and records the
 * encoding and the line-break style before turning every break into LF. EncodeDocument reverses
 * this with the recorded encoding and style. WriteDocumentFile checks the file and its folder
 * before passing the bytes to the atomic writer.
 */
#include "editor/DocumentCodec.h"

#include "base/AtomicFile.h"
#include "editor/EditorTexts.h"
#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace skelmar {

namespace {

// Windows-1252 characters 0x80-0x9F; the rest of the code page equals Latin-1.
// Unassigned bytes map to the C1 control of the same value, which keeps them
// round-trippable.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x80-0x9F go through the table; every other byte becomes the Latin-1 character of
        // the same value.
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

int Cp1252Byte(QChar ch)
{
    const char16_t u = ch.unicode();
    // These characters equal their byte. A match at table index i gives byte 0x80 + i, and -1
    // means Windows-1252 has no byte for the character.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray EncodeCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int b = Cp1252Byte(ch);
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

quint8 DetectLineBreaks(const QString &text)
{
    // Runs before ToLfText. Any CR LF or LF CR makes the mode CR LF, even in mixed text. A text
    // with no LF at all (one line, or lone CRs) also gets CR LF.
    if (text.contains(QLatin1String("\r\n")) || text.contains(QLatin1String("\n\r")))
        return lbCrLf;
    if (text.contains(u'\n'))
        return lbLf;
    return lbCrLf;
}

// The two enumerations name the same UTF-16 and UTF-32 encodings.
struct WideEncodingPair
{
    DocumentEncoding document;
    TextEncoding text;
};
constexpr WideEncodingPair kWideEncodings[] = {
    {DocumentEncoding::Utf16LE, TextEncoding::Utf16LE},
    {DocumentEncoding::Utf16BE, TextEncoding::Utf16BE},
    {DocumentEncoding::Utf32LE, TextEncoding::Utf32LE},
    {DocumentEncoding::Utf32BE, TextEncoding::Utf32BE},
};

std::optional<TextEncoding> WideTextEncoding(DocumentEncoding encoding)
{
    for (const WideEncodingPair &pair : kWideEncodings) {
        if (pair.document == encoding)
            return pair.text;
    }
    return std::nullopt;
}

// Text and encoding of bytes that start with a UTF-16 or UTF-32 mark and are
// valid in that encoding; false otherwise.
bool DecodeWide(const QByteArray &bytes, QString *text, DocumentEncoding *encoding)
{
    // On any failure the result is false, and DecodeDocument falls back to the narrow decode.
    if (!WideUnicodeEncoding(bytes))
        return false;
    const DecodedText decoded = DecodeText(bytes);
    if (!decoded.problem.isEmpty())
        return false;
    for (const WideEncodingPair &pair : kWideEncodings) {
        if (pair.text == decoded.format.encoding) {
            *text = decoded.text;
            *encoding = pair.document;
            return true;
        }
    }
    return false;
}

QString DecodeNarrow(const QByteArray &bytes, DocumentEncoding *encoding)
{
    QByteArrayView body(bytes);
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = body.sliced(3);
    // Stateless: the body is decoded in one call, and hasError reports any invalid sequence in it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        *encoding = bom ? DocumentEncoding::Utf8Bom : DocumentEncoding::Utf8;
        return text;
    }
    *encoding = DocumentEncoding::Windows1252;
    // Decodes all of bytes, not body, so a leading EF BB BF in otherwise invalid UTF-8 stays as
    // three characters.
    return DecodeCp1252(bytes);
}

} // namespace

QString ToLfText(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    // CR LF and a lone CR each become one LF. Example: "a\n\rb" gives "a\nb", but in "a\n\r\nb"
    // the CR begins a CR LF, so the result is "a\n\nb".
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out.append(u'\n');
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' && i + 1 < n && text.at(i + 1) == u'\r' &&
                   !(i + 2 < n && text.at(i + 2) == u'\n')) {
            // LF CR is one break (old files written that way), unless the CR
            // begins a CR LF of its own.
            out.append(u'\n');
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString ToCrLfText(const QString &lfText)
{
    QString out = lfText;
    // The input must be LF-only; a CR already before an LF would be kept and give CR CR LF.
    out.replace(u'\n', QStringLiteral("\r\n"));
    return out;
}

QString TrimLineEnds(const QString &lfText)
{
    QString out;
    out.reserve(lfText.size());
    const qsizetype n = lfText.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = lfText.at(i);
        if (c != u' ' && c != u'\t') {
            out.append(c);
            ++i;
            continue;
        }
        // Example: "a \t\nb  " becomes "a\nb", while "a  b" keeps its blanks because "b" follows
        // them.
        qsizetype runEnd = i;
        while (runEnd < n && (lfText.at(runEnd) == u' ' || lfText.at(runEnd) == u'\t'))
            ++runEnd;
        // Blanks are kept unless a line break or the end of the text follows.
        if (runEnd < n && lfText.at(runEnd) != u'\n')
            out.append(QStringView(lfText).sliced(i, runEnd - i));
        i = runEnd;
    }
    return out;
}

TqsDecodedDocument DecodeDocument(const QByteArray &rawBytes, bool trimWhiteSpace)
{
    TqsDecodedDocument doc;
    QString text;
    if (!DecodeWide(rawBytes, &text, &doc.Encoding))
        text = DecodeNarrow(rawBytes, &doc.Encoding);
    // The editor cannot show NUL characters.
    text.replace(QChar(u'\0'), QChar(u' '));
    // Detection must run before ToLfText, which leaves only LF to see.
    doc.LineBreaks = DetectLineBreaks(text);
    doc.Text = ToLfText(text);
    if (trimWhiteSpace)
        doc.Text = TrimLineEnds(doc.Text);
    return doc;
}

bool CanEncode(const QString &text, DocumentEncoding encoding)
{
    if (encoding != DocumentEncoding::Windows1252)
        return true;
    for (QChar ch : text)
        if (Cp1252Byte(ch) < 0)
            return false;
    return true;
}

QByteArray EncodeDocument(const QString &lfText, DocumentEncoding encoding, quint8 lineBreaks,
                          bool trimWhiteSpace)
{
    // Trimming runs while the text is LF-only. After ToCrLfText a CR would follow the blanks, and
    // they would be kept.
    QString text = trimWhiteSpace ? TrimLineEnds(lfText) : lfText;
    // Any mode other than lbLf writes CR LF.
    if (lineBreaks != lbLf)
        text = ToCrLfText(text);
    switch (encoding) {
    case DocumentEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case DocumentEncoding::Windows1252:
        return EncodeCp1252(text);
    case DocumentEncoding::Utf8:
        break;
    case DocumentEncoding::Utf16LE:
    case DocumentEncoding::Utf16BE:
    case DocumentEncoding::Utf32LE:
    case DocumentEncoding::Utf32BE:
        // All four wide encodings have a pair in kWideEncodings, so the UTF-8 fallback is not
        // reached from these cases.
        return EncodeWideUnicode(text, WideTextEncoding(encoding).value_or(TextEncoding::Utf8));
    }
    return text.toUtf8();
}

qint64 FileStamp(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

bool IsFileReadOnly(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isWritable();
}

TqsWriteResult WriteDocumentFile(const QString &path, const QByteArray &bytes)
{
    using namespace editortext;
    TqsWriteResult result;
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable()) {
        // A read-only file is a warning; a missing folder and a failed write keep the default
        // Error kind.
        result.Kind = MessageKind::Warning;
        result.Message = sFileReadOnly.toString().arg(QDir::toNativeSeparators(path));
        return result;
    }
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        result.Message = sPathInvalid.toString().arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // The writer keeps the old file's permissions, owner and group.
    QString reason;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!WriteFileAtomically(path, bytes, std::nullopt, &reason, &code)) {
        result.Message = sSaveError.toString().arg(int(code)).arg(QDir::toNativeSeparators(path)) +
                         sSaveErrorReason.toString().arg(reason);
        return result;
    }
    // On success Kind stays Error and Message stays empty, so callers go by Ok.
    result.Ok = true;
    return result;
}

} // namespace skelmar
