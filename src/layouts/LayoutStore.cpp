/*
 * Manages layout files named name + ".skl" in one folder: case-insensitive lookup, listing,
 * bounded reading, atomic writing, deletion, and seeding from a shipped folder. Every name goes
 * through LayoutFileName, which turns an invalid name into an empty path that Read, Write and
 * Delete treat as failure. The starting-layout functions at the end keep the chosen name in
 * Settings, where "(none)" or a blank name clears it.
 */
#include "layouts/LayoutStore.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"
#include "base/BoundedRead.h"
#include "layouts/LayoutNames.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// A layout is a few kilobytes; anything near this is not one.
constexpr qint64 kLayoutSizeLimit = 4 * 1024 * 1024;

// The layouts of a folder by file: base name -> file name.
QFileInfoList LayoutFiles(const QString &folder)
{
    QFileInfoList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // The extension matches in any case and hidden files count. A file named just ".skl" is
        // excluded by the size check, so no layout has an empty base name.
        if (entry.fileName().endsWith(kLayoutExtension, Qt::CaseInsensitive) &&
            entry.fileName().size() > kLayoutExtension.size())
            files << entry;
    }
    return files;
}

QString BaseName(const QFileInfo &file)
{
    return file.fileName().chopped(kLayoutExtension.size());
}

} // namespace

TqsLayoutStore::TqsLayoutStore(const QString &folder) : m_folder(WithTrailingSeparator(folder)) {}

QString TqsLayoutStore::LayoutFileName(const QString &name) const
{
    if (!IsValidLayoutName(name))
        return QString();
    // An existing file whose name differs only in case is reused, so saving "default" overwrites
    // "Default.skl" instead of adding a second file. The typed spelling is used only when nothing
    // matches.
    for (const QFileInfo &file : LayoutFiles(m_folder)) {
        if (SameLayoutName(BaseName(file), name))
            return file.filePath();
    }
    return m_folder + name + kLayoutExtension.toString();
}

bool TqsLayoutStore::LayoutExists(const QString &name) const
{
    const QString file = LayoutFileName(name);
    // The empty path of an invalid name counts as absent, and so does a folder with the layout's
    // name.
    return !file.isEmpty() && QFileInfo(file).isFile();
}

QStringList TqsLayoutStore::ListLayouts() const
{
    QStringList names;
    for (const QFileInfo &file : LayoutFiles(m_folder)) {
        const QString name = BaseName(file);
        // Listing also deletes a leftover temporary layout. The current layout stays on disk but
        // is not listed.
        if (SameLayoutName(name, kTemporaryLayout)) {
            QFile::remove(file.filePath());
            continue;
        }
        if (SameLayoutName(name, kCurrentLayout))
            continue;
        // Default goes to the front, and the others keep the by-name order of entryInfoList.
        if (SameLayoutName(name, kDefaultLayout))
            names.prepend(name);
        else
            names << name;
    }
    return names;
}

bool TqsLayoutStore::Read(const QString &name, TqsLayoutIni &ini) const
{
    if (!LayoutExists(name))
        return false;
    QFile file(LayoutFileName(name));
    QByteArray bytes;
    QString reason;
    // A file that cannot be opened, or that exceeds the 4 MiB limit, fails and leaves ini
    // unchanged. Invalid UTF-8 is not rejected: fromUtf8 decodes it with replacement characters.
    if (!file.open(QIODevice::ReadOnly) || !ReadAllBounded(file, kLayoutSizeLimit, &bytes, &reason))
        return false;
    ini = TqsLayoutIni::FromText(QString::fromUtf8(bytes));
    return true;
}

bool TqsLayoutStore::Write(const QString &name, const TqsLayoutIni &ini, QString *error) const
{
    const QString fileName = LayoutFileName(name);
    if (fileName.isEmpty()) {
        if (error)
            *error = QStringLiteral("not a valid layout name");
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    // A read-only layout is replaced like any other: the new file is the
    // user's ordinary, writable one.
    const auto mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    return WriteFileAtomically(fileName, ini.ToText().toUtf8(), mode, error);
}

bool TqsLayoutStore::Delete(const QString &name) const
{
    return LayoutExists(name) && QFile::remove(LayoutFileName(name));
}

void TqsLayoutStore::SeedFrom(const QString &shippedFolder) const
{
    for (const QFileInfo &file : LayoutFiles(shippedFolder)) {
        const QString name = BaseName(file);
        // Seeding never overwrites: a layout the user already has, in any spelling, is kept. A
        // file that cannot be read is skipped without error.
        if (LayoutExists(name) || !IsValidLayoutName(name))
            continue;
        QFile in(file.filePath());
        QByteArray bytes;
        QString reason;
        if (in.open(QIODevice::ReadOnly) && ReadAllBounded(in, kLayoutSizeLimit, &bytes, &reason) &&
            QDir().mkpath(m_folder))
            WriteFileAtomically(m_folder + file.fileName(), bytes);
    }
}

QString GetStartingLayout(const Settings &settings)
{
    return settings.StartingLayout();
}

void SetStartingLayout(Settings &settings, const QString &name)
{
    const QString trimmed = name.trimmed();
    // "(none)" in any case, or a blank name, clears the setting instead of storing it.
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("(none)"), Qt::CaseInsensitive) == 0)
        ClearStartingLayout(settings);
    else
        settings.SetStartingLayout(trimmed);
}

void ClearStartingLayout(Settings &settings)
{
    settings.Remove(setting::StartingLayout);
}

} // namespace skelmar
