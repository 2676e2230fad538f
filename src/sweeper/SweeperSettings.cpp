/*
 * Reads and writes the .sks files that hold sweeper settings, and maps a sweeper name to its file
 * in the user or shipped folder. One table of rows, each holding a key, a default and an int
 * getter and setter, drives both SweeperSettingsToText and SweeperSettingsFromText, so a row added
 * to the table is both written and read. GroupDefName, the one text field, is handled beside the
 * table and is written right after PropertyOrder. Functions that take a name first check it with
 * IsValidSweeperName, then look in the user folder before the shipped one. Saving, deleting and
 * the read-only check touch only the user folder, so a saved sweeper hides a shipped one with the
 * same name.
 */
#include "sweeper/SweeperSettings.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace skelmar {

namespace {

// Appended to a sweeper name to form its file name; completeBaseName removes it again when the
// folders are listed.
const QString kExtension = QStringLiteral(".sks");
// Keys are read only inside this section. It is matched after trimming and without regard to case,
// and it is always written as the first line.
const QString kSection = QStringLiteral("[settings]");

// One row per field, in file order; reading and writing both walk this table.
struct FieldRow
{
    // Written exactly as given; when reading, keys are matched without regard to case.
    const char *key;
    bool isBool;
    // Put into every field before parsing, and used again for a value that is not a number.
    int defaultValue; // what a missing key reads as
    // Fields cross the file as plain ints. The setter of a quint8 field keeps the value modulo
    // 256, so 258 reads as 2, and a bool field takes any nonzero value as true.
    int (*get)(const TqsSweeperSettings &);
    void (*set)(TqsSweeperSettings &, int);
};

// GroupDefName is the one text field and is handled beside the table.
const FieldRow kFields[] = {
    {"PropertyCase", false, 0, [](const TqsSweeperSettings &s) { return int(s.PropertyCase); },
     [](TqsSweeperSettings &s, int v) { s.PropertyCase = quint8(v); }},
    {"PropertyOrder", false, 0, [](const TqsSweeperSettings &s) { return int(s.PropertyOrder); },
     [](TqsSweeperSettings &s, int v) { s.PropertyOrder = quint8(v); }},
    {"RuleFormat", false, 0, [](const TqsSweeperSettings &s) { return int(s.RuleFormat); },
     [](TqsSweeperSettings &s, int v) { s.RuleFormat = v; }},
    {"ConditionalLineLen", false, 60, [](const TqsSweeperSettings &s) { return int(s.ConditionalLineLen); },
     [](TqsSweeperSettings &s, int v) { s.ConditionalLineLen = v; }},
    {"RemoveExtraSpaces", true, 0, [](const TqsSweeperSettings &s) { return int(s.RemoveExtraSpaces); },
     [](TqsSweeperSettings &s, int v) { s.RemoveExtraSpaces = v != 0; }},
    {"RemoveOptSemiColons", true, 0, [](const TqsSweeperSettings &s) { return int(s.RemoveOptSemiColons); },
     [](TqsSweeperSettings &s, int v) { s.RemoveOptSemiColons = v != 0; }},
    {"SelectorOrder", false, 0, [](const TqsSweeperSettings &s) { return int(s.SelectorOrder); },
     [](TqsSweeperSettings &s, int v) { s.SelectorOrder = quint8(v); }},
    {"SelectorCase", false, 0, [](const TqsSweeperSettings &s) { return int(s.SelectorCase); },
     [](TqsSweeperSettings &s, int v) { s.SelectorCase = quint8(v); }},
    {"ColorFormat", false, 0, [](const TqsSweeperSettings &s) { return int(s.ColorFormat); },
     [](TqsSweeperSettings &s, int v) { s.ColorFormat = quint8(v); }},
    {"GroupFontProps", true, 0, [](const TqsSweeperSettings &s) { return int(s.GroupFontProps); },
     [](TqsSweeperSettings &s, int v) { s.GroupFontProps = v != 0; }},
    {"GroupMarginProps", true, 0, [](const TqsSweeperSettings &s) { return int(s.GroupMarginProps); },
     [](TqsSweeperSettings &s, int v) { s.GroupMarginProps = v != 0; }},
    {"GroupBackgroundProps", true, 0, [](const TqsSweeperSettings &s) { return int(s.GroupBackgroundProps); },
     [](TqsSweeperSettings &s, int v) { s.GroupBackgroundProps = v != 0; }},
    {"GroupPaddingProps", true, 0, [](const TqsSweeperSettings &s) { return int(s.GroupPaddingProps); },
     [](TqsSweeperSettings &s, int v) { s.GroupPaddingProps = v != 0; }},
};

// Matched without regard to case when reading, like the table keys.
const char *const kGroupDefKey = "GroupDefName";

// Decodes the whole file as UTF-8. If any sequence is invalid, it decodes the whole file again as
// Latin-1, which accepts every byte, so this step never fails.
QString DecodeFileText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder latin(QStringDecoder::Latin1);
    return latin.decode(bytes);
}

// Plain concatenation relies on the folder ending in '/': "/x/sweepers/" and "Compact" give
// "/x/sweepers/Compact.sks".
QString UserPath(const SweeperFolders &folders, const QString &name)
{
    return folders.user + name + kExtension;
}

// Empty when there is no shipped folder, so callers test isEmpty before asking whether the file
// exists.
QString ShippedPath(const SweeperFolders &folders, const QString &name)
{
    return folders.shipped.isEmpty() ? QString() : folders.shipped + name + kExtension;
}

// An empty folder string gives an empty list. completeBaseName strips only the last suffix, so
// "a.b.sks" lists as "a.b".
QStringList SksBaseNames(const QString &folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    // Unsorted: the folder listing's own order, as the list is documented.
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.sks")}, QDir::Files | QDir::Readable, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
        names << entry.completeBaseName();
    return names;
}

} // namespace

SweeperFolders SweeperFolders::Default(const QString &userFolderSetting)
{
    SweeperFolders folders;
    // An explicit folder gets a trailing separator so that UserPath can concatenate onto it.
    folders.user = userFolderSetting.isEmpty() ? AppPaths::UserFolder() + QStringLiteral("sweepers/")
                                               : WithTrailingSeparator(userFolderSetting);
    folders.shipped = AppPaths::DataFolder() + QStringLiteral("sweepers/");
    return folders;
}

// Writes one "Key=number" line per row, with bools as 0 or 1. The default settings begin
// "[settings]\r\nPropertyCase=0\r\nPropertyOrder=0\r\nGroupDefName=\r\nRuleFormat=0".
QString SweeperSettingsToText(const TqsSweeperSettings &settings)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = kSection + eol;
    bool groupWritten = false;
    for (const FieldRow &row : kFields) {
        text += QLatin1String(row.key) + QLatin1Char('=') + QString::number(row.get(settings)) + eol;
        // GroupDefName follows PropertyOrder, as in the field order.
        if (!groupWritten && qstrcmp(row.key, "PropertyOrder") == 0) {
            text += QLatin1String(kGroupDefKey) + QLatin1Char('=') + settings.GroupDefName + eol;
            groupWritten = true;
        }
    }
    return text;
}

// Defaults are applied first, so keys that are missing, unknown or outside the section leave their
// field at its default. A key that appears twice keeps its last value.
TqsSweeperSettings SweeperSettingsFromText(const QString &text)
{
    TqsSweeperSettings settings;
    for (const FieldRow &row : kFields)
        row.set(settings, row.defaultValue);
    settings.GroupDefName.clear();

    bool inSection = false;
    // Splitting on '\n' and then trimming reads CR LF and LF files alike, because trimming removes
    // the '\r' left at each line end.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        // Any bracketed line switches sections. Keys before the first section, or in any other
        // section, are skipped.
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 skips lines without '=' and lines with an empty key such as "=5".
        if (!inSection || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.compare(QLatin1String(kGroupDefKey), Qt::CaseInsensitive) == 0) {
            settings.GroupDefName = value;
            continue;
        }
        for (const FieldRow &row : kFields) {
            if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) != 0)
                continue;
            bool ok = false;
            // The value is already trimmed. toInt rejects "3.0" or "abc", and the field then gets
            // its default: "ColorFormat=abc" reads as 0.
            const int number = value.toInt(&ok);
            // A value that is not a number reads like a missing key.
            row.set(settings, ok ? number : row.defaultValue);
        }
    }
    return settings;
}

// Only a failure to open is reported. Any text that was read gives settings, so loading never
// fails on content.
bool LoadSweeperFile(const QString &path, TqsSweeperSettings &settings, QString *errorMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    settings = SweeperSettingsFromText(DecodeFileText(file.readAll()));
    return true;
}

bool SaveSweeperFile(const QString &path, const TqsSweeperSettings &settings, QString *errorMessage)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists; the error names the folder, not the
    // file.
    if (!QDir().mkpath(info.absolutePath())) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: cannot create the folder").arg(info.absolutePath());
        return false;
    }
    // Whole or not at all: a failed write leaves the old sweeper intact.
    return WriteFileAtomically(path, SweeperSettingsToText(settings).toUtf8(), std::nullopt, errorMessage);
}

// trimmed != name rejects leading or trailing blanks, so " a" is invalid even though it is not
// empty after trimming.
bool IsValidSweeperName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed != name || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The characters no file name may hold here or on the systems sweepers
    // are shared with; a name never reaches outside the sweepers folder.
    for (const QChar c : name) {
        // Rejects control characters below 0x20 and the nine listed characters, so "a/b" and "a:b"
        // are invalid.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

// Empty only for an invalid name. When no file exists it still returns the user path, so callers
// such as SweeperExists and LoadSweeper check existence themselves.
QString SweeperFileName(const SweeperFolders &folders, const QString &name)
{
    if (!IsValidSweeperName(name))
        return QString();
    const QString user = UserPath(folders, name);
    if (QFileInfo::exists(user))
        return user;
    const QString shipped = ShippedPath(folders, name);
    if (!shipped.isEmpty() && QFileInfo::exists(shipped))
        return shipped;
    return user;
}

// The duplicate check is case-sensitive, so a user "Default" and a shipped "default" are both
// listed.
bool ListSweepers(const SweeperFolders &folders, QStringList &names)
{
    names = SksBaseNames(folders.user);
    for (const QString &name : SksBaseNames(folders.shipped)) {
        if (!names.contains(name))
            names << name;
    }
    return !names.isEmpty();
}

bool SweeperExists(const SweeperFolders &folders, const QString &name)
{
    const QString path = SweeperFileName(folders, name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Only the user file counts. A name with no user file gives false, whether or not a shipped file
// exists.
bool SweeperReadOnly(const SweeperFolders &folders, const QString &name)
{
    if (!IsValidSweeperName(name))
        return false;
    // The read-only attribute is the owner's write permission: it holds even
    // for a user whose privileges would let a write through.
    const QFileInfo user(UserPath(folders, name));
    return user.exists() && !user.permission(QFile::WriteOwner);
}

bool DeleteSweeper(const SweeperFolders &folders, const QString &name)
{
    if (!IsValidSweeperName(name))
        return false;
    const QString user = UserPath(folders, name);
    // False both when there is no user file and when removing it fails.
    return QFileInfo::exists(user) && QFile::remove(user);
}

// Calls LoadSweeperFile without an error message. On false, settings is left as it was.
bool LoadSweeper(const SweeperFolders &folders, const QString &name, TqsSweeperSettings &settings)
{
    const QString path = SweeperFileName(folders, name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return LoadSweeperFile(path, settings);
}

// The checks run in order: the name is validated, a read-only user file is refused, and only then
// is the file written, always to the user path.
bool SaveSweeper(const SweeperFolders &folders, const QString &name, const TqsSweeperSettings &settings,
                 QString *errorMessage)
{
    if (!IsValidSweeperName(name)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("\"%1\" cannot be used as a sweeper name.").arg(name);
        return false;
    }
    if (SweeperReadOnly(folders, name)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the file is read-only").arg(UserPath(folders, name));
        return false;
    }
    return SaveSweeperFile(UserPath(folders, name), settings, errorMessage);
}

} // namespace skelmar
