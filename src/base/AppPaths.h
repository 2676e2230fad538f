#pragma once

// Where the program finds its shipped data and keeps the user's files.
//
// Shipped data (style definitions, help, layouts, sweepers, the sample preview
// document, the default shortcut file) is read-only: <build>/data beside bin/
// when run from the build tree, <prefix>/share/skelmar when installed.
// User files (layouts, sweeper settings, auto-replace items, sites, the error
// log, exports) live in a writable folder under the XDG data home, seeded from
// data/user/ the first time it is asked for.

#include <QString>

namespace skelmar {

// Sets the application and organisation names that the XDG folder names derive
// from. Every front end (editor, CLI, tests) calls this before anything else.
void InitApplicationIdentity();

class AppPaths
{
public:
    // The read-only shipped data folder, ending in '/'.
    static QString DataFolder();
    // The writable user folder, ending in '/'; created and seeded on first use.
    static QString UserFolder();
    // The folder of the settings store files, ending in '/'.
    static QString ConfigFolder();

    // Overrides for tests and portable use; an empty path restores the default.
    static void SetDataFolder(const QString &path);
    static void SetUserFolder(const QString &path);
    static void SetConfigFolder(const QString &path);

private:
    static QString FindDataFolder();
    static void SeedUserFolder(const QString &userFolder);
};

// Appends a '/' unless the path already ends in one.
QString WithTrailingSeparator(const QString &path);

} // namespace skelmar
