// Issue 16: what the subcommands that write files must never do to the files
// they are given, whatever name the output is given under.
#include "cli/CliRunner.h"
#include "common/FifoReader.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::ReadAll;
using skelmar::test::RunCli;
using skelmar::test::WriteAll;

const QByteArray kSheet = "p {COLOR:red;margin:0}\n";

// The options of each subcommand that writes an output file, before FILE.
const QStringList kWriters[] = {
    {QStringLiteral("check"), QStringLiteral("--def"), QStringLiteral("CSS Level 1")},
    {QStringLiteral("sweep")},
    {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("CSS Level 1")},
};

class OutputSafety : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(WriteAll(Path(QStringLiteral("sheets/in.css")), kSheet));
    }
    QString Path(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};

TEST_F(OutputSafety, OutputNeverNamesTheInputUnderAnyName)
{
    const QString input = Path(QStringLiteral("sheets/in.css"));
    ASSERT_TRUE(QFile::link(input, Path(QStringLiteral("link.css"))));
    ASSERT_EQ(::link(QFile::encodeName(input).constData(),
                     QFile::encodeName(Path(QStringLiteral("hard.css"))).constData()),
              0);
    struct Case
    {
        const char *name;
        QString input;
        QString output;
    };
    // Relative names are taken in the temporary folder the runs start in.
    const Case cases[] = {
        {"the same name", input, input},
        {"a symbolic link to it", input, Path(QStringLiteral("link.css"))},
        {"a hard link to it", input, Path(QStringLiteral("hard.css"))},
        {"another relative spelling", QStringLiteral("sheets/in.css"),
         QStringLiteral("./sheets/../sheets/in.css")},
        {"the input given through a link", Path(QStringLiteral("link.css")), input},
    };
    for (const QStringList &writer : kWriters) {
        for (const Case &c : cases) {
            SCOPED_TRACE(writer.first().toStdString() + ": " + c.name);
            const CliResult r = RunCli(QStringList(writer) << QStringLiteral("--no-user-settings") << c.input
                                                           << QStringLiteral("-o") << c.output,
                                       {}, m_dir.path());
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.err.contains(QStringLiteral("-o names the input file"))) << r.err.toStdString();
            EXPECT_EQ(ReadAll(input), kSheet);
        }
    }
}

TEST_F(OutputSafety, CheckRefusesAnOutputNamingAnyOfItsInputs)
{
    const QString other = Path(QStringLiteral("other.css"));
    ASSERT_TRUE(WriteAll(other, kSheet));
    const CliResult r = RunCli({QStringLiteral("check"), QStringLiteral("--no-user-settings"),
                                Path(QStringLiteral("sheets/in.css")), other, QStringLiteral("-o"), other});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(ReadAll(other), kSheet);
}

// "-o" naming a FIFO or a device node writes into it; it never becomes a
// plain file (as root, "-o /dev/null" used to replace the system's device).
TEST_F(OutputSafety, OutputIntoAFifoOrADeviceKeepsIt)
{
    const QString fifo = Path(QStringLiteral("pipe"));
    const QString device = Path(QStringLiteral("null"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const bool haveDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (!haveDevice)
        std::cerr << "no device node here (" << std::strerror(errno) << "); only the FIFO is tried\n";
    for (const QStringList &writer : kWriters) {
        SCOPED_TRACE(writer.first().toStdString());
        const QStringList args = QStringList(writer)
                                 << QStringLiteral("--no-user-settings")
                                 << Path(QStringLiteral("sheets/in.css")) << QStringLiteral("-o");
        skelmar::test::FifoReader reader(fifo);
        ASSERT_TRUE(reader.IsOpen());
        CliResult r = RunCli(QStringList(args) << fifo);
        EXPECT_NE(r.exitCode, 2) << r.err.toStdString();
        EXPECT_FALSE(reader.ReadWritten().isEmpty());
        struct stat info
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        if (!haveDevice)
            continue;
        r = RunCli(QStringList(args) << device);
        EXPECT_NE(r.exitCode, 2) << r.err.toStdString();
        ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// A UTF-16 or UTF-32 sheet (with its byte-order mark) is swept as text and
// written back in its own encoding; read as single bytes it came back garbled.
TEST_F(OutputSafety, SweepInPlaceKeepsAWideEncoding)
{
    const QString sheet = QStringLiteral("p {COLOR:red;content:\"\u00e9\U0001F600\"}\r\n");
    const CliResult plain = RunCli(
        {QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), QStringLiteral("-")}, sheet.toUtf8());
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QString swept = QString::fromUtf8(plain.outBytes);
    ASSERT_NE(swept, sheet);
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
        SCOPED_TRACE(QStringConverter::nameForEncoding(encoding));
        const QString path = Path(QStringLiteral("wide.css"));
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        ASSERT_TRUE(WriteAll(path, encoder.encode(sheet)));
        const CliResult r = RunCli({QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), path,
                                    QStringLiteral("--in-place")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QStringEncoder expected(encoding, QStringConverter::Flag::WriteBom);
        EXPECT_EQ(ReadAll(path), QByteArray(expected.encode(swept)));
    }
}

} // namespace
