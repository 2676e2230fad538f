#pragma once

// Help maps: files that link CSS property names to their reference pages.
// A map is read line by line; a line holding "<root " gives the root
// location, one holding "<topic " gives a property and its page, and the
// first "<book" element names the map. Locations may use the placeholders
// %ROOT%, %WDGCSSROOT% and %PROPNAME%.

#include <QHash>
#include <QString>
#include <QStringList>

namespace skelmar {

class TqsCssPropertyHelpTable
{
public:
    // Reads a map, replacing what was loaded. cssHelpDir stands for
    // %WDGCSSROOT% (its trailing separator is dropped). False when the file
    // does not exist or holds no topic.
    bool Load(const QString &mapFile, const QString &cssHelpDir);
    void Clear();
    bool IsEmpty() const { return m_pages.isEmpty(); }
    int Count() const { return int(m_pages.size()); }

    // The location as written in the map (placeholders replaced); empty when
    // the property is unknown. Names compare without case.
    QString Location(const QString &property) const;
    bool Contains(const QString &property) const;

private:
    QHash<QString, QString> m_pages; // lower-case name -> location
};

// A location turned into a page the help window or the browser opens: a
// location under the reference folder becomes a path inside the help set
// ("WDG CSS Reference/..."); a web address stays as it is.
QString HelpMapLocationToPage(const QString &location);

// The available maps: files in the help folder whose names begin with "ref"
// and end with ".xml" (without case), as full paths in the folder's order.
QStringList ListHelpMaps(const QString &helpRootDir);
// The map's title (the name of its first "<book" element); empty when the
// file is missing or has none.
QString HelpMapTitle(const QString &mapFile);
// The first available map with this title (without case); empty when none.
QString FindHelpMapByTitle(const QString &helpRootDir, const QString &title);
// A map name without a folder is taken relative to the help folder.
QString ResolveHelpMapFile(const QString &mapName, const QString &helpRootDir);

} // namespace skelmar
