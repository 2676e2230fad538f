#pragma once

// Finding the web browsers and HTML editors installed on this machine: the
// desktop entries (".desktop" files) under the XDG data folders'
// "applications" folders, then a search of PATH for well-known programs.

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

// The parts of one desktop entry detection looks at.
struct TqsDesktopEntry
{
    QString id;      // the desktop-file ID ("sub-name.desktop")
    QString name;    // Name (unlocalised)
    QString program; // the executable of Exec, found on PATH when not absolute
    QStringList categories;
    QStringList mimeTypes;
    bool extraArguments = false; // Exec passes arguments of its own (not only %u, %f ...)
};

// Reads an entry's [Desktop Entry] group; nullopt-like empty id when the file
// is not an application entry, is hidden, or its program cannot be found.
TqsDesktopEntry ReadDesktopEntry(const QString &file, const QString &id, const QStringList &pathFolders);

// Every application entry below <dataFolder>/applications of each folder; an
// ID found in an earlier folder hides the same ID in later ones.
QList<TqsDesktopEntry> ApplicationEntries(const QStringList &dataFolders, const QStringList &pathFolders);

struct TqsFoundProgram
{
    QString name;
    QString path;
    bool operator==(const TqsFoundProgram &) const = default;
};

bool IsBrowserEntry(const TqsDesktopEntry &entry);
bool IsEditorEntry(const TqsDesktopEntry &entry);

// Browsers and HTML/text editors: first the desktop entries, then the known
// program names on PATH; each executable once (by its canonical path).
QList<TqsFoundProgram> FindBrowsers(const QStringList &dataFolders, const QStringList &pathFolders);
QList<TqsFoundProgram> FindHtmlEditors(const QStringList &dataFolders, const QStringList &pathFolders);

// This system's folders: XDG_DATA_HOME and XDG_DATA_DIRS (with their
// defaults), and PATH.
QStringList SystemDataFolders();
QStringList SystemPathFolders();

} // namespace skelmar
