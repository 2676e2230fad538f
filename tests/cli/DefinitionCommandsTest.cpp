// skelmar-cli defs, validate and values, run as a script would run them.

#include "cli/CliRunner.h"
#include "common/TestSupport.h"
#include "definitions/DefinitionTexts.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;

namespace dt = skelmar::deftext;

QString FixtureDir()
{
    return skelmar::test::FixturePath(QStringLiteral("definitions/fixtures"));
}

// Only the loadable fixture definitions, so `defs` has nothing to report.
class CleanFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"Test Level.def", "Strict Level.def"})
            ASSERT_TRUE(QFile::copy(FixtureDir() + '/' + name, dir.filePath(QString::fromLatin1(name))));
    }
    QTemporaryDir dir;
};

TEST_F(CleanFolder, DefsListsNameFileAndPropertyCount)
{
    const CliResult r = RunCli({"defs", "--defs-dir", dir.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), "Strict Level\t" + dir.filePath("Strict Level.def") + "\t5");
    EXPECT_TRUE(lines.at(1).startsWith("Test Level\t" + dir.filePath("Test Level.def") + '\t'));
}

TEST(DefinitionCommands, DefsReportsBrokenDefinitions)
{
    const CliResult r = RunCli({"defs", "--defs-dir", FixtureDir()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains("Bad Version\t")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(dt::sVersionMismatch.arg("Bad Version", "3.0"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dt::sTypeRecursive.arg("<self>", "Recursive")));
}

TEST(DefinitionCommands, ValidateAnswersWithTheDefinitionsMessage)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        QString out;
    };
    const Case cases[] = {
        {{"width", "12px"}, 0, "valid\n"},
        {{"width", "10pz"}, 1, dt::sBadLengthUnit.arg("pz") + '\n'},
        {{"font", "12pt/14pt Times New Roman"}, 1, dt::sFontNameQuotes.arg("Times New Roman") + '\n'},
        {{"font", "12pt", "serif"}, 0, "valid\n"}, // a value in several arguments
        {{"colour", "red"}, 1, dt::sPropertyNotExists.arg("colour") + '\n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r =
            RunCli(QStringList{"validate", "--defs-dir", FixtureDir(), "--def", "test level"} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(DefinitionCommands, UnknownDefinitionOrBadUsageExitsTwo)
{
    const QStringList cases[] = {
        {"validate", "--defs-dir", FixtureDir(), "--def", "No Such", "width", "1px"},
        {"validate", "--defs-dir", FixtureDir(), "--def", "Bad Version", "color", "red"},
        {"validate", "--defs-dir", FixtureDir(), "width", "1px"},
        {"validate", "--defs-dir", FixtureDir(), "--def"},
        {"values", "--defs-dir", FixtureDir(), "--def", "Test Level", "no-such-property"},
        {"values", "--defs-dir", FixtureDir(), "--def", "Test Level", "--bogus", "width"},
        {"defs", "--defs-dir", FixtureDir() + "/missing-folder"},
    };
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.isEmpty());
    }
}

TEST(DefinitionCommands, ValuesListsOnePerLine)
{
    const CliResult r = RunCli({"values", "--defs-dir", FixtureDir(), "--def", "Test Level", "width"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Length...\nPercentage...\nauto\n");
}

} // namespace
