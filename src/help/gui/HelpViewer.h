#pragma once

// Opens help: topics and pages of the help set in the help window, property
// reference pages, and pages outside the help set (web addresses, generated
// pages) in the desktop's browser.

#include "help/HelpTopics.h"
#include "help/PropertyHelp.h"
#include "help/PropertySupport.h"
#include "help/gui/f_HelpWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace skelmar {

class Settings;
class TfHelpWindow;

class TqsHelpViewer : public QObject
{
    Q_OBJECT
public:
    // settings is not owned and must outlive the viewer.
    explicit TqsHelpViewer(Settings &settings, QObject *parent = nullptr);
    ~TqsHelpViewer() override;

    void ShowHelpTopic(int topic, const QString &window = kDefaultHelpWindow.toString());
    void ShowHelpPage(const QString &path, const QString &window = kDefaultHelpWindow.toString());
    // A property's reference page; the empty name opens the property list.
    void OpenPropertyHelp(const QString &property);
    bool HasPropertyHelp(const QString &property) { return m_service.HasPropertyHelp(property); }
    // Re-reads the help map (after the map setting changed).
    bool LoadHelpMap() { return m_service.LoadHelpMap(); }

    TqsPropertyHelpService &Service() { return m_service; }
    // The support file the property help strips share.
    TqsPropertySupportFile &SupportFile();
    // The help window, once a page was shown (null before).
    TfHelpWindow *Window() const { return m_window; }

    // Opens an address or file outside the help set; the desktop's opener by
    // default.
    std::function<void(const QString &)> OpenExternal;

private:
    TfHelpWindow *EnsureWindow();

    Settings &m_settings;
    TqsPropertyHelpService m_service;
    TqsPropertySupportFile m_support;
    QPointer<TfHelpWindow> m_window;
};

} // namespace skelmar
