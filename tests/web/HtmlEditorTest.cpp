// Where a document handed over by a site view, a link or the preview goes.
#include "web/RecordingLauncher.h"
#include "web/WebTexts.h"
#include "web/u_HtmlEditor.h"

#include "common/FakePrompt.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Checks where EditInHtmlEditor sends a document. HTML goes to the chosen editor as one argument,
// found by path or by name in ports.pathFolders. Style sheets go to ports.openInSkelmar. Other
// files, and HTML whose editor is not found, go to the desktop opener. Programs, remote addresses,
// missing files and failed starts are refused with a message through the prompt. SetUp wires the
// fakes into ports and limits the search folders to the temporary folder, so no program on the
// real machine is found.
class HtmlEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ports.prompt = &prompt;
        ports.launcher = &launcher;
        ports.openInSkelmar = [this](const QString &file) {
            inSkelmar.append(file);
            return true;
        };
        ports.pathFolders = {dir.path()};
    }
    // Execute permission is set only when asked, which is what makes "tool" and "script.sh"
    // executable below.
    QString File(const QString &name, bool executable = false)
    {
        const QString path = dir.filePath(name);
        test::WriteAll(path, "x");
        if (executable)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    bool Edit(const QString &file, const QString &editor = QString())
    {
        return EditInHtmlEditor(file, editor, TqsFileTypeSettings(), ports);
    }

    QTemporaryDir dir;
    test::FakePrompt prompt;
    test::RecordingLauncher launcher;
    QStringList inSkelmar;
    TqsHtmlEditorPorts ports;
};

TEST_F(HtmlEditorTest, HtmlGoesToTheEditorAsOneArgument)
{
    const QString editor = File(QStringLiteral("my editor"), true);
    const QString page = File(QStringLiteral("a \"b\" c.htm"));
    EXPECT_TRUE(Edit(page, editor));
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.first().program, editor);
    EXPECT_EQ(launcher.started.first().arguments, QStringList{page});

    // By name on PATH too.
    launcher.started.clear();
    // Only the name is given. The editor is found in the temporary folder, the one entry of
    // ports.pathFolders.
    EXPECT_TRUE(Edit(page, QStringLiteral("my editor")));
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.first().program, editor);
}

TEST_F(HtmlEditorTest, AMissingEditorFallsBackToTheDesktop)
{
    const QString page = File(QStringLiteral("a.htm"));
    // An editor name missing from the search folders is not an error: the page goes to the desktop
    // opener and nothing is started.
    EXPECT_TRUE(Edit(page, QStringLiteral("Notepad.exe")));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(launcher.opened, QStringList{page});
}

TEST_F(HtmlEditorTest, StyleSheetsOpenHereAndImagesOnTheDesktop)
{
    const QString sheet = File(QStringLiteral("s.css"));
    // A style sheet opens in this program even when an editor is given.
    EXPECT_TRUE(Edit(sheet, File(QStringLiteral("ed"), true)));
    EXPECT_EQ(inSkelmar, QStringList{sheet});
    const QString image = File(QStringLiteral("p.png"));
    EXPECT_TRUE(Edit(image));
    EXPECT_EQ(launcher.opened, QStringList{image});
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(HtmlEditorTest, ProgramsAndLaunchersAreNeverOpened)
{
    // The launcher file has no execute permission, yet it is refused just like the two executable
    // files, each with exactly one message.
    for (const QString &file : {File(QStringLiteral("run.desktop")), File(QStringLiteral("tool"), true),
                                File(QStringLiteral("script.sh"), true)}) {
        SCOPED_TRACE(file.toStdString());
        prompt.messages.clear();
        EXPECT_FALSE(Edit(file));
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_EQ(prompt.messages.first(), webtext::sRefuseProgram.toString().arg(file));
    }
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(HtmlEditorTest, RemoteAndMissingFilesAreReported)
{
    EXPECT_FALSE(Edit(QStringLiteral("http://host/a.htm")));
    EXPECT_FALSE(Edit(dir.filePath(QStringLiteral("none.htm"))));
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_EQ(prompt.messages.at(0),
              webtext::sRemoteNotEditable.toString().arg(QStringLiteral("http://host/a.htm")));
    EXPECT_EQ(prompt.messages.at(1),
              webtext::sFileMissing.toString().arg(dir.filePath(QStringLiteral("none.htm"))));
}

TEST_F(HtmlEditorTest, AFailedStartIsReported)
{
    const QString editor = File(QStringLiteral("ed"), true);
    // The launcher reports failure, and the message names the editor path that would not start.
    launcher.startSucceeds = false;
    EXPECT_FALSE(Edit(File(QStringLiteral("a.html")), editor));
    EXPECT_EQ(prompt.messages, QStringList{webtext::sCannotShell.toString().arg(editor)});
}

} // namespace
} // namespace skelmar
