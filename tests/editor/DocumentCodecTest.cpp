// Reading and writing document files: encodings, line breaks and safe saves.
#include "editor/DocumentCodec.h"
#include "common/TestSupport.h"
#include "editor/EditorOffsets.h"
#include "editor/EditorTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace skelmar;

namespace {

struct RoundTripRow
{
    const char *name;
    QByteArray bytes;
    DocumentEncoding encoding;
    quint8 lineBreaks;
};

TEST(DocumentCodec, UneditedDocumentsRoundTripByteForByte)
{
    const RoundTripRow rows[] = {
        {"CR LF ASCII", "a {\r\n  color: red;\r\n}\r\n", DocumentEncoding::Utf8, lbCrLf},
        {"LF only", "a {\n  color: red;\n}", DocumentEncoding::Utf8, lbLf},
        {"no line break", "a{}", DocumentEncoding::Utf8, lbCrLf},
        {"empty", "", DocumentEncoding::Utf8, lbCrLf},
        {"UTF-8 with BOM", "\xEF\xBB\xBFp { content: \"\xE4\xB8\xAD\xF0\x9F\x98\x80\" }\r\n",
         DocumentEncoding::Utf8Bom, lbCrLf},
        {"UTF-8 accents", "p.caf\xC3\xA9 {}\n", DocumentEncoding::Utf8, lbLf},
        {"Windows-1252", "p { content: \"\x80 caf\xE9 \x93q\x94\" }\r\n", DocumentEncoding::Windows1252,
         lbCrLf},
        {"trailing blanks kept", "a  \r\nb\t\r\n", DocumentEncoding::Utf8, lbCrLf},
        // UTF-16 and UTF-32 files keep their encoding and mark.
        {"UTF-16LE", QByteArray("\xFF\xFEp\0{\0\r\0\n\0}\0\xE9\0", 14), DocumentEncoding::Utf16LE, lbCrLf},
        {"UTF-16BE", QByteArray("\xFE\xFF\0p\0{\0\n\0}\xD8\x3D\xDE\x00", 14), DocumentEncoding::Utf16BE,
         lbLf},
        {"UTF-32LE", QByteArray("\xFF\xFE\0\0p\0\0\0\n\0\0\0", 12), DocumentEncoding::Utf32LE, lbLf},
        {"UTF-32BE", QByteArray("\0\0\xFE\xFF\0\0\0p\0\0\0\r\0\0\0\n", 16), DocumentEncoding::Utf32BE,
         lbCrLf},
    };
    for (const RoundTripRow &row : rows) {
        SCOPED_TRACE(row.name);
        const TqsDecodedDocument doc = DecodeDocument(row.bytes);
        EXPECT_EQ(doc.Encoding, row.encoding);
        EXPECT_EQ(doc.LineBreaks, row.lineBreaks);
        EXPECT_FALSE(doc.Text.contains(u'\r'));
        EXPECT_EQ(EncodeDocument(doc.Text, doc.Encoding, doc.LineBreaks), row.bytes);
    }
    const TqsDecodedDocument cp = DecodeDocument("\x80\xE9");
    EXPECT_EQ(cp.Text, QStringLiteral("\u20AC\u00E9"));
}

TEST(DocumentCodec, LineBreakDetectionAndTrimming)
{
    EXPECT_EQ(DecodeDocument("a\n\rb").LineBreaks, lbCrLf);
    EXPECT_EQ(DecodeDocument("a\n\rb").Text, QStringLiteral("a\nb"));
    EXPECT_EQ(DecodeDocument("a\rb\r\nc\nd").Text, QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(DecodeDocument("a\0b", false).Text, QStringLiteral("a"));
    EXPECT_EQ(DecodeDocument(QByteArray("a\0b", 3)).Text, QStringLiteral("a b"));
    EXPECT_EQ(DecodeDocument("a  \r\n\tb \t\r\nc ", true).Text, QStringLiteral("a\n\tb\nc"));
    EXPECT_EQ(EncodeDocument(QStringLiteral("a  \nb"), DocumentEncoding::Utf8, lbLf, true),
              QByteArray("a\nb"));
    EXPECT_FALSE(CanEncode(QStringLiteral("\U0001F600"), DocumentEncoding::Windows1252));
    EXPECT_TRUE(CanEncode(QStringLiteral("\u20AC\u00E9"), DocumentEncoding::Windows1252));
}

TEST(DocumentCodec, TextPositionsToEditorOffsets)
{
    const QString text = QStringLiteral("a\u00e9\r\n\U0001F600b\r\n\r\nc");
    struct Row
    {
        int position;
        int offset;
    };
    // 1-based positions in the CR LF text -> 0-based offsets with one unit per line break.
    const Row rows[] = {{1, 0}, {3, 2}, {4, 2}, {5, 3}, {7, 5}, {8, 6}, {10, 7}, {12, 8}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(TextPosToOffset(text, row.position), row.offset);
        if (text.at(row.position - 1) != u'\n') {
            EXPECT_EQ(OffsetToTextPos(text, row.offset), row.position);
        }
    }
}

class SaveFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(SaveFileTest, ReplacesContentAndKeepsPermissions)
{
    const QString path = Path("a.css");
    ASSERT_TRUE(test::WriteAll(path, "old old old old"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const TqsWriteResult r = WriteDocumentFile(path, "new");
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    EXPECT_EQ(test::ReadAll(path), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// A write that fails half way (here: a file-size limit, as a full disk would)
// must leave the old file as it was, not truncated.
TEST_F(SaveFileTest, WriteFailingHalfWayKeepsTheOldFile)
{
    const QString path = Path("big.css");
    const QByteArray old = "a { color: red; }\r\n";
    ASSERT_TRUE(test::WriteAll(path, old));
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved = {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const TqsWriteResult r = WriteDocumentFile(path, QByteArray(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Message.startsWith(QStringLiteral("Error #"))) << r.Message.toStdString();
    EXPECT_TRUE(r.Message.contains(path));
    EXPECT_EQ(test::ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("big.css")}); // no temporary left
}

TEST_F(SaveFileTest, FailuresLeaveTheOldFileWholeAndSayWhy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; the half-way failure test covers the old file";
    // A folder the user may not write into: the file itself is writable, but
    // the temporary file beside it cannot be made.
    const QString folder = Path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inLocked = folder + QStringLiteral("/a.css");
    ASSERT_TRUE(test::WriteAll(inLocked, "precious"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    TqsWriteResult r = WriteDocumentFile(inLocked, "replacement");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Kind, MessageKind::Error);
    EXPECT_TRUE(r.Message.startsWith(QStringLiteral("Error #"))) << r.Message.toStdString();
    EXPECT_TRUE(r.Message.contains(inLocked));
    EXPECT_EQ(test::ReadAll(inLocked), QByteArray("precious"));

    const QString readOnly = Path("ro.css");
    ASSERT_TRUE(test::WriteAll(readOnly, "keep"));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    r = WriteDocumentFile(readOnly, "x");
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Kind, MessageKind::Warning);
    EXPECT_EQ(r.Message, editortext::sFileReadOnly.toString().arg(readOnly));
    EXPECT_EQ(test::ReadAll(readOnly), QByteArray("keep"));
}

TEST_F(SaveFileTest, MissingFolderIsReported)
{
    const TqsWriteResult r = WriteDocumentFile(Path("missing/dir/a.css"), "x");
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, editortext::sPathInvalid.toString().arg(Path("missing/dir")));
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

} // namespace

namespace {

// Every real-world sheet of the corpus reads and writes back unchanged.
TEST(DocumentCodecCorpus, RealSheetsRoundTripByteForByte)
{
    SKELMAR_REQUIRE_CORPUS();
    for (const QString &path : test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")})) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = test::ReadAll(path);
        const TqsDecodedDocument doc = DecodeDocument(bytes);
        ASSERT_EQ(EncodeDocument(doc.Text, doc.Encoding, doc.LineBreaks), bytes);
    }
}

} // namespace
