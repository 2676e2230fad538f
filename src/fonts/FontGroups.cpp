/*
 * Reads and writes the font groups file as UTF-8 text, one group a line. Reads go through
 * ReadBytes, bounded by kGroupsFileLimit. Writes go through WriteBytes, which creates the folder
 * first and then replaces the file atomically. AddFontGroup is a load, a duplicate check and a
 * full rewrite of the file.
 */
#include "fonts/FontGroups.h"

#include "base/AtomicFile.h"
#include "base/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// A groups file is a few lines: anything larger is not one.
constexpr qint64 kGroupsFileLimit = 4LL * 1024 * 1024;

bool ReadBytes(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return ReadAllBounded(file, kGroupsFileLimit, bytes, error);
}

bool WriteBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return WriteFileAtomically(path, bytes, std::nullopt, error);
}

} // namespace

bool EnsureFontGroupsFile(const QString &path, const QString &shippedDefault, QString *error)
{
    // An existing file is left as it is, whatever it holds.
    if (QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    // An unnamed or missing default leaves bytes empty, so an empty file is written. The call
    // fails here only when the default exists but cannot be read.
    if (!shippedDefault.isEmpty() && QFileInfo::exists(shippedDefault) &&
        !ReadBytes(shippedDefault, &bytes, error))
        return false;
    return WriteBytes(path, bytes, error);
}

bool LoadFontGroups(const QString &path, QStringList &groups)
{
    groups.clear();
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !ReadBytes(path, &bytes, nullptr))
        return false;
    const QString text = QString::fromUtf8(bytes);
    // Splitting at LF and chopping a trailing CR reads both LF and CR LF files. Lines keep their
    // own leading and trailing blanks; only empty and whitespace-only lines are dropped.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            groups << line;
    }
    return !groups.isEmpty();
}

bool SaveFontGroups(const QString &path, const QStringList &groups, QString *error)
{
    QByteArray bytes;
    for (const QString &group : groups) {
        if (group.trimmed().isEmpty())
            continue;
        bytes += group.toUtf8();
        bytes += "\r\n";
    }
    return WriteBytes(path, bytes, error);
}

TqsAddFontGroupResult AddFontGroup(const QString &path, const QString &value, QString *error)
{
    QStringList groups;
    // The result is ignored: a missing or empty file counts as no groups, and the save below
    // creates the file. Duplicates compare without case, so arial, serif matches Arial, serif and
    // gives AlreadyThere.
    LoadFontGroups(path, groups);
    if (groups.contains(value, Qt::CaseInsensitive))
        return TqsAddFontGroupResult::AlreadyThere;
    groups << value;
    return SaveFontGroups(path, groups, error) ? TqsAddFontGroupResult::Added : TqsAddFontGroupResult::Failed;
}

} // namespace skelmar
