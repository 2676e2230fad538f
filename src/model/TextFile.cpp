#include "model/TextFile.h"

#include "base/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>

namespace skelmar {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes map to the C1
// control of the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

struct WideBom
{
    TextEncoding encoding;
    QByteArray mark;
    QStringConverter::Encoding converter;
};

// UTF-32LE first: its mark begins with the mark of UTF-16LE.
const WideBom kWideBoms[] = {
    {TextEncoding::Utf32LE, QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
    {TextEncoding::Utf32BE, QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
    {TextEncoding::Utf16LE, QByteArray("\xFF\xFE", 2), QStringConverter::Utf16LE},
    {TextEncoding::Utf16BE, QByteArray("\xFE\xFF", 2), QStringConverter::Utf16BE},
};

const WideBom *FindWideBom(TextEncoding encoding)
{
    for (const WideBom &bom : kWideBoms) {
        if (bom.encoding == encoding)
            return &bom;
    }
    return nullptr;
}

// The decoder turns a value that is no character (past U+10FFFF, or a
// surrogate) into U+FFFD without saying so; written back, the file would
// change.
bool IsValidUtf32(QByteArrayView body, bool bigEndian)
{
    const auto *p = reinterpret_cast<const unsigned char *>(body.data());
    for (qsizetype i = 0; i + 4 <= body.size(); i += 4) {
        const char32_t c =
            bigEndian ? char32_t(p[i]) << 24 | char32_t(p[i + 1]) << 16 | char32_t(p[i + 2]) << 8 | p[i + 3]
                      : char32_t(p[i + 3]) << 24 | char32_t(p[i + 2]) << 16 | char32_t(p[i + 1]) << 8 | p[i];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
    }
    return true;
}

// Stateless: a code unit cut off at the end is an error, not state kept for
// more input. A second mark after the first is text and stays.
constexpr QStringConverter::Flags kWideFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

} // namespace

bool IsValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Style sheets are mostly ASCII: skip it eight bytes at a time.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        int follow = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + follow >= n)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((follow == 2 && cp < 0x800) || (follow == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = char(u);
        } else {
            for (int k = 0; k < int(kCp1252High.size()); ++k) {
                if (kCp1252High[k] == u)
                    b = char(0x80 + k);
            }
        }
        bytes[i] = b;
    }
    return bytes;
}

std::optional<TextEncoding> WideUnicodeEncoding(const QByteArray &bytes)
{
    for (const WideBom &bom : kWideBoms) {
        if (bytes.startsWith(bom.mark))
            return bom.encoding;
    }
    return std::nullopt;
}

std::optional<QString> DecodeWideUnicode(const QByteArray &bytes, TextEncoding encoding)
{
    const WideBom *bom = FindWideBom(encoding);
    if (!bom || !bytes.startsWith(bom->mark))
        return std::nullopt;
    const qsizetype unit = bom->mark.size();
    const QByteArrayView body = QByteArrayView(bytes).sliced(unit);
    if (body.size() % unit != 0)
        return std::nullopt;
    if (unit == 4 && !IsValidUtf32(body, encoding == TextEncoding::Utf32BE))
        return std::nullopt;
    QStringDecoder decoder(bom->converter, kWideFlags);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray EncodeWideUnicode(const QString &text, TextEncoding encoding)
{
    const WideBom *bom = FindWideBom(encoding);
    if (!bom)
        return QByteArray();
    QStringEncoder encoder(bom->converter, kWideFlags);
    return bom->mark + QByteArray(encoder.encode(text));
}

QString EncodingFamilyName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16");
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE:
        return QStringLiteral("UTF-32");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

namespace {

// The first encoding whose mark starts the bytes and in which they are valid:
// "FF FE 00 00" is UTF-32LE, or UTF-16LE text that begins with U+0000.
bool DecodeWideText(const QByteArray &bytes, DecodedText &result)
{
    for (const WideBom &bom : kWideBoms) {
        if (!bytes.startsWith(bom.mark))
            continue;
        if (std::optional<QString> text = DecodeWideUnicode(bytes, bom.encoding)) {
            result.format.encoding = bom.encoding;
            result.format.hasBom = true;
            result.text = std::move(*text);
            return true;
        }
    }
    return false;
}

} // namespace

DecodedText DecodeText(const QByteArray &bytes)
{
    DecodedText result;
    const std::optional<TextEncoding> wide = WideUnicodeEncoding(bytes);
    if (wide && DecodeWideText(bytes, result)) {
        result.format.lineBreak = DetectLineBreak(result.text);
        return result;
    }
    if (wide) {
        // Read byte for byte so nothing is lost; the caller learns why.
        result.problem = QStringLiteral("the file starts with a %1 byte-order mark but is not valid %1")
                             .arg(EncodingFamilyName(*wide));
        result.format.encoding = TextEncoding::Windows1252;
        result.text = DecodeWindows1252(bytes);
    } else if (IsValidUtf8(bytes)) {
        result.format.encoding = TextEncoding::Utf8;
        result.format.hasBom = bytes.startsWith(kUtf8Bom);
        result.text = QString::fromUtf8(result.format.hasBom ? bytes.mid(kUtf8Bom.size()) : bytes);
    } else {
        result.format.encoding = TextEncoding::Windows1252;
        result.text = DecodeWindows1252(bytes);
    }
    result.format.lineBreak = DetectLineBreak(result.text);
    return result;
}

QByteArray EncodeText(const QString &text, const TextFileFormat &format)
{
    if (format.encoding == TextEncoding::Windows1252)
        return EncodeWindows1252(text);
    if (format.encoding != TextEncoding::Utf8)
        return EncodeWideUnicode(text, format.encoding);
    QByteArray bytes = format.hasBom ? kUtf8Bom : QByteArray();
    bytes += text.toUtf8();
    return bytes;
}

LineBreakStyle DetectLineBreak(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n')
            return LineBreakStyle::Lf;
        if (text.at(i) == u'\r')
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? LineBreakStyle::CrLf : LineBreakStyle::Cr;
    }
    return LineBreakStyle::CrLf;
}

QString LineBreakText(LineBreakStyle style)
{
    switch (style) {
    case LineBreakStyle::Lf:
        return QStringLiteral("\n");
    case LineBreakStyle::Cr:
        return QStringLiteral("\r");
    case LineBreakStyle::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

QString LowerCopy(const QString &text)
{
    QString lower = text;
    QChar *data = lower.data();
    for (qsizetype i = 0; i < lower.size(); ++i) {
        // Surrogate halves are left alone: lowering them one by one is meaningless.
        if (!data[i].isSurrogate())
            data[i] = data[i].toLower();
    }
    return lower;
}

bool ReadTextFile(const QString &path, DecodedText *result, QString *errorMessage, qint64 maxBytes)
{
    QFile file;
    const bool isStdin = path == QLatin1String("-");
    const QString name = isStdin ? QStringLiteral("standard input") : path;
    auto fail = [&](const QString &reason) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot read %1: %2").arg(name, reason);
        return false;
    };
    const bool opened = isStdin ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return fail(file.errorString());
    QByteArray bytes;
    QString reason;
    if (!ReadAllBounded(file, maxBytes, &bytes, &reason))
        return fail(reason);
    *result = DecodeText(bytes);
    if (!result->problem.isEmpty())
        return fail(result->problem);
    return true;
}

bool WriteTextAtomically(const QString &path, const QString &text, const TextFileFormat &format,
                         QString *errorMessage)
{
    QString reason;
    if (WriteFileAtomically(path, EncodeText(text, format), std::nullopt, &reason))
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

} // namespace skelmar
