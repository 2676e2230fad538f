// The one file writer: what it does to each kind of name it is given.
#include "base/AtomicFile.h"
#include "common/FifoReader.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace skelmar;

namespace {

QByteArray Path8(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t FileType(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(Path8(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// "-o /dev/null" as root turned the system's null device into a
// plain file. A name that is not a regular file is written in place.
TEST_F(AtomicFileTest, ANameThatIsNoRegularFileIsWrittenInPlace)
{
    const QString fifo = Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(Path8(fifo).constData(), 0600), 0);
    test::FifoReader reader(fifo);
    ASSERT_TRUE(reader.IsOpen());
    QString error;
    EXPECT_TRUE(WriteFileAtomically(fifo, "through the pipe", std::nullopt, &error)) << error.toStdString();
    EXPECT_EQ(reader.ReadWritten(), QByteArray("through the pipe"));
    EXPECT_EQ(FileType(fifo), mode_t(S_IFIFO));

    // A null device of our own, where this process may make one.
    const QString device = Path(QStringLiteral("null"));
    if (::mknod(Path8(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    EXPECT_TRUE(WriteFileAtomically(device, "gone", std::nullopt, &error)) << error.toStdString();
    EXPECT_EQ(FileType(device), mode_t(S_IFCHR));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(AtomicFileTest, AFolderIsRefusedAndARegularFileReplaced)
{
    QString error;
    EXPECT_FALSE(WriteFileAtomically(m_dir.path(), "x", std::nullopt, &error));
    EXPECT_FALSE(error.isEmpty());

    const QString file = Path(QStringLiteral("a.txt"));
    ASSERT_TRUE(test::WriteAll(file, "old"));
    const QString link = Path(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(file, link));
    // Through a link, the file it points at is replaced and the link stays.
    EXPECT_TRUE(WriteFileAtomically(link, "new", std::nullopt, &error)) << error.toStdString();
    EXPECT_EQ(test::ReadAll(file), QByteArray("new"));
    EXPECT_EQ(FileType(link), mode_t(S_IFLNK));
}

// "--in-place" run as root gave the file to root. A replaced file
// keeps its owner, group and mode, set-group bit included.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    struct Row
    {
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    const Row rows[] = {{12345, 23456, 0640}, {54321, 0, 02755}, {0, 34567, 0604}};
    const QString file = Path(QStringLiteral("owned.css"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.owner);
        ASSERT_TRUE(test::WriteAll(file, "old"));
        ASSERT_EQ(::chown(Path8(file).constData(), row.owner, row.group), 0);
        ASSERT_EQ(::chmod(Path8(file).constData(), row.mode), 0);
        QString error;
        ASSERT_TRUE(WriteFileAtomically(file, "new", std::nullopt, &error)) << error.toStdString();
        struct stat info
        {
        };
        ASSERT_EQ(::stat(Path8(file).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, row.owner);
        EXPECT_EQ(info.st_gid, row.group);
        EXPECT_EQ(info.st_mode & 07777, row.mode);
        EXPECT_EQ(test::ReadAll(file), QByteArray("new"));
    }
}

} // namespace

namespace {

QByteArray FileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// A report written in pieces: the old file stays whole until the last piece
// is in and Commit succeeds, and a run given up half way leaves it as it was.
TEST_F(AtomicFileTest, PiecesShowOnlyAfterCommit)
{
    const QString path = Path(QStringLiteral("report.json"));
    ASSERT_TRUE(WriteFileAtomically(path, "old report"));
    {
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(path));
        ASSERT_TRUE(writer.Write("first piece, "));
        EXPECT_EQ(FileContents(path), QByteArray("old report"));
        // Destroyed without Commit: an interrupted run.
    }
    EXPECT_EQ(FileContents(path), QByteArray("old report"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.json")});

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    for (const char *piece : {"one ", "two ", "three"})
        ASSERT_TRUE(writer.Write(piece));
    EXPECT_EQ(FileContents(path), QByteArray("old report"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(FileContents(path), QByteArray("one two three"));
}

// The first failure sticks: later pieces and the commit report it and the
// old file is kept.
TEST_F(AtomicFileTest, AFailedPieceFailsTheCommit)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(QStringLiteral("/dev/full")));
    EXPECT_FALSE(writer.Write(QByteArray(4096, 'x')));
    const QString reason = writer.Error();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(writer.Write("more"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(writer.Error(), reason);

    AtomicFileWriter folder;
    EXPECT_FALSE(folder.Open(m_dir.path()));
    EXPECT_FALSE(folder.Commit());
}
