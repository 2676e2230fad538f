// skelmar-cli preview: the pages the editor's preview would show.
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skelmar::test {
namespace {

TEST(PreviewCommand, SamplePageOfAHostileSheetHasNoScript)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("evil.css"));
    ASSERT_TRUE(WriteAll(sheet, "p { color: red } </style><script>alert(1)</script>\n"
                                "a<b, c&d { color: blue }\n"));
    const CliResult r = RunCli({QStringLiteral("preview"), QStringLiteral("sample"), sheet});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("</style"), Qt::CaseInsensitive), 1);
    EXPECT_FALSE(r.out.contains(QStringLiteral("</script"), Qt::CaseInsensitive));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Element c&amp;d")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("IMG.svg")) || !r.out.contains(QStringLiteral("<img")));
}

TEST(PreviewCommand, SheetWithoutRulesGivesNoPage)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("empty.css"));
    ASSERT_TRUE(WriteAll(sheet, "/* nothing */\n"));
    const QString out = dir.filePath(QStringLiteral("out.html"));
    const CliResult r =
        RunCli({QStringLiteral("preview"), QStringLiteral("sample"), sheet, QStringLiteral("-o"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(PreviewCommand, DocumentGetsTheSheetAndKeepsItsLinksWorking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("site/css"))));
    const QString sheet = dir.filePath(QStringLiteral("site/css/main.css"));
    const QString html = dir.filePath(QStringLiteral("site/index.html"));
    ASSERT_TRUE(WriteAll(sheet, "body { background: url(bg.png) }"));
    ASSERT_TRUE(WriteAll(
        html, "<html><head><link rel=\"stylesheet\" href=\"css/main.css\"></head><body></body></html>"));
    const QString out = dir.filePath(QStringLiteral("out.html"));
    CliResult r = RunCli({QStringLiteral("preview"), QStringLiteral("doc"), html, QStringLiteral("--css"),
                          sheet, QStringLiteral("--remove-links"), QStringLiteral("-o"), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString page = QString::fromUtf8(ReadAll(out));
    EXPECT_TRUE(page.contains(QStringLiteral("<base href=\"file://")));
    EXPECT_TRUE(page.contains(QStringLiteral("/site/css/bg.png)")));
    EXPECT_FALSE(page.contains(QStringLiteral("<link")));
    // Writing over an input is refused.
    r = RunCli({QStringLiteral("preview"), QStringLiteral("doc"), html, QStringLiteral("--css"), sheet,
                QStringLiteral("-o"), html});
    EXPECT_EQ(r.exitCode, 2);
    r = RunCli({QStringLiteral("preview"), QStringLiteral("doc"), html});
    EXPECT_EQ(r.exitCode, 2);
}

} // namespace
} // namespace skelmar::test
