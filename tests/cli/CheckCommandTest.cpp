// skelmar-cli check, run as a script would run it.
#include "checker/CheckerTexts.h"
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;

// Each test gets a temporary folder with defs/ holding the fixture definition under two names;
// sheets and reports are written beside it.
class CheckCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString source = FixturePath(QStringLiteral("checker/fixtures/Test Level.def"));
        // The first copy creates defs/ through Path's makeFolder.
        for (const char *name : {"Test Level", "Netscape 4"})
            ASSERT_TRUE(
                QFile::copy(source, Path(QStringLiteral("defs/%1.def").arg(QLatin1String(name)), true)));
    }

    // Joins relative to the temporary folder. With makeFolder it first creates the parent folders,
    // so copies into subfolders succeed.
    QString Path(const QString &relative, bool makeFolder = false) const
    {
        const QString path = dir.filePath(relative);
        if (makeFolder)
            QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    // A write failure is reported but does not stop the test; the path is returned either way.
    QString Sheet(const QString &name, const QByteArray &css) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(WriteAll(path, css));
        return path;
    }

    // Common arguments: the check subcommand, leaving out user settings so that settings on the
    // machine running the test play no part, and the temporary definitions folder.
    QStringList Base() const
    {
        return {QStringLiteral("check"), QStringLiteral("--no-user-settings"), QStringLiteral("--defs-dir"),
                Path(QStringLiteral("defs"))};
    }

    QTemporaryDir dir;
};

TEST_F(CheckCommand, TextLinesPointAtTheFinding)
{
    const QString sheet = Sheet(QStringLiteral("a.css"), "h1 { margin: 0 }\r\np { colr: red }\r\n");
    const CliResult r = RunCli(Base() << QStringLiteral("--def") << QStringLiteral("Test Level") << sheet);
    // Exit code 1 means findings were reported.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.out,
              sheet + QStringLiteral(":2:5: error 7 [Test Level] p: Property colr does not exist in this "
                                     "definition.\n"));
}

TEST_F(CheckCommand, CleanSheetExitsZero)
{
    const CliResult r = RunCli(Base() << QStringLiteral("--def") << QStringLiteral("Test Level")
                                      << Sheet(QStringLiteral("a.css"), "p { margin: 0 }"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // No findings gives empty output and exit code 0.
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(CheckCommand, JsonHoldsEveryFieldAndTotals)
{
    const QString a = Sheet(QStringLiteral("a.css"), "p { color: red }\n.x { colr: 1 }");
    const QString b = Sheet(QStringLiteral("b.css"), "q { margin: 0 }");
    // Two --def options plus the general pass give three definition names in the output.
    const CliResult r = RunCli(Base() << QStringLiteral("--format") << QStringLiteral("json")
                                      << QStringLiteral("--def") << QStringLiteral("Netscape 4")
                                      << QStringLiteral("--def") << QStringLiteral("Test Level") << a << b);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    const QJsonArray findings = json.object().value(QStringLiteral("findings")).toArray();
    QStringList definitions;
    for (const QJsonValue &value : findings) {
        const QJsonObject f = value.toObject();
        for (const char *key : {"file", "line", "column", "rulePos", "ruleLen", "code", "level", "definition",
                                "selector", "property", "value", "message"})
            EXPECT_TRUE(f.contains(QLatin1String(key))) << key;
        // Every finding is in a.css, because b.css has nothing to report.
        EXPECT_EQ(f.value(QStringLiteral("file")).toString(), a);
        definitions << f.value(QStringLiteral("definition")).toString();
    }
    // The general pass first, then the definitions alphabetically by path.
    definitions.removeDuplicates();
    EXPECT_EQ(definitions, (QStringList{QStringLiteral("(General)"), QStringLiteral("Netscape 4"),
                                        QStringLiteral("Test Level")}));
    const QJsonObject first = findings.first().toObject();
    EXPECT_EQ(first.value(QStringLiteral("code")).toInt(), 32);
    EXPECT_EQ(first.value(QStringLiteral("level")).toString(), QStringLiteral("hint"));
    EXPECT_EQ(first.value(QStringLiteral("line")).toInt(), 1);
    EXPECT_EQ(first.value(QStringLiteral("column")).toInt(), 5);
    EXPECT_EQ(first.value(QStringLiteral("rulePos")).toInt(), 3);
    EXPECT_EQ(first.value(QStringLiteral("ruleLen")).toInt(), 14);
    const QJsonObject totals = json.object().value(QStringLiteral("totals")).toObject();
    // Two errors, colr under each of the two definitions, and one hint from the general pass.
    EXPECT_EQ(totals.value(QStringLiteral("errors")).toInt(), 2);
    EXPECT_EQ(totals.value(QStringLiteral("hints")).toInt(), 1);
    EXPECT_EQ(totals.value(QStringLiteral("findings")).toInt(), findings.size());
}

TEST_F(CheckCommand, HtmlReportShowsSheetTextAsText)
{
    const QString sheet =
        Sheet(QStringLiteral("evil.css"), "p<script>alert('x')</script> { margin: 0 }\n"
                                          "a[title=\"<b>\"] { colr: \"<img src=x onerror=alert(1)>\" }");
    const QString out = Path(QStringLiteral("report.html"));
    // Pre-filled with "old", so the startsWith check shows -o replaces the file.
    ASSERT_TRUE(WriteAll(out, "old"));
    const CliResult r = RunCli(Base() << QStringLiteral("--format") << QStringLiteral("html")
                                      << QStringLiteral("-o") << out << sheet);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QString html = QString::fromUtf8(ReadAll(out));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    // Single quotes are escaped as &#39; as well as the angle brackets.
    EXPECT_TRUE(html.contains(QStringLiteral("p&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;")));
}

TEST_F(CheckCommand, FailuresExitTwoWithAMessage)
{
    const QString sheet = Sheet(QStringLiteral("a.css"), "p { colr: red }");
    struct Case
    {
        const char *name;
        QStringList args;
    };
    // Covers an unknown definition, a missing file or option, a bad format, no file, an unwritable
    // output and an HTML page given as a sheet. Each must exit 2 with a message on standard error.
    const Case cases[] = {
        {"unknown definition", {QStringLiteral("--def"), QStringLiteral("No Such Browser"), sheet}},
        {"unreadable file", {Path(QStringLiteral("missing.css"))}},
        {"unknown option", {QStringLiteral("--frobnicate"), sheet}},
        {"unknown format", {QStringLiteral("--format"), QStringLiteral("xml"), sheet}},
        {"no file", {}},
        {"unwritable output", {QStringLiteral("-o"), Path(QStringLiteral("no/such/folder/out.txt")), sheet}},
        {"html document", {Sheet(QStringLiteral("page.html"), "<html><head></head><body></body></html>")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = RunCli(Base() << c.args);
        EXPECT_EQ(r.exitCode, 2);
        // Every message starts with the command's own prefix.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("skelmar-cli check: "))) << r.err.toStdString();
    }
}

TEST_F(CheckCommand, StandardInputAndLocalUrls)
{
    const QByteArray css = "p { background: url(img/none.gif) }";
    // "-" reads the sheet from standard input, where the second argument of RunCli goes.
    CliResult r = RunCli(Base() << QStringLiteral("--local-urls") << QStringLiteral("-"), css);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString(); // unsaved: relative URLs skipped
    const QString sheet = Sheet(QStringLiteral("site/a.css"), css);
    // Saved under site/, the relative URL resolves against the sheet's folder to
    // site/img/none.gif, which does not exist, so exit 1.
    r = RunCli(Base() << QStringLiteral("--local-urls") << sheet);
    EXPECT_EQ(r.exitCode, 1);
    // The expected line is built from the checker's own text and the resolved absolute path.
    EXPECT_TRUE(r.out.contains(
        checkertext::sLocalUrlNotFound.toString().arg(Path(QStringLiteral("site/img/none.gif")))))
        << r.out.toStdString();
    r = RunCli(Base() << sheet); // URL checks only when asked
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
}

} // namespace

} // namespace skelmar::test

namespace skelmar::test {
namespace {

// The report goes out while the sheets are checked, in pieces: a report far
// larger than one piece, over two sheets, is the same in a file as on
// standard output, in both formats, and its JSON strings keep every
// character of the sheet (non-ASCII, astral and control characters).
TEST_F(CheckCommand, LargeReportsAreTheSameInAFileAndOnStandardOutput)
{
    // 6000 rules, each with the unknown property colr, give one error apiece.
    QByteArray many;
    for (int i = 0; i < 6000; ++i)
        many += ".r" + QByteArray::number(i) + " { colr: 1 }\n";
    const QString a = Sheet(QStringLiteral("a.css"), many);
    // The string value carries a two-byte and a four-byte UTF-8 character and a control byte,
    // matching the comment above.
    const QString b = Sheet(QStringLiteral("b.css"), "p { colr: \"\xC3\xA9 \xF0\x9F\x98\x80 \x01\" }\n");
    for (const char *format : {"json", "text"}) {
        SCOPED_TRACE(format);
        const QStringList args = Base() << QStringLiteral("--format") << QLatin1String(format)
                                        << QStringLiteral("--def") << QStringLiteral("Test Level") << a << b;
        const CliResult out = RunCli(args);
        EXPECT_EQ(out.exitCode, 1) << out.err.toStdString();
        // Compared in raw bytes, which outBytes holds alongside the decoded out.
        EXPECT_GT(out.outBytes.size(), 512 * 1024);
        const QString file = Path(QStringLiteral("report.%1").arg(QLatin1String(format)));
        // The same arguments plus -o; the file must match standard output byte for byte.
        const CliResult toFile = RunCli(QStringList(args) << QStringLiteral("-o") << file);
        EXPECT_EQ(toFile.exitCode, 1) << toFile.err.toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Comparing bytes rather than text would show any character split or re-encoded between
        // pieces.
        EXPECT_EQ(written.readAll(), out.outBytes);
    }
    // A separate JSON run on b.css alone checks that the value string, quotes included, parses
    // back unchanged.
    const CliResult json = RunCli(Base() << QStringLiteral("--format") << QStringLiteral("json")
                                         << QStringLiteral("--def") << QStringLiteral("Test Level") << b);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.outBytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    QStringList values;
    for (const QJsonValue &finding : document.object().value(QStringLiteral("findings")).toArray())
        values << finding.toObject().value(QStringLiteral("value")).toString();
    EXPECT_TRUE(values.contains(QString::fromUtf8("\"\xC3\xA9 \xF0\x9F\x98\x80 \x01\"")))
        << json.out.toStdString();
}

} // namespace
} // namespace skelmar::test
