// Issue 16: input no real sheet looks like, shaped to exhaust the program.
// Whatever it is, a subcommand ends with an exit code and a message, never
// with a crash or a hang.
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;
using skelmar::test::WriteAll;

struct Sheet
{
    const char *name;
    QByteArray text;
};

QByteArray Nested(const QByteArray &open, const QByteArray &inner, const QByteArray &close, int depth)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

// Every subcommand that reads a sheet, with the options it needs.
const QStringList kReaders[] = {
    {QStringLiteral("check"), QStringLiteral("--no-user-settings")},
    {QStringLiteral("sweep"), QStringLiteral("--no-user-settings")},
    {QStringLiteral("export"), QStringLiteral("--no-user-settings"), QStringLiteral("--target"),
     QStringLiteral("CSS Level 1")},
    {QStringLiteral("selectors")},
    {QStringLiteral("colors"), QStringLiteral("--no-user-settings")},
};

TEST(HostileInput, DeepNestingNeverCrashes)
{
    constexpr int kDepth = 30000;
    const Sheet sheets[] = {
        {"nested blocks", Nested("a{", "color:red", "}", kDepth)},
        {"nested @media", Nested("@media print{", "p{color:red}", "}", kDepth)},
        {"unclosed blocks", "p" + QByteArray("{").repeated(kDepth)},
        {"nested parentheses", "p{margin:" + Nested("(", "0", ")", kDepth) + "}"},
        {"nested functions", "p{width:" + Nested("calc(", "1px", ")", kDepth) + "}"},
        {"nested brackets", Nested("[", "a", "]", kDepth) + "{color:red}"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Sheet &sheet : sheets) {
        const QString path = dir.filePath(QStringLiteral("deep.css"));
        ASSERT_TRUE(WriteAll(path, sheet.text));
        for (const QStringList &reader : kReaders) {
            SCOPED_TRACE(std::string(sheet.name) + ": " + reader.first().toStdString());
            const CliResult r = RunCli(QStringList(reader) << path);
            EXPECT_GE(r.exitCode, 0) << "crashed or hung";
            EXPECT_LE(r.exitCode, 2);
        }
    }
}

// Reading /dev/zero or an endless pipe ran until the allocator gave up. Every
// input has a ceiling, 256 MB unless --max-input-size says otherwise.
TEST(HostileInput, InputsLargerThanTheLimitAreRefused)
{
    const QByteArray twoMegabytes = QByteArray("p{color:red}\n").repeated(2 * 1024 * 1024 / 13);
    for (const QStringList &reader : kReaders) {
        SCOPED_TRACE(reader.first().toStdString());
        CliResult r = RunCli(QStringList(reader) << QStringLiteral("--max-input-size") << QStringLiteral("1")
                                                 << QStringLiteral("/dev/zero"));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot read /dev/zero: it is larger than 1 MB")))
            << r.err.toStdString();
        r = RunCli(QStringList(reader)
                       << QStringLiteral("--max-input-size") << QStringLiteral("1") << QStringLiteral("-"),
                   twoMegabytes);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot read standard input: it is larger than 1 MB")))
            << r.err.toStdString();
        // The same input under a higher limit is read.
        r = RunCli(QStringList(reader)
                       << QStringLiteral("--max-input-size") << QStringLiteral("3") << QStringLiteral("-"),
                   twoMegabytes);
        EXPECT_NE(r.exitCode, 2) << r.err.toStdString();
    }
    for (const char *bad : {"0", "-5", "many", "99999999999"}) {
        SCOPED_TRACE(bad);
        const CliResult r = RunCli({QStringLiteral("check"), QStringLiteral("--max-input-size"),
                                    QLatin1String(bad), QStringLiteral("-")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("--max-input-size"))) << r.err.toStdString();
    }
}

} // namespace
