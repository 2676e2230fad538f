/*
 * Chooses the help page for a CSS property. TqsPropertyHelpService loads the map named in the
 * settings on the first lookup and turns the found location into a page. An empty name leads to
 * the properties topic. An unknown name leads to the no-help topic or, while the default map is in
 * use, to a generated page linking the other maps' entries. That page is written to the private
 * temporary folder under a fixed name and registered there.
 */
#include "help/PropertyHelp.h"

#include "base/AtomicFile.h"
#include "base/TempFiles.h"
#include "help/HelpTopics.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace skelmar {

namespace {

constexpr QStringView kDefaultMapName = u"RefWDGCSS1.xml";
constexpr QStringView kOnlineSuffix = u" (online)";

} // namespace

TqsHelpPage HelpPageFor(const QString &path, const QString &window)
{
    // The external flag comes from IsExternalHelpPath, so web addresses and drive paths are marked
    // to open outside the help set.
    return {path, window, IsExternalHelpPath(path)};
}

TqsHelpPage HelpTopicPage(int topic, const QString &window)
{
    return HelpPageFor(HelpTopicPath(topic), window);
}

TqsPropertyHelpService::TqsPropertyHelpService(Settings &settings) : m_settings(settings)
{
    // TempFolder can be replaced. By default it asks the temp-file instance for its private
    // folder, and OnlineReferencesPage gives up when the folder is empty.
    TempFolder = [] { return TqsTempFiles::Instance().PrivateFolder(); };
}

bool TqsPropertyHelpService::LoadHelpMap()
{
    const QString file = ResolveHelpMapFile(m_settings.PropHelpMap(), m_settings.HelpRootDir());
    // m_loaded records the result, so a missing or empty map is tried again on the next lookup.
    m_loaded = m_table.Load(file, m_settings.CSSHelpDir());
    return m_loaded;
}

QString TqsPropertyHelpService::LookupPropertyHelp(const QString &property)
{
    if (!m_loaded)
        LoadHelpMap();
    // An unknown property gives an empty location, and so an empty page.
    return HelpMapLocationToPage(m_table.Location(property));
}

bool TqsPropertyHelpService::HasPropertyHelp(const QString &property)
{
    if (!m_loaded)
        LoadHelpMap();
    return m_table.Contains(property);
}

TqsHelpPage TqsPropertyHelpService::PropertyHelpPage(const QString &property)
{
    // The name is trimmed and lower-cased first; for example ' Color ' looks up 'color'.
    const QString name = property.trimmed().toLower();
    const QString window = kPropertyHelpWindow.toString();
    if (name.isEmpty())
        return HelpTopicPage(help_topic::Properties, window);
    const QString page = LookupPropertyHelp(name);
    if (!page.isEmpty())
        return HelpPageFor(page, window);
    TqsHelpPage fallback = HelpTopicPage(help_topic::NoHelp, window);
    // Online pages are offered only while the default map is the chosen one, compared without
    // case.
    if (m_settings.PropHelpMap().compare(kDefaultMapName, Qt::CaseInsensitive) == 0) {
        const QString online = OnlineReferencesPage(name);
        if (!online.isEmpty())
            fallback = {online, window, true};
    }
    return fallback;
}

// Searches the other maps without touching the stored map setting: each map
// is read into a table of its own.
QString TqsPropertyHelpService::OnlineReferencesPage(const QString &name)
{
    QList<QPair<QString, QString>> links;
    const QString helpRoot = m_settings.HelpRootDir();
    for (const QString &map : ListHelpMaps(helpRoot)) {
        // The default map is skipped, since it has already failed to hold the name.
        if (QFileInfo(map).fileName().compare(kDefaultMapName, Qt::CaseInsensitive) == 0)
            continue;
        TqsCssPropertyHelpTable table;
        // Each map gets a fresh table loaded with the same CSS help folder, so the service's own
        // table stays as it was.
        if (!table.Load(map, m_settings.CSSHelpDir()) || !table.Contains(name))
            continue;
        QString title = HelpMapTitle(map);
        // Every ' (online)' in the title is removed; letter case must match.
        title.remove(kOnlineSuffix.toString());
        links.append({title, HelpMapLocationToPage(table.Location(name))});
    }
    if (links.isEmpty())
        return {};
    const QString folder = TempFolder ? TempFolder() : QString();
    if (folder.isEmpty())
        return {};
    // A fixed file name, so each call overwrites the page written before.
    const QString path = QDir(folder).filePath(QStringLiteral("_proptemp.html"));
    // Registered before it is written, as the list of the program's own
    // temporary files is the one place that deletes them at exit.
    TqsTempFiles::Instance().AddTempFile(path);
    // A failed write gives an empty result, and PropertyHelpPage then keeps the no-help topic.
    if (!WriteFileAtomically(path, OnlineReferencesHtml(name, links).toUtf8()))
        return {};
    return path;
}

QString OnlineReferencesHtml(const QString &name, const QList<QPair<QString, QString>> &links)
{
    // The name is escaped once and used in both the heading and the sentence.
    const QString escapedName = name.toHtmlEscaped();
    QString html = QStringLiteral(
        "<html><head><style type=\"text/css\">body {font-family: Verdana, Arial, Helvetica, \"MS Sans "
        "Serif\", "
        "sans-serif; font-size: 70%;}h2 {text-decoration: underline; font-family: Arial, sans-serif; "
        "font-size: "
        "130%; font-weight: bold;}.note {background-color : #FFFFCC; border : 1px solid black; padding: "
        "6px}</style></head><body bgcolor=\"white\"><h2>");
    html += escapedName + QStringLiteral("</h2><p>Skelmar's CSS reference doesn't contain help for <b>") +
            escapedName + QStringLiteral("</b>.  However, help for this property is available online:<ul>");
    for (const auto &[title, address] : links) {
        // Each address is normalised by QUrl::fromUserInput and fully encoded, then HTML-escaped
        // for the attribute; titles are escaped as text.
        const QString href = QUrl::fromUserInput(address).toString(QUrl::FullyEncoded);
        html += QStringLiteral("<li><a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), title.toHtmlEscaped());
    }
    html += QStringLiteral(
        "</ul></p><p class=\"note\">Note: To always use an online reference for CSS help, go to "
        "the <b>Property Help</b> page in Options and choose a different <b>CSS "
        "Reference</b>.</p></body></html>");
    return html;
}

} // namespace skelmar
