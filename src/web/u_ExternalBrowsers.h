#pragma once

// The user's lists of external browsers and external programs, kept in the
// settings store: ExternalBrowsers (name -> executable path) and ExternalApps
// (name -> path ">" command line), in list order.

#include "web/DesktopEntries.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

QString ExternalBrowsersKey();
QString ExternalAppsKey();

// --- browsers ---

bool GetExternalBrowsers(QStringList &names, QStringList &paths);
int GetExternalBrowserCount();
// Checks a list before anything is written: equal lengths, every name and
// path given, no name twice (any case). False with the reason.
bool ValidateBrowserList(const QStringList &names, const QStringList &paths, QString *errorMessage);
// Replaces the stored list, after ValidateBrowserList; the old list stays
// when the new one is refused or could not be saved.
bool SaveExternalBrowsers(const QStringList &names, const QStringList &paths,
                          QString *errorMessage = nullptr);
// Adds a browser whose executable exists and is not listed yet (compared by
// canonical path).
bool AddExternalBrowser(const QString &name, const QString &path);
bool RemoveExternalBrowser(const QString &name);
QString GetExternalBrowserPath(const QString &name);

// The browsers found on this machine that the given list (by canonical path)
// lacks, in the order found. Nothing is written: the caller decides.
QList<TqsFoundProgram> NewlyDetectedBrowsers(const QStringList &knownPaths, const QStringList &dataFolders,
                                             const QStringList &pathFolders);

// --- programs ---

struct TqsAppRec
{
    QString Name;
    QString Path;
    QString CmdLine;
    bool operator==(const TqsAppRec &) const = default;
};
using TqsAppRecArray = QList<TqsAppRec>;

// "path>command line"; a value without ">" is a path alone.
TqsAppRec ParseAppValue(const QString &name, const QString &value);
QString AppValue(const TqsAppRec &app);

bool GetExternalApps(TqsAppRecArray &apps);
bool GetExternalApp(const QString &name, TqsAppRec &app);
QString GetExternalAppPath(const QString &name);
bool ValidateAppList(const TqsAppRecArray &apps, QString *errorMessage);
// Replaces the stored list, after ValidateAppList.
bool SaveExternalApps(const TqsAppRecArray &apps, QString *errorMessage = nullptr);
bool SaveExternalApp(const TqsAppRec &app);
bool ClearExternalApps();
bool RemoveExternalApp(const QString &name);

// The HTML editors found on this machine, as programs given the preview
// document ("%2" in quotes).
TqsAppRecArray DetectedApps(const QStringList &dataFolders, const QStringList &pathFolders);

} // namespace skelmar
