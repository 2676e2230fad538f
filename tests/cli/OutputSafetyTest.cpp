// What the subcommands that write files must never do to the files
// they are given, whatever name the output is given under.
#include "cli/CliRunner.h"
#include "common/FifoReader.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
#include <vector>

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

// "--in-place" run as root gave the sheet to root.
TEST_F(OutputSafety, SweepInPlaceKeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const QString sheet = Path(QStringLiteral("sheets/in.css"));
    const QByteArray name = QFile::encodeName(sheet);
    ASSERT_EQ(::chown(name.constData(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const CliResult r = RunCli(
        {QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), sheet, QStringLiteral("--in-place")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_NE(ReadAll(sheet), kSheet);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, uid_t(12345));
    EXPECT_EQ(info.st_gid, gid_t(23456));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
}

// Runs skelmar-cli with its standard output going to `outputFile`, and with
// files it writes limited to `fileSizeLimitKb` kilobytes when that is not 0 (a
// write past the limit fails as it would on a full disk).
CliResult RunCliConstrained(const QStringList &args, const QByteArray &input, const QString &outputFile,
                            int fileSizeLimitKb = 0)
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    const QString cli = skelmar::test::BinDir() + QStringLiteral("/skelmar-cli");
    if (fileSizeLimitKb > 0)
        process.start(
            QStringLiteral("bash"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$@\"").arg(fileSizeLimitKb),
                        QStringLiteral("bash"), cli}
                << args);
    else
        process.start(cli, args);
    process.write(input);
    process.closeWriteChannel();
    CliResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Every subcommand's output, written to standard output.
struct StdoutRow
{
    const char *name;
    QStringList args;
};

std::vector<StdoutRow> StdoutRows(const QString &sheet)
{
    const QString settings = QStringLiteral("--no-user-settings");
    return {
        {"version", {QStringLiteral("--version")}},
        {"help", {QStringLiteral("help"), QStringLiteral("check")}},
        {"defs", {QStringLiteral("defs")}},
        {"validate",
         {QStringLiteral("validate"), QStringLiteral("--def"), QStringLiteral("CSS Level 1"),
          QStringLiteral("color"), QStringLiteral("red")}},
        {"values",
         {QStringLiteral("values"), QStringLiteral("--def"), QStringLiteral("CSS Level 1"),
          QStringLiteral("display")}},
        {"selectors", {QStringLiteral("selectors"), sheet}},
        {"colors", {QStringLiteral("colors"), settings, sheet}},
        {"check text", {QStringLiteral("check"), settings, sheet}},
        {"check json",
         {QStringLiteral("check"), settings, QStringLiteral("--format"), QStringLiteral("json"), sheet}},
        {"check from standard input", {QStringLiteral("check"), settings, QStringLiteral("-")}},
        {"sweep", {QStringLiteral("sweep"), settings, sheet}},
        {"export",
         {QStringLiteral("export"), settings, QStringLiteral("--target"), QStringLiteral("CSS Level 1"),
          sheet}},
    };
}

// A full disk or /dev/full on standard output gave exit 0.
TEST_F(OutputSafety, LostStandardOutputExitsTwoAndSaysSo)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    const QString sheet = Path(QStringLiteral("sheets/in.css"));
    for (const StdoutRow &row : StdoutRows(sheet)) {
        SCOPED_TRACE(row.name);
        // Writes to a pipe succeed, so the failure below is the output's.
        const CliResult ok = RunCli(row.args, kSheet);
        EXPECT_NE(ok.exitCode, 2) << ok.err.toStdString();
        const CliResult r = RunCliConstrained(row.args, kSheet, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write standard output: "))) << r.err.toStdString();
    }
}

// A write cut short by a full disk leaves the old output whole, and says
// which file and why, with exit 2.
TEST_F(OutputSafety, AnOutputFileCutShortKeepsTheOldOneAndSaysWhy)
{
    QByteArray big;
    for (int i = 0; i < 200; ++i)
        big += ".rule" + QByteArray::number(i) + " { color: red; margin: 0 }\n";
    const QString sheet = Path(QStringLiteral("big.css"));
    ASSERT_TRUE(WriteAll(sheet, big));
    const QString out = Path(QStringLiteral("out.txt"));
    const QStringList writers[] = {
        {QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("html")},
        {QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("json")},
        {QStringLiteral("sweep")},
        {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("CSS Level 1")},
    };
    for (const QStringList &writer : writers) {
        SCOPED_TRACE(writer.join(u' ').toStdString());
        ASSERT_TRUE(WriteAll(out, "old"));
        const CliResult r = RunCliConstrained(QStringList(writer) << QStringLiteral("--no-user-settings")
                                                                  << sheet << QStringLiteral("-o") << out,
                                              {}, QString(), 4);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write ") + out + QStringLiteral(": ")))
            << r.err.toStdString();
        EXPECT_EQ(ReadAll(out), QByteArray("old"));
        EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files).size(), 2)
            << "a temporary file was left behind";
    }
}

} // namespace
