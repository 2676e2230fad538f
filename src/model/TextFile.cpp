#include "model/TextFile.h"

#include "base/AtomicFile.h"

#include <QFile>

#include <array>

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

} // namespace

bool IsValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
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

DecodedText DecodeText(const QByteArray &bytes)
{
    DecodedText result;
    if (IsValidUtf8(bytes)) {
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

bool ReadTextFile(const QString &path, DecodedText *result, QString *errorMessage)
{
    QFile file;
    const bool isStdin = path == QLatin1String("-");
    const bool opened = isStdin ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot read %1: %2")
                                .arg(isStdin ? QStringLiteral("standard input") : path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *result = DecodeText(bytes);
    return true;
}

bool WriteTextAtomically(const QString &path, const QString &text, const TextFileFormat &format,
                         QString *errorMessage)
{
    return WriteFileAtomically(path, EncodeText(text, format), std::nullopt, errorMessage);
}

} // namespace skelmar
