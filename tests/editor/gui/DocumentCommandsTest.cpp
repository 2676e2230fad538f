// The document commands: Close All with mixed answers, Save As, the reload
// check, recent files, dropped files and a style sheet from HTML.
#include "FakeDialogs.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/EditorTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

class DocumentCommandsTest : public ::testing::Test
{
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }
    TqsStyleMemoTab *Pane() { return commands.CurrentPane(); }

    QTemporaryDir dir;
    test::FakePrompt prompt;
    test::FakeDialogs dialogs;
    DocumentCommands commands{prompt, dialogs};
};

// A document answered "No" must not be marked saved when a later "Cancel"
// keeps every document open.
TEST_F(DocumentCommandsTest, CloseAllCancelledKeepsEarlierNoAnswersModified)
{
    const QString a = Write("a.css", "a {}");
    const QString b = Write("b.css", "b {}");
    ASSERT_TRUE(commands.OpenDocumentList({a, b}));
    for (int i = 0; i < 2; ++i) {
        Pane()->SelectTab(i);
        Pane()->Editor()->InsertText(QStringLiteral("x"), true);
    }
    prompt.answers = {PromptAnswer::No, PromptAnswer::Cancel};
    EXPECT_FALSE(commands.CloseAllDocuments());
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_EQ(prompt.questions[0], editortext::sSaveChangesTo.toString().arg(a));
    EXPECT_EQ(Pane()->DocumentCount(), 2);
    EXPECT_TRUE(Pane()->IsDocumentModified(0));
    EXPECT_TRUE(Pane()->IsDocumentModified(1));

    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    EXPECT_TRUE(commands.CloseAllDocuments());
    EXPECT_TRUE(Pane()->IsEmptyUntitled());
    EXPECT_EQ(test::ReadAll(a), QByteArray("a {}"));
    EXPECT_EQ(test::ReadAll(b), QByteArray("xb {}"));
}

// "No to All" closes the rest of a pane without asking again; the
// other pane still asks.
TEST_F(DocumentCommandsTest, CloseAllOffersNoToAllForThePane)
{
    const QString a = Write("a.css", "a {}");
    const QString b = Write("b.css", "b {}");
    const QString c = Write("c.css", "c {}");
    ASSERT_TRUE(commands.OpenDocumentList({a, b}, DocumentCommands::pcPane0));
    ASSERT_TRUE(commands.OpenDocumentList({c}, DocumentCommands::pcPane1));
    for (TqsStyleMemoTab *pane : {commands.Panes()->Pane(0), commands.Panes()->Pane(1)}) {
        for (int i = 0; i < pane->DocumentCount(); ++i) {
            pane->SelectTab(i);
            pane->Editor()->InsertText(QStringLiteral("x"), true);
        }
    }
    prompt.answers = {PromptAnswer::NoToAll, PromptAnswer::No};
    EXPECT_TRUE(commands.CloseAllDocuments());
    EXPECT_EQ(prompt.questions, (QStringList{editortext::sSaveChangesTo.toString().arg(a),
                                             editortext::sSaveChangesTo.toString().arg(c)}));
    EXPECT_EQ(prompt.buttons.front(), PromptButtons::YesNoCancelNoToAll);
    EXPECT_TRUE(commands.Panes()->Pane(0)->IsEmptyUntitled());
    EXPECT_TRUE(commands.Panes()->Pane(1)->IsEmptyUntitled());
    EXPECT_EQ(test::ReadAll(a), QByteArray("a {}"));
    EXPECT_EQ(test::ReadAll(b), QByteArray("b {}"));
    EXPECT_EQ(test::ReadAll(c), QByteArray("c {}"));
}

TEST_F(DocumentCommandsTest, SaveOnUntitledIsSaveAsAndAsksBeforeReplacing)
{
    ASSERT_TRUE(commands.NewBlankDocument());
    Pane()->Editor()->InsertText(QStringLiteral("p { content: \"\U0001F600\" }"), true);
    const QString target = Write("taken.css", "old");
    dialogs.saveAnswer = target;
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(commands.SaveCurrentDocument());
    EXPECT_EQ(prompt.questions, QStringList{editortext::sReplaceExisting.toString().arg(target)});
    EXPECT_EQ(test::ReadAll(target), QByteArray("old"));
    prompt.answers = {PromptAnswer::Yes};
    ASSERT_TRUE(commands.SaveCurrentDocument());
    EXPECT_EQ(test::ReadAll(target), QByteArray("p { content: \"\xF0\x9F\x98\x80\" }"));
    EXPECT_EQ(Pane()->Caption(Pane()->ActiveIndex()), QStringLiteral("taken.css"));
    EXPECT_EQ(commands.RecentFiles(), QStringList{target});
}

// The first Save As opened in the program's working folder.
TEST_F(DocumentCommandsTest, SaveAsStartsBesideTheDocumentElseInTheLastFolderElseInDocuments)
{
    const QString sub = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(commands.OpenDocument(Write("sub/a.css", "a {}")));
    EXPECT_FALSE(commands.SaveCurrentDocumentAs());
    EXPECT_EQ(dialogs.lastSaveFolder, sub);

    ASSERT_TRUE(commands.NewBlankDocument());
    commands.Settings.CssFileDir = dir.path();
    EXPECT_FALSE(commands.SaveCurrentDocumentAs());
    EXPECT_EQ(dialogs.lastSaveFolder, dir.path());

    commands.Settings.CssFileDir = dir.filePath(QStringLiteral("gone"));
    EXPECT_FALSE(commands.SaveCurrentDocumentAs());
    EXPECT_EQ(dialogs.lastSaveFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST_F(DocumentCommandsTest, OpeningNonStyleSheetsAsks)
{
    const QString html = Write("page.htm", "<p>");
    const QString text = Write("notes.txt", "n");
    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    EXPECT_FALSE(commands.OpenDocument(html));
    EXPECT_TRUE(commands.OpenDocument(text));
    EXPECT_EQ(prompt.questions, (QStringList{editortext::sHtmlWarning.toString().arg(html),
                                             editortext::sNotStyleSheetWarning.toString()}));
    // Several files at once: only the HTML document is asked about.
    prompt.questions.clear();
    prompt.answers = {PromptAnswer::No};
    const QString css = Write("s.css", "s {}");
    EXPECT_TRUE(commands.OpenDocumentList({html, text, css}));
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_GE(Pane()->IndexOfFile(css), 0);
    EXPECT_LT(Pane()->IndexOfFile(html), 0);
}

TEST_F(DocumentCommandsTest, ReloadCheckAsksOncePerChange)
{
    const QString path = Write("r.css", "r {}");
    ASSERT_TRUE(commands.OpenDocument(path));
    commands.CheckCurrentDocumentChanged();
    EXPECT_TRUE(prompt.questions.isEmpty());
    ASSERT_TRUE(test::WriteAll(path, "changed {}"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    prompt.answers = {PromptAnswer::No};
    commands.CheckCurrentDocumentChanged();
    commands.CheckCurrentDocumentChanged();
    EXPECT_EQ(prompt.questions, QStringList{editortext::sReloadQuestion.toString()});
    EXPECT_EQ(Pane()->Editor()->LfText(), QStringLiteral("r {}"));

    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    file.close();
    prompt.answers = {PromptAnswer::Yes};
    commands.CheckCurrentDocumentChanged();
    EXPECT_EQ(Pane()->Editor()->LfText(), QStringLiteral("changed {}"));
    EXPECT_FALSE(Pane()->Editor()->IsModified());
}

// The check ran only when the program was re-activated.
TEST_F(DocumentCommandsTest, ReloadCheckRunsOnATabSwitchAndOnFocus)
{
    const QString a = Write("a.css", "a {}");
    const QString b = Write("b.css", "b {}");
    ASSERT_TRUE(commands.OpenDocumentList({a, b}));
    const auto changeOnDisk = [](const QString &path, const QByteArray &text, int seconds) {
        ASSERT_TRUE(test::WriteAll(path, text));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    };
    changeOnDisk(a, "changed {}", 60);
    prompt.answers = {PromptAnswer::Yes};
    Pane()->SelectTab(Pane()->IndexOfFile(a));
    EXPECT_EQ(prompt.questions, QStringList{editortext::sReloadQuestion.toString()});
    EXPECT_EQ(Pane()->Editor()->LfText(), QStringLiteral("changed {}"));

    changeOnDisk(a, "again {}", 120);
    prompt.answers = {PromptAnswer::Yes};
    emit Pane()->OnPaneActivated(Pane());
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_EQ(Pane()->Editor()->LfText(), QStringLiteral("again {}"));
}

TEST_F(DocumentCommandsTest, RecentFilesKeepEightOldestFirst)
{
    QStringList names;
    for (int i = 0; i < 9; ++i)
        names << Write(QStringLiteral("f%1.css").arg(i), "x");
    for (int i = 0; i < 8; ++i)
        commands.AddRecentFile(names[i]);
    commands.AddRecentFile(names[3]); // already listed: keeps its place
    EXPECT_EQ(commands.RecentFiles(), names.mid(0, 8));
    commands.AddRecentFile(names[8]);
    EXPECT_EQ(commands.RecentFiles(), names.mid(1, 8));
    QFile::remove(names[5]);
    const QStringList menu = commands.RecentFilesForMenu();
    EXPECT_EQ(menu.first(), names[8]);
    EXPECT_FALSE(menu.contains(names[5]));
    EXPECT_EQ(menu.size(), 7);
}

TEST_F(DocumentCommandsTest, DroppedFilesOpenSheetsAndOfferHtmlLinks)
{
    const QString sheet = Write("d.css", "d {}");
    const QString html = Write("d.html", "<p>");
    QStringList offered;
    QObject::connect(&commands, &DocumentCommands::DroppedHtmlDocuments,
                     [&](const QStringList &files, const QString &) { offered = files; });
    commands.DroppedFiles({sheet, html, Write("d.png", "x")});
    EXPECT_EQ(Pane()->FileNameOf(Pane()->ActiveIndex()), sheet);
    EXPECT_EQ(offered, QStringList{html});
    EXPECT_TRUE(prompt.questions.isEmpty());
}

TEST_F(DocumentCommandsTest, NewFromHtmlMakesAnUntitledSheet)
{
    const QString html = Write("in.html", "<html><body><div class=\"box\">x</div></body></html>");
    ASSERT_TRUE(commands.NewFromHtml(html));
    const QString text = Pane()->Editor()->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("BODY {  }\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(".box {  }")));
    EXPECT_TRUE(TqsSyntaxMemoTabBase::IsUntitledName(Pane()->FileNameOf(Pane()->ActiveIndex())));
    EXPECT_FALSE(commands.NewFromHtml(Write("plain.html", "no tags")));
}

TEST_F(DocumentCommandsTest, BackToSingleClosesTheSecondPane)
{
    ASSERT_TRUE(commands.SetSplitMode(TqsEditorPanes::smStacked));
    const QString path = Write("p1.css", "p {}");
    ASSERT_TRUE(commands.OpenDocumentList({path}, DocumentCommands::pcPane1));
    commands.Panes()->Pane(1)->Editor()->InsertText(QStringLiteral("x"), true);
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(commands.SetSplitMode(TqsEditorPanes::smSingle));
    EXPECT_EQ(commands.Panes()->PaneCount(), 2);
    commands.Settings.MoveAfterSplit = true;
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(commands.SetSplitMode(TqsEditorPanes::smSingle));
    EXPECT_EQ(commands.Panes()->PaneCount(), 1);
    EXPECT_GE(commands.Panes()->Pane(0)->IndexOfFile(path), 0);
}

} // namespace
