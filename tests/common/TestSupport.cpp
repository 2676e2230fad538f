/*
 * Sets up the shared test helpers. It points the XDG folders and HOME at subfolders of one
 * temporary folder that lives for the whole process. It also builds fixture and corpus paths from
 * folders fixed at build time, lists corpus files in sorted order, and reads and writes whole
 * files. IsolateUserFolders has to run before anything reads those variables, and IsolatedHome is
 * empty until it has.
 */
#include "common/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {
// A function-local static keeps the temporary folder alive until the process exits, so the
// isolated home is not removed while tests run.
std::unique_ptr<QTemporaryDir> &HomeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void IsolateUserFolders()
{
    auto &home = HomeDir();
    // A second call replaces the folder, and the earlier QTemporaryDir removes its tree when it is
    // released.
    home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/skelmar-test-XXXXXX"));
    const QString root = home->path();
    const char *vars[][2] = {{"XDG_CONFIG_HOME", "config"},
                             {"XDG_DATA_HOME", "data"},
                             {"XDG_CACHE_HOME", "cache"},
                             {"XDG_RUNTIME_DIR", "runtime"},
                             {"HOME", "home"}};
    for (const auto &v : vars) {
        const QString dir = root + QLatin1Char('/') + QLatin1String(v[1]);
        QDir().mkpath(dir);
        // Owner-only access, 0700, because Qt warns about a runtime folder that others can read.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(v[0], QFile::encodeName(dir));
    }
}

QString IsolatedHome()
{
    // Empty until IsolateUserFolders has created the folder.
    return HomeDir() ? HomeDir()->path() : QString();
}

QString FixturePath(const QString &relative)
{
    return QStringLiteral(SKELMAR_TEST_SOURCE_DIR) + QLatin1Char('/') + relative;
}

QString CorpusPath(const QString &relative)
{
    return QDir::cleanPath(QStringLiteral(SKELMAR_CORPUS_DIR) + QLatin1Char('/') + relative);
}

bool CorpusAvailable()
{
    return QFileInfo(CorpusPath(QStringLiteral("css"))).isDir();
}

QStringList CorpusFiles(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(CorpusPath(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorted so tests see the same order on every run, whatever order the file system lists them
    // in.
    files.sort();
    // The failure is non-fatal: the calling test goes on and gets the empty list.
    EXPECT_FALSE(files.isEmpty()) << "no " << patterns.join(QLatin1Char(' ')).toStdString() << " below "
                                  << CorpusPath(folder).toStdString();
    return files;
}

QString BinDir()
{
    return QStringLiteral(SKELMAR_BIN_DIR);
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first so a file in a new subfolder can be written; a write
    // shorter than the data also returns false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace skelmar::test
