// Save dialogs opened in the program's working folder when the
// document was untitled and the last folder was unset or gone.
#include "base/DialogFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The folder falls back in this order: beside the document, else the last folder, else Documents.
// A document in a folder that is gone falls back to the last folder. A relative name with no last
// folder gives Documents.
TEST(SaveDialogFolder, BesideTheDocumentElseTheLastFolderElseDocuments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Creates "sheets" so that the titled document's folder exists. "gone" is never created.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sheets")));
    const QString sheets = dir.filePath(QStringLiteral("sheets"));
    const QString last = dir.path();
    const QString gone = dir.filePath(QStringLiteral("gone"));
    // Documents is read from QStandardPaths at run time, so the expectation matches the machine
    // the test runs on.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    struct Case
    {
        const char *name;
        QString document;
        QString lastFolder;
        QString expected;
    };
    const Case cases[] = {
        {"titled document", sheets + QStringLiteral("/a.css"), last, sheets},
        {"untitled, last folder", QString(), last, last},
        {"untitled, no last folder", QString(), QString(), documents},
        {"untitled, last folder gone", QString(), gone, documents},
        {"document in a folder that is gone", gone + QStringLiteral("/a.css"), last, last},
        {"relative name", QStringLiteral("a.css"), QString(), documents},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveDialogFolder(c.document, c.lastFolder).toStdString(), c.expected.toStdString());
    }
}

} // namespace
