/*
 * Reads and writes the two lists as name/value pairs under keys below the settings root. Browsers
 * travel as two parallel lists of names and paths; programs as records packed into one
 * "path>command line" value each. Whole-list saves validate first and then replace the key's
 * pairs. Adding or removing a browser means reading the list, changing it and saving it whole.
 * Programs can also be written or removed one value at a time, or cleared entirely, without
 * validation. Name lookups ignore case, and browser paths are compared by canonical path.
 */
#include "web/u_ExternalBrowsers.h"

#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "web/WebTexts.h"

#include <QFileInfo>
#include <QSet>

namespace skelmar {

namespace {

// canonicalFilePath is empty for a file that does not exist, so such paths fall back to their text
// as given and compare only by that text.
QString CanonicalOrSelf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// seen holds lowercased names across one validation run: after "Lynx", a later "LYNX" is refused
// with the name-twice message.
bool ValidName(const QString &name, QSet<QString> &seen, QString *errorMessage)
{
    // The store keeps names as value names: a separator would split them.
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))) {
        if (errorMessage)
            *errorMessage = webtext::sNameHasSeparator.toString().arg(name);
        return false;
    }
    // Only case is folded; names are not trimmed, so " Lynx" and "Lynx" are distinct.
    const QString folded = name.toLower();
    if (seen.contains(folded)) {
        if (errorMessage)
            *errorMessage = webtext::sNameTwice.toString().arg(name);
        return false;
    }
    seen.insert(folded);
    return true;
}

} // namespace

QString ExternalBrowsersKey()
{
    return SettingsRootKey() + QStringLiteral("\\ExternalBrowsers");
}

QString ExternalAppsKey()
{
    return SettingsRootKey() + QStringLiteral("\\ExternalApps");
}

bool GetExternalBrowsers(QStringList &names, QStringList &paths)
{
    // Both lists are cleared first so they stay parallel, and the result is true only when at
    // least one browser is stored.
    names.clear();
    paths.clear();
    RegPairList pairs;
    RegReadPairList(ExternalBrowsersKey(), pairs);
    for (const auto &[name, path] : pairs) {
        names.append(name);
        paths.append(path);
    }
    return !names.isEmpty();
}

int GetExternalBrowserCount()
{
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    return static_cast<int>(names.size());
}

bool ValidateBrowserList(const QStringList &names, const QStringList &paths, QString *errorMessage)
{
    // A length mismatch gets the same incomplete-row message as a blank field.
    if (names.size() != paths.size()) {
        if (errorMessage)
            *errorMessage = webtext::sBrowserRowIncomplete.toString();
        return false;
    }
    QSet<QString> seen;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A name or path of only spaces counts as missing, though valid names are kept untrimmed.
        if (names.at(i).trimmed().isEmpty() || paths.at(i).trimmed().isEmpty()) {
            if (errorMessage)
                *errorMessage = webtext::sBrowserRowIncomplete.toString();
            return false;
        }
        if (!ValidName(names.at(i), seen, errorMessage))
            return false;
    }
    return true;
}

bool SaveExternalBrowsers(const QStringList &names, const QStringList &paths, QString *errorMessage)
{
    // Validation runs before anything is written, so a refused list leaves the stored one as it
    // was; the pairs keep list order.
    if (!ValidateBrowserList(names, paths, errorMessage))
        return false;
    RegPairList pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs.append({names.at(i), paths.at(i)});
    return RegWritePairList(ExternalBrowsersKey(), pairs);
}

bool AddExternalBrowser(const QString &name, const QString &path)
{
    // The path must name an existing file; the name is not checked here, but a duplicate name is
    // refused later by the save's validation.
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    const QString canonical = CanonicalOrSelf(path);
    // Catches the same executable listed under another spelling, such as a symlink to it.
    for (const QString &known : paths) {
        if (CanonicalOrSelf(known) == canonical)
            return false;
    }
    names.append(name);
    paths.append(path);
    return SaveExternalBrowsers(names, paths);
}

bool RemoveExternalBrowser(const QString &name)
{
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Only the first name matching without case is removed; false when none matches, with
        // nothing written.
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            names.removeAt(i);
            paths.removeAt(i);
            return SaveExternalBrowsers(names, paths);
        }
    }
    return false;
}

QString GetExternalBrowserPath(const QString &name)
{
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return paths.at(i);
    }
    // An empty string means the name is not listed.
    return {};
}

QList<TqsFoundProgram> NewlyDetectedBrowsers(const QStringList &knownPaths, const QStringList &dataFolders,
                                             const QStringList &pathFolders)
{
    // Known paths are canonicalised once into a set; each found program's path is canonicalised
    // the same way and kept only if it is missing from the set.
    QSet<QString> known;
    for (const QString &path : knownPaths)
        known.insert(CanonicalOrSelf(path));
    QList<TqsFoundProgram> added;
    for (const TqsFoundProgram &found : FindBrowsers(dataFolders, pathFolders)) {
        if (!known.contains(CanonicalOrSelf(found.path)))
            added.append(found);
    }
    return added;
}

TqsAppRec ParseAppValue(const QString &name, const QString &value)
{
    // Splits at the first ">": "ed>-x >out" gives path "ed" and command line "-x >out"; a value
    // with no ">" is all path and has an empty command line.
    const qsizetype mark = value.indexOf(QLatin1Char('>'));
    if (mark < 0)
        return {name, value, QString()};
    return {name, value.left(mark), value.mid(mark + 1)};
}

QString AppValue(const TqsAppRec &app)
{
    // ">" is always written, so an empty command line is stored as "ed>" and reads back as path
    // "ed" with an empty command line.
    return app.Path + QLatin1Char('>') + app.CmdLine;
}

bool GetExternalApps(TqsAppRecArray &apps)
{
    apps.clear();
    RegPairList pairs;
    RegReadPairList(ExternalAppsKey(), pairs);
    for (const auto &[name, value] : pairs) {
        // Pairs with an empty value are skipped rather than read as programs with an empty path.
        if (!value.isEmpty())
            apps.append(ParseAppValue(name, value));
    }
    return !apps.isEmpty();
}

bool GetExternalApp(const QString &name, TqsAppRec &app)
{
    TqsAppRecArray apps;
    GetExternalApps(apps);
    for (const TqsAppRec &candidate : apps) {
        // The first match without case wins; app is left untouched when nothing matches.
        if (candidate.Name.compare(name, Qt::CaseInsensitive) == 0) {
            app = candidate;
            return true;
        }
    }
    return false;
}

QString GetExternalAppPath(const QString &name)
{
    TqsAppRec app;
    return GetExternalApp(name, app) ? app.Path : QString();
}

bool ValidateAppList(const TqsAppRecArray &apps, QString *errorMessage)
{
    QSet<QString> seen;
    for (const TqsAppRec &app : apps) {
        // The same rules as for browsers, except there is no length check; an empty command line
        // is allowed.
        if (app.Name.trimmed().isEmpty() || app.Path.trimmed().isEmpty()) {
            if (errorMessage)
                *errorMessage = webtext::sAppRowIncomplete.toString();
            return false;
        }
        if (!ValidName(app.Name, seen, errorMessage))
            return false;
    }
    return true;
}

bool SaveExternalApps(const TqsAppRecArray &apps, QString *errorMessage)
{
    if (!ValidateAppList(apps, errorMessage))
        return false;
    RegPairList pairs;
    for (const TqsAppRec &app : apps)
        pairs.append({app.Name, AppValue(app)});
    return RegWritePairList(ExternalAppsKey(), pairs);
}

bool SaveExternalApp(const TqsAppRec &app)
{
    // Writes or overwrites one value directly, without ValidateAppList, so blank fields and
    // separators in the name are not checked.
    return RegWriteString(ExternalAppsKey(), app.Name, AppValue(app));
}

bool ClearExternalApps()
{
    // Deletes the whole key, and with it every stored program.
    return RegDeleteKey(ExternalAppsKey());
}

bool RemoveExternalApp(const QString &name)
{
    // Checking first makes a missing name return false; the name goes to the store as given, not
    // case-folded as GetExternalApp does.
    return RegValueExists(ExternalAppsKey(), name) && RegDeleteValue(ExternalAppsKey(), name);
}

TqsAppRecArray DetectedApps(const QStringList &dataFolders, const QStringList &pathFolders)
{
    TqsAppRecArray apps;
    for (const TqsFoundProgram &found : FindHtmlEditors(dataFolders, pathFolders))
        apps.append({found.name, found.path, QStringLiteral("\"%2\"")});
    return apps;
}

} // namespace skelmar
