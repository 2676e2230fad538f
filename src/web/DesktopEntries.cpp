/*
 * Builds the lists of installed browsers and HTML or text editors from the XDG desktop entries and
 * from a PATH search. ApplicationEntries walks each data folder's "applications" tree and reads
 * each file once per desktop-file ID through ReadDesktopEntry, which keeps only launchable
 * applications whose program resolves. FindPrograms then filters those entries with a predicate
 * and appends the known program names found on PATH. A seen-set of canonical paths, seeded with
 * this program's own executable, makes every executable appear at most once, and the first
 * occurrence wins.
 */
#include "web/DesktopEntries.h"

#include "base/BoundedRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <iterator>

namespace skelmar {

namespace {

// Byte cap for one desktop file (1 MiB); a larger or unreadable file yields no keys, so its entry
// is rejected as not being an application.
constexpr qint64 kEntryLimit = 1024 * 1024;

// Known program names searched on PATH when no desktop entry names them,
// with the name shown for each.
struct KnownProgram
{
    const char *executable;
    const char *name;
};
// Order matters: results list these after the desktop entries and in this order, and when two
// names resolve to the same canonical file only the first is added.
constexpr KnownProgram kKnownBrowsers[] = {
    {"firefox", "Firefox"},
    {"firefox-esr", "Firefox ESR"},
    {"chromium", "Chromium"},
    {"chromium-browser", "Chromium"},
    {"google-chrome", "Google Chrome"},
    {"epiphany", "Web"},
    {"konqueror", "Konqueror"},
    {"falkon", "Falkon"},
    {"opera", "Opera"},
    {"vivaldi", "Vivaldi"},
    {"brave-browser", "Brave"},
    {"qutebrowser", "qutebrowser"},
};
constexpr KnownProgram kKnownEditors[] = {
    {"bluefish", "Bluefish"},
    {"geany", "Geany"},
    {"kate", "Kate"},
    {"gedit", "gedit"},
    {"gnome-text-editor", "Text Editor"},
    {"mousepad", "Mousepad"},
    {"pluma", "Pluma"},
    {"xed", "Xed"},
};

// Empty items are dropped, so the usual trailing separator adds nothing: "WebBrowser;Network;"
// gives two items.
QStringList SplitList(const QString &value)
{
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// True for any two-character argument starting with '%', such as "%u" or "%F"; "--new-window" or
// "%%x" are not field codes.
bool IsFieldCode(const QString &argument)
{
    return argument.size() == 2 && argument.at(0) == u'%';
}

// An absolute name is accepted only as an existing executable regular file; a relative name
// containing '/' is rejected outright; a bare name is searched in pathFolders.
QString FindProgram(const QString &program, const QStringList &pathFolders)
{
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    if (program.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::findExecutable(program, pathFolders);
}

// The [Desktop Entry] group's keys, unlocalised.
QHash<QString, QString> EntryKeys(const QString &file)
{
    QHash<QString, QString> keys;
    QFile in(file);
    // An unopenable file gives an empty hash, which the caller's Type check then rejects.
    if (!in.open(QIODevice::ReadOnly))
        return keys;
    QByteArray bytes;
    QString reason;
    if (!ReadAllBounded(in, kEntryLimit, &bytes, &reason))
        return keys;
    bool inGroup = false;
    // Lines are trimmed, so a CR left by CRLF line ends and any indentation do not end up in keys
    // or values.
    for (const QString &raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header, such as an action group, turns collection off, so its Exec
            // or Name cannot replace the main group's.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without '=' or starting with '=' are skipped, as are comments; localised keys such
        // as "Name[fr]" are stored under their own key and leave "Name" untouched.
        if (!inGroup || equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key wins; later duplicates in the group are ignored.
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return keys;
}

QString CanonicalOrSelf(const QString &path)
{
    // A missing file has an empty canonical path; the path as given is then the dedup key.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Result order: wanted desktop entries in ApplicationEntries order, then the known programs in
// table order.
QList<TqsFoundProgram> FindPrograms(const QList<TqsDesktopEntry> &entries,
                                    bool (*wanted)(const TqsDesktopEntry &), const KnownProgram *known,
                                    size_t knownCount, const QStringList &pathFolders)
{
    QList<TqsFoundProgram> found;
    // This program is neither a browser nor another program's HTML editor,
    // though its own desktop entry names HTML and CSS.
    QSet<QString> seen{CanonicalOrSelf(QCoreApplication::applicationFilePath())};
    // Skips an empty name or path (a known program not found on PATH gives an empty path); a
    // symlink to an already listed executable has the same canonical key and is dropped.
    const auto add = [&](const QString &name, const QString &path) {
        const QString key = CanonicalOrSelf(path);
        if (name.isEmpty() || path.isEmpty() || seen.contains(key))
            return;
        seen.insert(key);
        found.append({name, path});
    };
    for (const TqsDesktopEntry &entry : entries) {
        // An entry that runs its program with arguments of its own (a
        // sandbox launcher, a profile switch) cannot be stored as a program
        // path alone.
        if (wanted(entry) && !entry.extraArguments)
            add(entry.name, entry.program);
    }
    // A known program that a desktop entry already supplied is skipped here, because its resolved
    // path canonicalises to the same key.
    for (size_t i = 0; i < knownCount; ++i)
        add(QString::fromLatin1(known[i].name),
            FindProgram(QString::fromLatin1(known[i].executable), pathFolders));
    return found;
}

} // namespace

// Rejection is signalled only by an empty id; every early return happens before id is set.
TqsDesktopEntry ReadDesktopEntry(const QString &file, const QString &id, const QStringList &pathFolders)
{
    const QHash<QString, QString> keys = EntryKeys(file);
    TqsDesktopEntry entry;
    if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return entry;
    // A terminal program started without its terminal shows nothing.
    if (keys.value(QStringLiteral("Terminal")) == QLatin1String("true"))
        return entry;
    const QString tryExec = keys.value(QStringLiteral("TryExec"));
    // A TryExec that does not resolve means the program is not installed, so the entry is skipped
    // even if Exec would resolve.
    if (!tryExec.isEmpty() && FindProgram(tryExec, pathFolders).isEmpty())
        return entry;
    // Exec is split with shell-like quoting; e.g. "browser %u" gives program "browser" and one
    // field code.
    const QStringList exec = QProcess::splitCommand(keys.value(QStringLiteral("Exec")));
    if (exec.isEmpty())
        return entry;
    entry.program = FindProgram(exec.first(), pathFolders);
    if (entry.program.isEmpty())
        return entry;
    // One argument that is not a field code is enough: "launcher --profile work %u" sets
    // extraArguments, "browser %U" does not.
    for (qsizetype i = 1; i < exec.size(); ++i)
        entry.extraArguments = entry.extraArguments || !IsFieldCode(exec.at(i));
    entry.id = id;
    entry.name = keys.value(QStringLiteral("Name"));
    entry.categories = SplitList(keys.value(QStringLiteral("Categories")));
    entry.mimeTypes = SplitList(keys.value(QStringLiteral("MimeType")));
    return entry;
}

// Data folders are visited in the given order and files sorted within each, so the result order is
// stable from run to run.
QList<TqsDesktopEntry> ApplicationEntries(const QStringList &dataFolders, const QStringList &pathFolders)
{
    QList<TqsDesktopEntry> entries;
    QSet<QString> ids;
    for (const QString &folder : dataFolders) {
        const QString applications = QDir(folder).filePath(QStringLiteral("applications"));
        QStringList files;
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        for (const QString &file : files) {
            // The ID is the path below "applications" with '/' turned to '-': "kde/editor.desktop"
            // becomes "kde-editor.desktop".
            const QString id =
                QDir(applications).relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (ids.contains(id))
                continue;
            // The ID is recorded even when the entry is then rejected, so a Hidden entry in an
            // earlier folder also hides the same ID in later folders.
            ids.insert(id);
            TqsDesktopEntry entry = ReadDesktopEntry(file, id, pathFolders);
            if (!entry.id.isEmpty())
                entries.append(entry);
        }
    }
    return entries;
}

bool IsBrowserEntry(const TqsDesktopEntry &entry)
{
    return entry.categories.contains(QLatin1String("WebBrowser")) ||
           entry.mimeTypes.contains(QLatin1String("x-scheme-handler/http"));
}

bool IsEditorEntry(const TqsDesktopEntry &entry)
{
    // Browsers are excluded first, so a browser whose entry lists text/html is never offered as an
    // editor.
    if (IsBrowserEntry(entry))
        return false;
    return entry.mimeTypes.contains(QLatin1String("text/html")) ||
           entry.mimeTypes.contains(QLatin1String("text/css")) ||
           entry.categories.contains(QLatin1String("WebDevelopment")) ||
           entry.categories.contains(QLatin1String("TextEditor"));
}

QList<TqsFoundProgram> FindBrowsers(const QStringList &dataFolders, const QStringList &pathFolders)
{
    return FindPrograms(ApplicationEntries(dataFolders, pathFolders), IsBrowserEntry, kKnownBrowsers,
                        std::size(kKnownBrowsers), pathFolders);
}

QList<TqsFoundProgram> FindHtmlEditors(const QStringList &dataFolders, const QStringList &pathFolders)
{
    return FindPrograms(ApplicationEntries(dataFolders, pathFolders), IsEditorEntry, kKnownEditors,
                        std::size(kKnownEditors), pathFolders);
}

QStringList SystemDataFolders()
{
    // The user's data folder comes first, so its entries take precedence over the system ones with
    // the same ID.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    return QStringList{home} + dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList SystemPathFolders()
{
    // An unset or empty PATH gives an empty list.
    return qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace skelmar
