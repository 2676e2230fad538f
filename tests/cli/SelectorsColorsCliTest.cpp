// skelmar-cli selectors and colors, run as a script would run them.
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;

class ModelCli : public testing::Test
{
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(skelmar::test::WriteAll(path, bytes));
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(ModelCli, SelectorsWithLineColumnAndKinds)
{
    // Windows-1252 bytes and CR LF line breaks: columns count characters.
    const QString path =
        Write(QStringLiteral("a.css"), "/* x { } */\r\n\xE9t\xE9, h1 > p { color: red }\r\n@media print {\r\n"
                                       "  a[href] { content: \"{;}\" }\r\n}\r\n  \xE9 * { }");
    const CliResult r = RunCli({QStringLiteral("selectors"), QStringLiteral("--no-user-settings"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2:1\t\u00e9t\u00e9, h1 > p\tGrouping,Child,Contextual\n"
                                    "4:3\ta[href]\tAttribute\n"
                                    "6:3\t\u00e9 *\tContextual,Universal\n"));
}

TEST_F(ModelCli, ColorsWithCountsInTheChosenNotation)
{
    const QByteArray sheet =
        "body { color: #f00; background: white }\na { color: red; border: 1px solid #336699 }\n";
    const QString path = Write(QStringLiteral("c.css"), sheet);
    CliResult r = RunCli({QStringLiteral("colors"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Red\t2\tbody-text\nWhite\t1\tbody-background\n#336699\t1\n"));
    r = RunCli({QStringLiteral("colors"), QStringLiteral("--format"), QStringLiteral("rgb"),
                QStringLiteral("--no-names"), QStringLiteral("-")},
               sheet);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("rgb(255, 0, 0)\t2\tbody-text\nrgb(255, 255, 255)\t1\tbody-background\n"
                                    "rgb(51, 102, 153)\t1\n"));
    r = RunCli(
        {QStringLiteral("colors"), QStringLiteral("--lower-hex"), QStringLiteral("--lower-names"), path});
    EXPECT_EQ(r.out, QStringLiteral("red\t2\tbody-text\nwhite\t1\tbody-background\n#336699\t1\n"));
}

TEST_F(ModelCli, BadUsageAndUnreadableInputExitWithTwo)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.css"));
    const QList<QStringList> cases = {
        {QStringLiteral("selectors"), missing},
        {QStringLiteral("colors"), missing},
        {QStringLiteral("selectors"), m_dir.path()},
        {QStringLiteral("selectors")},
        {QStringLiteral("colors"), QStringLiteral("--format"), QStringLiteral("cmyk"), missing},
        {QStringLiteral("colors"), QStringLiteral("--bogus"), missing},
    };
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_TRUE(RunCli({QStringLiteral("colors"), missing}).err.contains(missing));
}

TEST_F(ModelCli, HelpDescribesBothSubcommands)
{
    for (const QString &name : {QStringLiteral("selectors"), QStringLiteral("colors")}) {
        const CliResult r = RunCli({QStringLiteral("help"), name});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.contains(QStringLiteral("Usage: skelmar-cli ") + name));
    }
}

TEST_F(ModelCli, MalformedSheetsNeverFail)
{
    const QString path = Write(QStringLiteral("bad.css"), "a { color: \"red; } b { x: url(; } /* open");
    for (const QString &command : {QStringLiteral("selectors"), QStringLiteral("colors")}) {
        const CliResult r = RunCli({command, path});
        EXPECT_EQ(r.exitCode, 0) << command.toStdString();
    }
}

} // namespace
