/*
 * Reads help map files into a lower-case name-to-location table, and finds, titles and resolves
 * the map files themselves. Load scans each line for root and topic markers with
 * GetAttributeValue, so a root line only affects the topics that come after it.
 * HelpMapLocationToPage then turns a stored location into a help-set page. ListHelpMaps and
 * HelpMapTitle let callers pick a map by its book name.
 */
#include "help/HelpMap.h"

#include "model/CssFilters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// An unreadable file gives an empty text, which Load then reads as a map with no topics.
QString ReadMapText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString ReplacePlaceholders(QString location, const QString &root, const QString &cssHelpDir,
                            const QString &name)
{
    // Without any '%' no placeholder can be present, so the location is returned untouched.
    if (!location.contains(u'%'))
        return location;
    // Replacement runs in this order, so a root value holding %PROPNAME% also gets the name put
    // in.
    location.replace(QStringLiteral("%ROOT%"), root, Qt::CaseInsensitive);
    location.replace(QStringLiteral("%WDGCSSROOT%"), cssHelpDir, Qt::CaseInsensitive);
    location.replace(QStringLiteral("%PROPNAME%"), name, Qt::CaseInsensitive);
    return location;
}

QString WithoutTrailingSeparator(QString dir)
{
    // Drops every trailing separator, so 'help\\' and 'help/' both end without one; a value made
    // only of separators becomes empty.
    while (dir.endsWith(u'/') || dir.endsWith(u'\\'))
        dir.chop(1);
    return dir;
}

} // namespace

bool TqsCssPropertyHelpTable::Load(const QString &mapFile, const QString &cssHelpDir)
{
    // Cleared first, so a failed load leaves an empty table rather than the previous map.
    Clear();
    if (!QFileInfo::exists(mapFile))
        return false;
    const QString text = ReadMapText(mapFile);
    const QString cssRoot = WithoutTrailingSeparator(cssHelpDir);
    QString root;
    // Split on '\n' only; trimming removes the '\r' that CRLF files leave at each line end.
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QString line = rawLine.trimmed().toString();
        // A later root line replaces the earlier one for the topics that follow it.
        if (line.contains(u"<root ", Qt::CaseInsensitive)) {
            root = GetAttributeValue(line, QStringLiteral("location"));
        } else if (line.contains(u"<topic ", Qt::CaseInsensitive)) {
            const QString name = GetAttributeValue(line, QStringLiteral("name"));
            const QString location = GetAttributeValue(line, QStringLiteral("location"));
            if (name.isEmpty() || location.isEmpty())
                continue;
            // A name listed twice keeps its first page.
            const QString key = name.toLower();
            // Keys are lower-cased because Location and Contains lower the asked name too. The
            // placeholder still receives the name as written in the map.
            if (!m_pages.contains(key))
                m_pages.insert(key, ReplacePlaceholders(location, root, cssRoot, name));
        }
    }
    return !m_pages.isEmpty();
}

void TqsCssPropertyHelpTable::Clear()
{
    m_pages.clear();
}

QString TqsCssPropertyHelpTable::Location(const QString &property) const
{
    return m_pages.value(property.toLower());
}

bool TqsCssPropertyHelpTable::Contains(const QString &property) const
{
    return m_pages.contains(property.toLower());
}

QString HelpMapLocationToPage(const QString &location)
{
    QString page = location;
    // Everything up to and including the backslash before the first 'WDG' is cut. Example:
    // 'C:\\Help\\WDG CSS Reference\\font.html' becomes 'WDG CSS Reference/font.html' once the
    // separators turn to '/'.
    const int at = page.toUpper().indexOf(u"\\WDG");
    if (at >= 0)
        page.remove(0, at + 1);
    page.replace(u'\\', u'/');
    // The same folder written with "/" separators is a page of the help set too.
    const int slashAt = page.toUpper().indexOf(u"/WDG CSS REFERENCE/");
    // Used only when no backslash form matched, and never for a location containing '://'.
    if (at < 0 && slashAt >= 0 && !page.contains(u"://"))
        page.remove(0, slashAt + 1);
    return page;
}

QStringList ListHelpMaps(const QString &helpRootDir)
{
    QStringList maps;
    const QDir dir(helpRootDir);
    // Unsorted keeps the file system's order, so when two maps share a title, which one
    // FindHelpMapByTitle returns depends on that order.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Unsorted)) {
        const QString name = info.fileName();
        if (name.startsWith(u"ref", Qt::CaseInsensitive) && name.endsWith(u".xml", Qt::CaseInsensitive))
            maps.append(info.absoluteFilePath());
    }
    return maps;
}

QString HelpMapTitle(const QString &mapFile)
{
    const QString text = ReadMapText(mapFile);
    const int start = text.indexOf(u"<book", 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    // Without a closing '>', the rest of the text is taken as the element.
    const int end = text.indexOf(u'>', start);
    const QString element = text.mid(start, end < 0 ? -1 : end - start + 1);
    return GetAttributeValue(element, QStringLiteral("name"));
}

QString FindHelpMapByTitle(const QString &helpRootDir, const QString &title)
{
    for (const QString &map : ListHelpMaps(helpRootDir)) {
        if (HelpMapTitle(map).compare(title, Qt::CaseInsensitive) == 0)
            return map;
    }
    return {};
}

QString ResolveHelpMapFile(const QString &mapName, const QString &helpRootDir)
{
    // Any separator marks the name as a path, which is returned as is. Otherwise, for example,
    // 'RefX.xml' becomes that name inside helpRootDir.
    if (mapName.contains(u'/') || mapName.contains(u'\\'))
        return mapName;
    return QDir(helpRootDir).filePath(mapName);
}

} // namespace skelmar
