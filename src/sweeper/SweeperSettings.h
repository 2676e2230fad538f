#pragma once

// The settings of one Style Sweeper and the .sks files that hold them.
//
// A sweeper is a small INI-style file named after the sweeper ("<name>.sks")
// with one section "[settings]". Sweepers live in two folders: the shipped
// ones (read-only, beside the program) and the user's own (writable; the
// setting Sweepers). A user sweeper with the same name as a shipped one
// hides it, so the user can adapt the shipped default without touching it.

#include <QString>
#include <QStringList>

namespace skelmar {

struct TqsSweeperSettings
{
    quint8 PropertyCase = 0;  // 0 unchanged, 1 upper, 2 lower
    quint8 PropertyOrder = 0; // 0 unchanged, 1 ascending, 2 by group of GroupDefName
    QString GroupDefName;     // display name of the definition used for order 2
    qint32 RuleFormat = 0;    // 0 multiple lines, 1 single line, 2 single line if short
    qint32 ConditionalLineLen = 60;
    bool RemoveExtraSpaces = false;
    bool RemoveOptSemiColons = false;
    quint8 SelectorOrder = 0; // 0 unchanged, 1 logical
    quint8 SelectorCase = 0;  // 0 unchanged, 1 upper, 2 lower
    quint8 ColorFormat = 0;   // 0 and 5 unchanged, 1 hex, 2 rgb numbers, 3 rgb %, 4 names
    bool GroupFontProps = false;
    bool GroupMarginProps = false;
    bool GroupBackgroundProps = false;
    bool GroupPaddingProps = false;

    bool operator==(const TqsSweeperSettings &) const = default;
};

// The two folders sweepers are read from; both end in '/'.
struct SweeperFolders
{
    QString user;    // writable; new and edited sweepers are saved here
    QString shipped; // read-only shipped sweepers; may be empty

    // The user's folder from AppPaths (or `userFolderSetting` when not empty)
    // and the shipped data folder's "sweepers/".
    static SweeperFolders Default(const QString &userFolderSetting = QString());
};

// The file text of a sweeper (CR LF line breaks, keys in field order).
QString SweeperSettingsToText(const TqsSweeperSettings &settings);
// Reads the keys of the "[settings]" section. Missing keys read as 0 (false),
// except ConditionalLineLen, which reads as 60.
TqsSweeperSettings SweeperSettingsFromText(const QString &text);

// Reads a sweeper file from any path (skelmar-cli --settings).
bool LoadSweeperFile(const QString &path, TqsSweeperSettings &settings, QString *errorMessage = nullptr);
// Writes a sweeper file whole and atomically.
bool SaveSweeperFile(const QString &path, const TqsSweeperSettings &settings,
                     QString *errorMessage = nullptr);

// Whether a name can be a sweeper's file name: not empty after trimming, no
// folder separators, no characters that file names cannot hold, not "." or "..".
bool IsValidSweeperName(const QString &name);

// The file a sweeper is read from: the user's file when it exists, else the
// shipped one when that exists, else the path a save would create (user folder).
// An invalid name gives an empty path.
QString SweeperFileName(const SweeperFolders &folders, const QString &name);
// The names of all sweepers: the user's in folder-listing order, then the
// shipped ones that no user sweeper hides. False when there are none.
bool ListSweepers(const SweeperFolders &folders, QStringList &names);
bool SweeperExists(const SweeperFolders &folders, const QString &name);
// True when saving the sweeper would have to overwrite a user file that has
// the read-only attribute. A shipped sweeper is not read-only in this sense:
// saving it writes a user copy that hides the shipped one.
bool SweeperReadOnly(const SweeperFolders &folders, const QString &name);
// Deletes the user's file of the sweeper; shipped files are never deleted
// (false when only a shipped file exists).
bool DeleteSweeper(const SweeperFolders &folders, const QString &name);
// False when the sweeper's file does not exist or cannot be read.
bool LoadSweeper(const SweeperFolders &folders, const QString &name, TqsSweeperSettings &settings);
// Saves into the user's folder (created when missing). A user file with the
// read-only attribute is refused.
bool SaveSweeper(const SweeperFolders &folders, const QString &name, const TqsSweeperSettings &settings,
                 QString *errorMessage = nullptr);

} // namespace skelmar
