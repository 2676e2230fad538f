#pragma once

// The font groups file: plain text, one font-family value a line. The
// program ships a default file; a user without one gets a copy of it the
// first time groups are read or written, so saving never depends on a file
// that happens to be there.

#include <QString>
#include <QStringList>

namespace skelmar {

// Copies the shipped default to `path` when no file is there (an empty file
// when the default is missing too). False with the reason when the file
// could not be made.
bool EnsureFontGroupsFile(const QString &path, const QString &shippedDefault, QString *error = nullptr);

// The groups in file order, empty lines dropped; false when the file does not
// exist or holds no group.
bool LoadFontGroups(const QString &path, QStringList &groups);

// Writes the groups (CR LF after each), creating the file when needed. False
// with the reason when it could not be written.
bool SaveFontGroups(const QString &path, const QStringList &groups, QString *error = nullptr);

enum class TqsAddFontGroupResult
{
    Added,
    AlreadyThere, // an equal line, letter case ignored
    Failed,       // the file could not be written; the reason is in error
};
TqsAddFontGroupResult AddFontGroup(const QString &path, const QString &value, QString *error = nullptr);

} // namespace skelmar
