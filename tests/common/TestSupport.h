#pragma once

// Shared helpers for every test executable: printing Qt strings in GoogleTest
// messages, an isolated home for settings and user files, and fixture paths.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace skelmar::test {

// Points the XDG folders (settings, user data, cache, runtime) of this process
// at a fresh temporary folder, so no test ever reads or writes the real user's
// files. Called once by the test mains before the application object exists.
void IsolateUserFolders();

// The folder the isolated XDG folders live in.
QString IsolatedHome();

// Path of a fixture beside the tests: FixturePath("model/rules.css").
QString FixturePath(const QString &relative);

// Path inside the shared real-world corpus: CorpusPath("css/big/concat.css").
QString CorpusPath(const QString &relative);

// Whether the shared corpus is there. Every test that reads it starts with
// SKELMAR_REQUIRE_CORPUS(), so a missing corpus is reported as a skip with its
// reason, never as a pass that checked nothing.
bool CorpusAvailable();

// The files below CorpusPath(folder) whose names match one of the patterns,
// searched recursively, sorted. Fails the calling test when none is found in
// a corpus that is there.
QStringList CorpusFiles(const QString &folder, const QStringList &patterns);

// The folder holding the built executables (skelmar-cli for CLI tests).
QString BinDir();

// Reads a whole file as bytes; empty when it cannot be read.
QByteArray ReadAll(const QString &path);

// Writes bytes to a file, creating folders; false when it fails.
bool WriteAll(const QString &path, const QByteArray &bytes);

} // namespace skelmar::test

#define SKELMAR_REQUIRE_CORPUS()                                                                             \
    do {                                                                                                     \
        if (!::skelmar::test::CorpusAvailable())                                                             \
            GTEST_SKIP() << "the shared corpus is not at "                                                   \
                         << ::skelmar::test::CorpusPath(QString()).toStdString();                            \
    } while (false)
