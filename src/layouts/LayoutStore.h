#pragma once

// The layout folder: one ".skl" file per named layout. Names are checked
// before they become file names (LayoutNames.h), files are replaced whole
// (a crash while saving leaves the old layout), and names are found without
// regard to case, so "default" is the file of "Default".

#include "layouts/LayoutIni.h"

#include <QString>
#include <QStringList>

namespace skelmar {

class Settings;

class TqsLayoutStore
{
public:
    // folder: the layout folder (the `Layouts` setting), created on the first save.
    explicit TqsLayoutStore(const QString &folder);

    QString Folder() const { return m_folder; }
    // The file of a layout: the existing file whose name matches without
    // case, else folder + name + ".skl". Empty for a name that cannot be a
    // file name.
    QString LayoutFileName(const QString &name) const;
    bool LayoutExists(const QString &name) const;
    // The layout names, "Default" first; "Current" is left out, and a
    // scratch layout left behind is deleted and left out.
    QStringList ListLayouts() const;
    int CountLayouts() const { return int(ListLayouts().size()); }

    // False when the layout does not exist or cannot be read.
    bool Read(const QString &name, TqsLayoutIni &ini) const;
    // Whole or not at all; false with the reason when the name is not valid
    // or the file cannot be written.
    bool Write(const QString &name, const TqsLayoutIni &ini, QString *error = nullptr) const;
    bool Delete(const QString &name) const;

    // Copies the shipped layouts that the folder does not have yet.
    void SeedFrom(const QString &shippedFolder) const;

private:
    QString m_folder; // with a trailing separator
};

// The layout to load at the next start: the setting `StartingLayout`. An
// empty name or "(none)" removes the setting.
QString GetStartingLayout(const Settings &settings);
void SetStartingLayout(Settings &settings, const QString &name);
void ClearStartingLayout(Settings &settings);

} // namespace skelmar
