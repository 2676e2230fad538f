// Every file the program writes goes through the one atomic writer: cut short
// as on a full disk, each writer reports the failure and leaves the old file
// as it was (several wrote past a failed write and committed a
// truncated file).
#include "app/gui/ErrorLog.h"
#include "app/gui/FileAssociations.h"
#include "checker/CheckerTexts.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/FakePrompt.h"
#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "editor/DocumentCodec.h"
#include "preferences/Shortcuts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;

namespace {

// Each writer writes its own file `name` in `folder`; true when it says it
// succeeded.
struct Writer
{
    // Shown in the failure trace, so a failing writer can be told apart from the others.
    const char *name;
    // This is the file name inside the temporary folder that the test seeds with "old" and checks
    // afterwards.
    QString file;
    // Some writers need only the folder (the desktop entry, the reset) and others only the full
    // path.
    std::function<bool(const QString &folder, const QString &path)> write;
};

// The 400-character message makes the exported report far larger than the 64-byte limit.
TqsStyleCheckerErrorRec Finding()
{
    TqsStyleCheckerErrorRec rec;
    rec.Code = 7;
    // The level is derived from the code, so the finding is consistent with what the checker
    // itself would produce.
    rec.Level = std::uint8_t(LevelOfCode(7));
    rec.Selector = QStringLiteral("p");
    rec.Message = QString(400, QLatin1Char('m'));
    rec.FileName = QStringLiteral("/site/a.css");
    return rec;
}

std::vector<Writer> Writers()
{
    // 4000 characters is well past the 64-byte limit, so the error log and the document writes
    // must fail under it.
    const QString longText(4000, QLatin1Char('x'));
    return {
        {"error log", QStringLiteral("error.log"),
         [=](const QString &, const QString &path) { return WriteErrorLogEntry(path, longText); }},
        {"desktop entry", QString::fromLatin1(FileAssociations::kEditorEntry),
         [](const QString &folder, const QString &) {
             // The runner always returns exit status 0, so only the file write can make Register
             // fail.
             const FileAssociations associations(folder, QStringLiteral("/opt/skelmar/skelmar"),
                                                 [](const QString &, const QStringList &) {
                                                     return ToolResult{true, 0, {}};
                                                 });
             return associations.Register();
         }},
        {"shortcut file", QStringLiteral("shortcut.def"),
         [](const QString &, const QString &path) {
             return SaveShortcutFile(path, ShortcutSet::Defaults(), nullptr);
         }},
        {"shortcut reset", QStringLiteral("shortcut.def"),
         [=](const QString &folder, const QString &path) {
             // The test writes default.def into the same folder beforehand; a reset copies it over
             // the shortcut file.
             const QString defaults = QDir(folder).filePath(QStringLiteral("default.def"));
             ShortcutSet set = ShortcutSet::Defaults();
             // The reset asks for confirmation first; answering yes lets it go on to write.
             test::FakePrompt yes(PromptAnswer::Yes);
             return ResetShortcuts(defaults, path, set, yes, nullptr);
         }},
        {"document", QStringLiteral("a.css"),
         [=](const QString &, const QString &path) { return WriteDocumentFile(path, longText.toUtf8()).Ok; }},
        {"checker report", QStringLiteral("report.html"),
         [](const QString &, const QString &path) {
             TqsStyleCheckerResults results;
             TfCheckerResultsPanel panel;
             // The tree is given the results before they are filled, so the panel has something to
             // export.
             panel.Tree()->SetResults(&results);
             results.AddResults(QStringLiteral("/site/a.css"), checkertext::sGeneralGroup.toString(),
                                {Finding(), Finding()});
             QString error;
             return panel.ExportReport(path, &error);
         }},
    };
}

TEST(FileWriters, AWriteCutShortKeepsTheOldFileAndFails)
{
    for (const Writer &writer : Writers()) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(writer.file);
        // The file is seeded with "old" so the test can see whether a failed write left it
        // unchanged.
        ASSERT_TRUE(test::WriteAll(path, "old"));
        // The shipped shortcut file a reset copies from.
        ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("default.def")),
                                   ShortcutSet::Defaults().ToFileText().toLatin1()));
        // File names are taken before the write, so any temporary or partial file left over shows
        // up as an extra entry.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        bool written = true;
        {
            // The limit lasts only for this block; its destructor lifts it before the unlimited
            // write at the end of the loop.
            test::FileSizeLimit limit(64);
            written = writer.write(dir.path(), path);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(test::ReadAll(path), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before)
            << "a temporary or partial file was left behind";
        // Without the limit the same writer succeeds.
        EXPECT_TRUE(writer.write(dir.path(), path));
        // A changed file proves the unlimited write really replaced "old" rather than returning
        // true doing nothing.
        EXPECT_NE(test::ReadAll(path), QByteArray("old"));
    }
}

} // namespace
