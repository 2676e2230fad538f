// Input no real sheet looks like, shaped to exhaust the program.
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

// Escape sequences in a sheet reached the terminal through check's text
// output. Control characters are shown as \xHH; each finding stays a line.
TEST(HostileInput, ControlCharactersNeverReachTheTerminal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("esc\x1b[2J.css"));
    ASSERT_TRUE(WriteAll(sheet, "p\x1b[31m { colr: red }\nq { color: \x1b]0;title\x07 \xc2\x9b }\n"));
    const CliResult r = RunCli({QStringLiteral("check"), QStringLiteral("--no-user-settings"),
                                QStringLiteral("--def"), QStringLiteral("CSS Level 1"), sheet});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 2);
    for (const QString &line : lines) {
        SCOPED_TRACE(line.toStdString());
        for (const QChar c : line)
            EXPECT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F));
        EXPECT_TRUE(line.startsWith(dir.path() + QStringLiteral("/esc\\x1B[2J.css:")));
    }
    EXPECT_TRUE(r.out.contains(QStringLiteral("p\\x1B[31m"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\\x1B]0 is not a valid value"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("title\\x07"))) << r.out.toStdString();
}

} // namespace
