// skelmar-cli sweep and export, run as a script would run them: where the
// output goes, that inputs are never overwritten by accident, exit codes.
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;

class SweepExportCli : public testing::Test
{
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(skelmar::test::WriteAll(path, bytes));
        return path;
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

const QByteArray kSheet = "p {COLOR:red;margin:0}\r\nh1 { content: \"a;b\" }\r\n";
const QByteArray kSwept =
    "p {\r\n\tcolor : red;\r\n\tmargin : 0;\r\n}\r\n\r\nh1 {\r\n\tcontent : \"a;b\";\r\n}\r\n";

} // namespace

TEST_F(SweepExportCli, SweepWritesWhereItIsTold)
{
    const QString input = Write(QStringLiteral("in.css"), kSheet);
    // The shipped default sweeper, to standard output, in the file's CR LF style.
    CliResult r = RunCli({QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), input});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.outBytes, kSwept);
    EXPECT_EQ(skelmar::test::ReadAll(input), kSheet);

    r = RunCli({QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), input, QStringLiteral("-o"),
                Path(QStringLiteral("out.css"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(skelmar::test::ReadAll(Path(QStringLiteral("out.css"))), kSwept);

    // Standard input to standard output.
    r = RunCli({QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), QStringLiteral("-")}, kSheet);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.outBytes, kSwept);

    // The input is overwritten only when asked to.
    r = RunCli(
        {QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), input, QStringLiteral("-o"), input});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(skelmar::test::ReadAll(input), kSheet);
    r = RunCli(
        {QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), input, QStringLiteral("--in-place")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(skelmar::test::ReadAll(input), kSwept);
}

TEST_F(SweepExportCli, SweepWithASettingsFile)
{
    const QString settings =
        Write(QStringLiteral("one line.sks"), "[settings]\nRuleFormat=1\nRemoveExtraSpaces=1\n");
    const QString input = Write(QStringLiteral("in.css"), "a , b { color : red }\n");
    const CliResult r = RunCli({QStringLiteral("sweep"), QStringLiteral("--no-user-settings"),
                                QStringLiteral("--settings"), settings, input});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.outBytes, QByteArray("a,b{color:red}\n"));
}

TEST_F(SweepExportCli, SweepRefusalsAndBadUsage)
{
    const QByteArray broken = "p { color: red\n";
    const QString input = Write(QStringLiteral("broken.css"), broken);
    CliResult r = RunCli(
        {QStringLiteral("sweep"), QStringLiteral("--no-user-settings"), input, QStringLiteral("--in-place")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("brace mismatch"))) << r.err.toStdString();
    EXPECT_EQ(skelmar::test::ReadAll(input), broken);

    const QString good = Write(QStringLiteral("good.css"), kSheet);
    const QStringList bad[] = {
        {QStringLiteral("sweep"), QStringLiteral("--sweeper"), QStringLiteral("No Such Sweeper"), good},
        {QStringLiteral("sweep"), QStringLiteral("--settings"), Path(QStringLiteral("missing.sks")), good},
        {QStringLiteral("sweep"), Path(QStringLiteral("missing.css"))},
        {QStringLiteral("sweep"), QStringLiteral("-"), QStringLiteral("--in-place")},
        {QStringLiteral("sweep"), QStringLiteral("--bogus"), good},
        {QStringLiteral("sweep"), good, QStringLiteral("-o"), Path(QStringLiteral("no/such/folder/out.css"))},
    };
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        r = RunCli(QStringList(args) << QStringLiteral("--no-user-settings"));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(skelmar::test::ReadAll(good), kSheet);
}

TEST_F(SweepExportCli, ExportForATarget)
{
    const QString input =
        Write(QStringLiteral("in.css"), "p { color: red; cursor: hand }\nul > li { margin: 0 }\n");
    CliResult r =
        RunCli({QStringLiteral("export"), QStringLiteral("--no-user-settings"), QStringLiteral("--target"),
                QStringLiteral("CSS Level 1"), QStringLiteral("--check"),
                QStringLiteral("selectors,properties"), QStringLiteral("--remove"), input});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.outBytes);
    EXPECT_TRUE(out.startsWith(QStringLiteral("/* ====")));
    EXPECT_TRUE(out.contains(QStringLiteral("\tTarget: CSS Level 1\n")));
    EXPECT_TRUE(out.endsWith(QStringLiteral("p {\n\tcolor : red;\n}"))) << out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cursor : hand;")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("ul > li")));

    // Nothing unsupported: exit 0, written to -o.
    const QString clean = Write(QStringLiteral("clean.css"), "p { color: red }\n");
    r = RunCli({QStringLiteral("export"), QStringLiteral("--no-user-settings"), QStringLiteral("--target"),
                QStringLiteral("CSS Level 1"), clean, QStringLiteral("-o"), Path(QStringLiteral("out.css"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("out.css"))));
}

TEST_F(SweepExportCli, ExportBadUsage)
{
    const QString input = Write(QStringLiteral("in.css"), "p { color: red }\n");
    const QStringList bad[] = {
        {QStringLiteral("export"), input},
        {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("No Such Browser"), input},
        {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("CSS Level 1"),
         QStringLiteral("--check"), QStringLiteral("colours"), input},
        {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("CSS Level 1"),
         QStringLiteral("--check"), QString(), input},
        {QStringLiteral("export"), QStringLiteral("--target"), QStringLiteral("CSS Level 1"), input,
         QStringLiteral("-o"), input},
    };
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = RunCli(QStringList(args) << QStringLiteral("--no-user-settings"));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(skelmar::test::ReadAll(input), QByteArray("p { color: red }\n"));
}
