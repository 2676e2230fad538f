// skelmar-cli site and link, run as a script would run them.
#include "cli/CliRunner.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using skelmar::test::CliResult;
using skelmar::test::RunCli;

class SiteCli : public testing::Test
{
protected:
    void SetUp() override
    {
        Write(QStringLiteral("root/site.css"), ".menu{} .unused{} #top{}");
        Write(QStringLiteral("root/index.htm"),
              "<html><head><title>Home</title><link rel=stylesheet href=site.css></head>"
              "<body class=\"Menu missing\" id=top></body></html>");
        Write(QStringLiteral("root/plain.htm"), "<html><head></head><body></body></html>");
    }
    void Write(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(skelmar::test::WriteAll(m_dir.filePath(name), bytes));
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    CliResult Site(QStringList args)
    {
        args.prepend(QStringLiteral("site"));
        args << QStringLiteral("--sites-dir") << Path(QStringLiteral("sites"));
        return RunCli(args);
    }
    QTemporaryDir m_dir;
};

TEST_F(SiteCli, ManageSites)
{
    CliResult r = Site({QStringLiteral("create"), QStringLiteral("web"), Path(QStringLiteral("root"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("created site web: 1 style sheets, 2 HTML documents\n"));
    r = Site({QStringLiteral("rebuild"), QStringLiteral("web")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("modified style sheets\t0\ndeleted style sheets\t0\n")));
    EXPECT_EQ(Site({QStringLiteral("list")}).out, QStringLiteral("web\n"));
    EXPECT_EQ(Site({QStringLiteral("rename"), QStringLiteral("web"), QStringLiteral("www")}).exitCode, 0);
    EXPECT_EQ(Site({QStringLiteral("list")}).out, QStringLiteral("www\n"));
    // Names that would reach outside the sites folder are refused.
    for (const QString &bad : {QStringLiteral(".."), QStringLiteral("../root"), QString()}) {
        r = Site({QStringLiteral("delete"), bad});
        EXPECT_EQ(r.exitCode, 2) << bad.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("root/site.css"))));
    EXPECT_EQ(Site({QStringLiteral("rebuild"), QStringLiteral("nosuch")}).exitCode, 2);
    EXPECT_EQ(Site({QStringLiteral("delete"), QStringLiteral("www")}).exitCode, 0);
    EXPECT_EQ(Site({QStringLiteral("list")}).out, QString());
    EXPECT_EQ(Site({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(Site({QStringLiteral("create"), QStringLiteral("x"), Path(QStringLiteral("nowhere"))}).exitCode,
              2);
}

TEST_F(SiteCli, FilesAndReports)
{
    ASSERT_EQ(Site({QStringLiteral("create"), QStringLiteral("web"), Path(QStringLiteral("root"))}).exitCode,
              0);
    CliResult r = Site(
        {QStringLiteral("files"), QStringLiteral("web"), QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject files = QJsonDocument::fromJson(r.outBytes).object();
    EXPECT_EQ(files.value(QStringLiteral("site")).toString(), QStringLiteral("web"));
    const QJsonObject sheet = files.value(QStringLiteral("sheets")).toArray().at(0).toObject();
    EXPECT_EQ(sheet.value(QStringLiteral("path")).toString(), Path(QStringLiteral("root/site.css")));
    EXPECT_EQ(sheet.value(QStringLiteral("classes")).toArray().size(), 2);
    EXPECT_EQ(sheet.value(QStringLiteral("ids")).toArray().at(0).toString(), QStringLiteral("#top"));
    const QJsonObject page = files.value(QStringLiteral("documents")).toArray().at(0).toObject();
    EXPECT_EQ(page.value(QStringLiteral("title")).toString(), QStringLiteral("Home"));
    EXPECT_EQ(page.value(QStringLiteral("sheets")).toArray().at(0).toString(),
              Path(QStringLiteral("root/site.css")));

    struct ReportCase
    {
        const char *kind;
        int exitCode;
        const char *text;
    };
    const QString css = Path(QStringLiteral("root/site.css"));
    const QString htm = Path(QStringLiteral("root/index.htm"));
    const ReportCase cases[] = {
        {"orphans", 1, "%1: unused\n"},
        {"undefined", 1, "%2: missing\n"},
        {"usage", 0, "%2: menu defined in %1\n"},
        {"ids", 0, "%1: #top defined\n%2: #top defined in %1\n"},
        {"case", 1, "%2: Menu (Declared as .menu in site.css)\n"},
    };
    for (const ReportCase &c : cases) {
        r = Site({QStringLiteral("report"), QStringLiteral("web"), QString::fromLatin1(c.kind)});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.kind;
        EXPECT_EQ(
            r.out,
            QString::fromLatin1(c.text).replace(QStringLiteral("%1"), css).replace(QStringLiteral("%2"), htm))
            << c.kind;
    }
    r = Site({QStringLiteral("report"), QStringLiteral("web"), QStringLiteral("case"),
              QStringLiteral("--format"), QStringLiteral("json")});
    const QJsonObject report = QJsonDocument::fromJson(r.outBytes).object();
    EXPECT_EQ(report.value(QStringLiteral("report")).toString(), QStringLiteral("case"));
    const QJsonObject item = report.value(QStringLiteral("items")).toArray().at(0).toObject();
    EXPECT_EQ(item.value(QStringLiteral("name")).toString(), QStringLiteral("Menu"));
    EXPECT_EQ(item.value(QStringLiteral("detail")).toString(),
              QStringLiteral("  (Declared as .menu in site.css)"));
    EXPECT_EQ(Site({QStringLiteral("report"), QStringLiteral("web"), QStringLiteral("bogus")}).exitCode, 2);
}

TEST_F(SiteCli, LinkDocuments)
{
    Write(QStringLiteral("root/new.css"), ".n{}");
    const QString sheet = Path(QStringLiteral("root/new.css"));
    const QString index = Path(QStringLiteral("root/index.htm"));
    const QByteArray before = skelmar::test::ReadAll(index);
    CliResult r = RunCli(
        {QStringLiteral("link"), sheet, QStringLiteral("--files"), index, QStringLiteral("--dry-run")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("linked\t") + index + u'\n'));
    EXPECT_EQ(skelmar::test::ReadAll(index), before);

    r = RunCli({QStringLiteral("link"), sheet, QStringLiteral("--files"), index, QStringLiteral("--backup")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(skelmar::test::ReadAll(index + QStringLiteral(".bak")), before);
    r = RunCli({QStringLiteral("link"), sheet, QStringLiteral("--folder"), Path(QStringLiteral("root")),
                QStringLiteral("--filter"), QStringLiteral("htm")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              QStringLiteral("already linked\t%1\nlinked\t%2\nLink Wizard Results: 1 links successfully "
                             "added; 0 failed links; 1 files were not modified because they already had "
                             "links to this style sheet\n")
                  .arg(index, Path(QStringLiteral("root/plain.htm"))));
    // Every file of a folder only with head-less files left alone.
    r = RunCli({QStringLiteral("link"), sheet, QStringLiteral("--folder"), Path(QStringLiteral("root"))});
    EXPECT_EQ(r.exitCode, 2);
    r = RunCli({QStringLiteral("link"), sheet});
    EXPECT_EQ(r.exitCode, 2);
    r = RunCli({QStringLiteral("link"), Path(QStringLiteral("none.css")), QStringLiteral("--files"), index});
    EXPECT_EQ(r.exitCode, 2);
    Write(QStringLiteral("root/bare.txt"), "no head here");
    r = RunCli({QStringLiteral("link"), sheet, QStringLiteral("--files"),
                Path(QStringLiteral("root/bare.txt")), QStringLiteral("--skip-no-head")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("no head\t")));
}

TEST_F(SiteCli, LinkIntoSiteUpdatesIt)
{
    ASSERT_EQ(Site({QStringLiteral("create"), QStringLiteral("web"), Path(QStringLiteral("root"))}).exitCode,
              0);
    Write(QStringLiteral("root/new.css"), ".n{}");
    CliResult r =
        RunCli({QStringLiteral("link"), Path(QStringLiteral("root/new.css")), QStringLiteral("--site"),
                QStringLiteral("web"), QStringLiteral("--site-filter"), QStringLiteral("unlinked"),
                QStringLiteral("--sites-dir"), Path(QStringLiteral("sites"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("linked\t") + Path(QStringLiteral("root/plain.htm"))));
    r = Site(
        {QStringLiteral("files"), QStringLiteral("web"), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("new.css")));
}

// The corpus sites, with answers checked by hand against the pages.
TEST(SiteCliCorpus, DijitTests)
{
    SKELMAR_REQUIRE_CORPUS();
    QTemporaryDir sites;
    const QString root = skelmar::test::CorpusPath(QStringLiteral("sites/dijit-tests"));
    CliResult r = RunCli({QStringLiteral("site"), QStringLiteral("create"), QStringLiteral("dijit"), root,
                          QStringLiteral("--sites-dir"), sites.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("315 HTML documents")));
    r = RunCli({QStringLiteral("site"), QStringLiteral("files"), QStringLiteral("dijit"),
                QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--sites-dir"),
                sites.path()});
    const QJsonArray documents =
        QJsonDocument::fromJson(r.outBytes).object().value(QStringLiteral("documents")).toArray();
    bool seen = false;
    for (const QJsonValue &value : documents) {
        const QJsonObject document = value.toObject();
        if (!document.value(QStringLiteral("path"))
                 .toString()
                 .endsWith(QStringLiteral("/dijit/tests/form/test_Button.html")))
            continue;
        seen = true;
        // Two @imports in its style element and one link tag.
        QStringList sheets;
        for (const QJsonValue &sheet : document.value(QStringLiteral("sheets")).toArray())
            sheets << sheet.toString().remove(root + u'/');
        EXPECT_EQ(sheets, (QStringList{QStringLiteral("dijit/tests/css/dijitTests.css"),
                                       QStringLiteral("dijit/themes/claro/claro.css"),
                                       QStringLiteral("dijit/themes/claro/document.css")}));
        EXPECT_EQ(document.value(QStringLiteral("title")).toString(),
                  QStringLiteral("Dojo Button Widget Test"));
    }
    EXPECT_TRUE(seen);
    // _AttachMixin.html links no sheet; its one class of its own block is
    // defined there, "testTitle" nowhere.
    r = RunCli({QStringLiteral("site"), QStringLiteral("report"), QStringLiteral("dijit"),
                QStringLiteral("undefined"), QStringLiteral("--sites-dir"), sites.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(root + QStringLiteral("/dijit/tests/_AttachMixin.html: testTitle\n")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("_AttachMixin.html: testcontainer")));
    r = RunCli({QStringLiteral("site"), QStringLiteral("rebuild"), QStringLiteral("dijit"),
                QStringLiteral("--sites-dir"), sites.path()});
    EXPECT_EQ(r.out, QStringLiteral(
                         "modified style sheets\t0\ndeleted style sheets\t0\nnew style sheets\t0\n"
                         "modified HTML documents\t0\ndeleted HTML documents\t0\nnew HTML documents\t0\n"));
}

} // namespace
