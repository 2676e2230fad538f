// Finding browsers and editors from desktop entries and PATH, over a fake
// data folder and a fake PATH.
#include "web/DesktopEntries.h"
#include "web/u_ExternalBrowsers.h"

#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Each test gets a temporary root. Its bin folder serves as the fake PATH, and its data1, data2 …
// folders serve as data folders whose applications subfolders hold desktop entries.
class DesktopEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
    }
    QString Bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString Data(int n) const { return m_dir.filePath(QStringLiteral("data%1").arg(n)); }
    // Writes an executable shell script into bin and returns its full path, so bare names in Exec
    // lines resolve there.
    QString Program(const QString &name)
    {
        const QString path = Bin() + QLatin1Char('/') + name;
        test::WriteAll(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Writes a desktop file under data<folder>/applications; the file name may hold a subfolder,
    // as in vendor/webby.desktop.
    void Entry(int folder, const QString &file, const QByteArray &text)
    {
        ASSERT_TRUE(test::WriteAll(Data(folder) + QStringLiteral("/applications/") + file, text));
    }

    QTemporaryDir m_dir;
};

TEST_F(DesktopEntriesTest, BrowsersByCategoryOrHttpHandler)
{
    const QString fox = Program(QStringLiteral("foxy"));
    const QString web = Program(QStringLiteral("webby"));
    Program(QStringLiteral("editor"));
    Program(QStringLiteral("boxed"));
    Entry(1, QStringLiteral("foxy.desktop"),
          "[Desktop Entry]\nType=Application\nName=Foxy\nName[de]=Fuchs\nExec=foxy "
          "%u\nCategories=Network;WebBrowser;\n");
    Entry(1, QStringLiteral("vendor/webby.desktop"),
          "[Desktop Entry]\nType=Application\nName=Webby\nExec=" + web.toUtf8() +
              " %U\nMimeType=text/html;x-scheme-handler/http;\n");
    Entry(1, QStringLiteral("editor.desktop"),
          "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %F\nMimeType=text/html;\n");
    Entry(1, QStringLiteral("hidden.desktop"),
          "[Desktop Entry]\nType=Application\nName=Hidden\nHidden=true\nExec=foxy\nCategories=WebBrowser;\n");
    Entry(1, QStringLiteral("missing.desktop"),
          "[Desktop Entry]\nType=Application\nName=Missing\nExec=notthere %u\nCategories=WebBrowser;\n");
    Entry(1, QStringLiteral("boxed.desktop"),
          "[Desktop Entry]\nType=Application\nName=Boxed\nExec=boxed run org.browser "
          "%u\nCategories=WebBrowser;\n");
    Entry(
        1, QStringLiteral("term.desktop"),
        "[Desktop Entry]\nType=Application\nName=Term\nTerminal=true\nExec=editor %F\nMimeType=text/html;\n");
    Entry(1, QStringLiteral("link.desktop"),
          "[Desktop Entry]\nType=Link\nName=Link\nURL=http://x/\nCategories=WebBrowser;\n");
    // The same ID in a later folder is hidden by the earlier one.
    Entry(2, QStringLiteral("foxy.desktop"),
          "[Desktop Entry]\nType=Application\nName=Old Foxy\nExec=foxy\nCategories=WebBrowser;\n");

    // Only Foxy (WebBrowser category) and Webby (http scheme handler, found in a subfolder, run by
    // absolute path) qualify. Foxy takes its untranslated Name from the first folder. Editor,
    // Hidden, Missing (program not on PATH), Boxed, Term and the Link entry are all left out.
    const QList<TqsFoundProgram> browsers = FindBrowsers({Data(1), Data(2)}, {Bin()});
    const QList<TqsFoundProgram> expected = {{QStringLiteral("Foxy"), fox}, {QStringLiteral("Webby"), web}};
    EXPECT_EQ(browsers, expected);

    // This program's own entry is no other program's editor.
    Entry(2, QStringLiteral("self.desktop"),
          "[Desktop Entry]\nType=Application\nName=Self\nExec=" +
              QCoreApplication::applicationFilePath().toUtf8() + " %F\nMimeType=text/css;text/html;\n");
    const QList<TqsFoundProgram> editors = FindHtmlEditors({Data(1), Data(2)}, {Bin()});
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors.first().name, QStringLiteral("Editor"));
}

TEST_F(DesktopEntriesTest, KnownProgramsOnPathAreFoundOnce)
{
    const QString fox = Program(QStringLiteral("firefox"));
    Entry(1, QStringLiteral("ff.desktop"),
          "[Desktop Entry]\nType=Application\nName=My Fox\nExec=firefox %u\nCategories=WebBrowser;\n");
    // A known program that a desktop entry already runs is listed once, under the entry's name.
    const QList<TqsFoundProgram> browsers = FindBrowsers({Data(1)}, {Bin()});
    ASSERT_EQ(browsers.size(), 1);
    EXPECT_EQ(browsers.first().name, QStringLiteral("My Fox"));

    // data9 does not exist, so there are no entries. The known program is still found on PATH and
    // listed as "Firefox".
    const QList<TqsFoundProgram> onPathOnly = FindBrowsers({Data(9)}, {Bin()});
    ASSERT_EQ(onPathOnly.size(), 1);
    EXPECT_EQ(onPathOnly.first(), (TqsFoundProgram{QStringLiteral("Firefox"), fox}));

    // Detection leaves out what the list already holds.
    EXPECT_TRUE(NewlyDetectedBrowsers({fox}, {Data(1)}, {Bin()}).isEmpty());
}

} // namespace
} // namespace skelmar
