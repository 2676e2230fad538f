#pragma once

// Where the reference page of a property is: the help map named by the
// settings, looked up on demand, and the page opened when the map has no
// entry (the "no help" page, or a page listing online references found in
// the other maps).

#include "help/HelpMap.h"

#include <QString>

#include <functional>

namespace skelmar {

class Settings;

// A page to show: inside the help set (a path relative to the help folder)
// or, when external, an address or file for the browser.
struct TqsHelpPage
{
    QString path;
    QString window;
    bool external = false;
};

// The page for a path as the help commands give it.
TqsHelpPage HelpPageFor(const QString &path, const QString &window);
TqsHelpPage HelpTopicPage(int topic, const QString &window);

class TqsPropertyHelpService
{
public:
    // The settings are read at each call (not owned; must outlive this).
    explicit TqsPropertyHelpService(Settings &settings);

    // (Re)reads the map the settings name; true when it holds any entry.
    bool LoadHelpMap();
    // The page of a property prepared for the help window; empty when unknown.
    QString LookupPropertyHelp(const QString &property);
    bool HasPropertyHelp(const QString &property);
    // The page OpenPropertyHelp shows for a property name.
    TqsHelpPage PropertyHelpPage(const QString &property);

    // Where a generated page is written; the default is the program's private
    // temporary folder (TqsTempFiles).
    std::function<QString()> TempFolder;

private:
    QString OnlineReferencesPage(const QString &name);

    Settings &m_settings;
    TqsCssPropertyHelpTable m_table;
    bool m_loaded = false;
};

// The page listing online references for a property; names and titles are
// escaped. `links` pairs a reference's title with its address.
QString OnlineReferencesHtml(const QString &name, const QList<QPair<QString, QString>> &links);

} // namespace skelmar
