// Starting external browsers and programs, with a recording launcher.
#include "web/ExternalRun.h"
#include "web/RecordingLauncher.h"
#include "web/WebTexts.h"

#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "settings/u_RegProcs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Runs external browsers and programs against a FakePrompt and a RecordingLauncher, so nothing
// really starts. Each test reads back the program, the arguments and the opened addresses that the
// code under test handed over. SetUp clears both stored lists and makes a folder whose name holds
// blanks and quotes. Executable writes a script into that folder with owner execute permission, so
// every launch uses a path that is hard to quote.
class ExternalRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteKey(ExternalBrowsersKey());
        RegDeleteKey(ExternalAppsKey());
        QDir(dir.path()).mkpath(QStringLiteral("odd \"dir\" name"));
    }
    QString Executable(const QString &name)
    {
        const QString path = dir.filePath(QStringLiteral("odd \"dir\" name/") + name);
        test::WriteAll(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
    test::FakePrompt prompt;
    test::RecordingLauncher launcher;
};

TEST_F(ExternalRunTest, ABrowserGetsThePreviewDocumentAsOneArgument)
{
    const QString browser = Executable(QStringLiteral("my browser"));
    const QString document = dir.filePath(QStringLiteral("odd \"dir\" name/pre view \"x\" --flag.htm"));
    EXPECT_EQ(RunExternalBrowser(QStringLiteral("Mine"), browser, document, prompt, launcher),
              TqsRunOutcome::Started);
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.first().program, browser);
    ASSERT_EQ(launcher.started.first().arguments.size(), 1);
    // The single argument is a file address. Turning it back into a local path must give the exact
    // document path, quotes and blanks included.
    EXPECT_EQ(QUrl(launcher.started.first().arguments.first()).toLocalFile(), document);
}

TEST_F(ExternalRunTest, TheSystemDefaultBrowserIsTheDesktops)
{
    // The system default entry has no path. It goes to the desktop opener, which gets the address
    // unchanged.
    EXPECT_EQ(RunExternalBrowser(webtext::sSystemDefault.toString(), QString(),
                                 QStringLiteral("http://h/a b.htm"), prompt, launcher),
              TqsRunOutcome::Started);
    EXPECT_EQ(launcher.opened, QStringList{QStringLiteral("http://h/a b.htm")});
}

TEST_F(ExternalRunTest, AMissingBrowserIsOfferedForRemoval)
{
    ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("Gone")}, {dir.filePath(QStringLiteral("gone"))}));
    // The queued Yes answers the removal question. The entry is then deleted from the stored list
    // and nothing is started.
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_EQ(RunExternalBrowser(QStringLiteral("Gone"), dir.filePath(QStringLiteral("gone")),
                                 QStringLiteral("/a.htm"), prompt, launcher),
              TqsRunOutcome::Missing);
    EXPECT_EQ(prompt.questions, QStringList{webtext::sBrowserMissing.toString().arg(QStringLiteral("Gone"))});
    EXPECT_EQ(GetExternalBrowserCount(), 0);
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(ExternalRunTest, AProgramGetsItsArgumentsFilledIn)
{
    const QString program = Executable(QStringLiteral("tool"));
    const QString sheet = QStringLiteral("/tmp/a \"b\" c.css");
    const TqsAppRec app{QStringLiteral("Tool"), program, QStringLiteral("--sheet \"%1\" \"%2\"")};
    EXPECT_EQ(RunExternalApp(app, sheet, QString(), prompt, launcher), TqsRunOutcome::Started);
    ASSERT_EQ(launcher.started.size(), 1);
    // The preview path is empty, so the quoted "%2" argument is dropped and not passed as an empty
    // string. The sheet path with its quotes stays one argument.
    EXPECT_EQ(launcher.started.first().arguments, (QStringList{QStringLiteral("--sheet"), sheet}));
}

} // namespace
} // namespace skelmar
