#include "model/TextFile.h"
#include "common/TestSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(TextFile, BytesRoundTripExactly)
{
    const QByteArray cases[] = {
        QByteArray("p { color: red }\r\n"),
        QByteArray("\xEF\xBB\xBFp:before { content: \"\xE2\x86\x92\" }\n"),
        // Not UTF-8: Windows-1252, including the bytes it leaves undefined.
        QByteArray("p { content: \"\x80\x81\x8D\x8F\x90\x9D\x9F\xE9\xFF\" }\r"),
        QByteArray("\xC3\x28 broken"),
        QByteArray("\xED\xA0\x80 surrogate as UTF-8"),
        QByteArray("\xF0\x9F\x98\x80 four bytes"),
        QByteArray(),
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const DecodedText decoded = DecodeText(bytes);
        EXPECT_EQ(EncodeText(decoded.text, decoded.format), bytes);
    }
}

// The check for UTF-8 skips ASCII in blocks: a sequence is judged the same
// wherever it falls against those blocks, up to the very last byte.
TEST(TextFile, Utf8IsJudgedTheSameAtEveryOffset)
{
    const struct
    {
        QByteArray sequence;
        TextEncoding expected;
    } cases[] = {
        {QByteArray("\xC3\xA9"), TextEncoding::Utf8},
        {QByteArray("\xF0\x9F\x98\x80"), TextEncoding::Utf8},
        {QByteArray("\xE9"), TextEncoding::Windows1252},        // a lone 1252 letter
        {QByteArray("\xC0\xAF"), TextEncoding::Windows1252},    // overlong
        {QByteArray("\xE2\x82"), TextEncoding::Windows1252},    // cut short at the end
        {QByteArray("\xED\xA0\x80"), TextEncoding::Windows1252} // a surrogate
    };
    for (const auto &c : cases) {
        for (int ascii = 0; ascii < 20; ++ascii) {
            const QByteArray bytes = QByteArray(ascii, 'a') + c.sequence;
            SCOPED_TRACE(bytes.toHex().toStdString());
            EXPECT_EQ(DecodeText(bytes).format.encoding, c.expected);
        }
    }
}

TEST(TextFile, EncodingBomAndLineBreaks)
{
    DecodedText d = DecodeText(QByteArray("\xEF\xBB\xBF"
                                          "a\nb"));
    EXPECT_EQ(d.format.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(d.format.hasBom);
    EXPECT_EQ(d.text, QStringLiteral("a\nb"));
    EXPECT_EQ(d.format.lineBreak, LineBreakStyle::Lf);

    d = DecodeText(QByteArray("\x93q\x94 \xE9\r\n"));
    EXPECT_EQ(d.format.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(d.text, QStringLiteral("\u201cq\u201d \u00e9\r\n"));
    EXPECT_EQ(d.format.lineBreak, LineBreakStyle::CrLf);

    EXPECT_EQ(DetectLineBreak(QStringLiteral("a\rb\nc")), LineBreakStyle::Cr);
    EXPECT_EQ(DetectLineBreak(QStringLiteral("one line")), LineBreakStyle::CrLf);
    EXPECT_EQ(LineBreakText(LineBreakStyle::Cr), QStringLiteral("\r"));
    // Text the editor added that 1252 cannot hold is written as "?".
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("\u20ac\u2192")), QByteArray("\x80?"));
}

// UTF-16 read as single bytes came back garbled from a sweep.
TEST(TextFile, Utf16AndUtf32WithAMarkAreReadAndWrittenInTheirOwnEncoding)
{
    const QString text = QStringLiteral("p:before { content: \"\u00e9\U0001F600\" }\r\na{}\r\n");
    struct Row
    {
        const char *name;
        TextEncoding encoding;
        QStringConverter::Encoding converter;
        QByteArray mark;
    };
    const Row rows[] = {
        {"UTF-16LE", TextEncoding::Utf16LE, QStringConverter::Utf16LE, QByteArray("\xFF\xFE", 2)},
        {"UTF-16BE", TextEncoding::Utf16BE, QStringConverter::Utf16BE, QByteArray("\xFE\xFF", 2)},
        {"UTF-32LE", TextEncoding::Utf32LE, QStringConverter::Utf32LE, QByteArray("\xFF\xFE\0\0", 4)},
        {"UTF-32BE", TextEncoding::Utf32BE, QStringConverter::Utf32BE, QByteArray("\0\0\xFE\xFF", 4)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QStringEncoder encoder(row.converter);
        const QByteArray bytes = row.mark + QByteArray(encoder.encode(text));
        const DecodedText decoded = DecodeText(bytes);
        EXPECT_TRUE(decoded.problem.isEmpty()) << decoded.problem.toStdString();
        EXPECT_EQ(decoded.format.encoding, row.encoding);
        EXPECT_EQ(decoded.text, text);
        EXPECT_EQ(decoded.format.lineBreak, LineBreakStyle::CrLf);
        EXPECT_EQ(EncodeText(decoded.text, decoded.format), bytes);
        // Edited text goes out in the same encoding, mark first.
        EXPECT_EQ(EncodeText(QStringLiteral("b{}"), decoded.format),
                  row.mark + QByteArray(QStringEncoder(row.converter).encode(QStringLiteral("b{}"))));
    }
    // UTF-16LE text that begins with U+0000 carries the UTF-32LE mark's bytes.
    const QByteArray nulFirst("\xFF\xFE\0\0a\0", 6);
    EXPECT_EQ(DecodeText(nulFirst).format.encoding, TextEncoding::Utf16LE);
    EXPECT_EQ(EncodeText(DecodeText(nulFirst).text, DecodeText(nulFirst).format), nulFirst);
}

// Bytes that claim an encoding by their mark but are not valid in it are
// refused when read, so nothing writes them back garbled.
TEST(TextFile, AMarkTheBytesDoNotHonourIsRefused)
{
    const QByteArray cases[] = {
        QByteArray("\xFF\xFEp\0{", 5),           // UTF-16LE cut in a code unit
        QByteArray("\xFE\xFF\0p\0", 5),          // UTF-16BE cut in a code unit
        QByteArray("\0\0\xFE\xFF\0\x11\0\0", 8), // UTF-32BE past U+10FFFF
        QByteArray("\0\0\xFE\xFF\0\0\xD8\0", 8), // UTF-32BE holding a surrogate
        QByteArray("\0\0\xFE\xFF\0\0p", 7),      // UTF-32BE cut in a code unit
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.css"));
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_FALSE(DecodeText(bytes).problem.isEmpty());
        ASSERT_TRUE(test::WriteAll(path, bytes));
        DecodedText d;
        QString error;
        EXPECT_FALSE(ReadTextFile(path, &d, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("byte-order mark"))) << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

// A file is read up to a limit, whatever kind of file it is.
TEST(TextFile, ReadingStopsAtTheLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.css"));
    ASSERT_TRUE(test::WriteAll(path, QByteArray(100, 'a')));
    struct Row
    {
        const char *name;
        QString path;
        qint64 limit;
        bool read;
    };
    const Row rows[] = {
        {"a file at the limit", path, 100, true},
        {"a file past the limit", path, 99, false},
        {"an endless device", QStringLiteral("/dev/zero"), 4096, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DecodedText d;
        QString error;
        EXPECT_EQ(ReadTextFile(row.path, &d, &error, row.limit), row.read);
        if (!row.read) {
            EXPECT_EQ(
                error,
                QStringLiteral("cannot read %1: it is larger than %2").arg(row.path, SizeText(row.limit)));
        }
    }
}

TEST(TextFile, LowerCopyKeepsEveryPosition)
{
    const QString text = QStringLiteral("A\u0130B\U0001F600\u00c9");
    const QString lower = LowerCopy(text);
    ASSERT_EQ(lower.size(), text.size());
    EXPECT_EQ(lower.at(0), QChar(u'a'));
    EXPECT_EQ(lower.at(2), QChar(u'b'));
    EXPECT_EQ(lower.at(5), QChar(u'\u00e9'));
}

TEST(TextFile, ReadReportsUnreadableFiles)
{
    QTemporaryDir dir;
    DecodedText d;
    QString error;
    EXPECT_FALSE(ReadTextFile(dir.filePath(QStringLiteral("missing.css")), &d, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.css")));
    error.clear();
    EXPECT_FALSE(ReadTextFile(dir.path(), &d, &error));
    EXPECT_FALSE(error.isEmpty());
    const QString path = dir.filePath(QStringLiteral("a.css"));
    ASSERT_TRUE(test::WriteAll(path, "a{}"));
    ASSERT_TRUE(ReadTextFile(path, &d, &error));
    EXPECT_EQ(d.text, QStringLiteral("a{}"));
}

} // namespace
