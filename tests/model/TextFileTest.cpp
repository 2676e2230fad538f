#include "model/TextFile.h"
#include "common/TestSupport.h"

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
