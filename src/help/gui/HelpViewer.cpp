/*
 * Routes help requests. Relative help-set paths go to one help window, created on first use, which
 * loads the help set from the settings' root folder at that time. Absolute paths, paths
 * IsExternalHelpPath accepts, and property pages marked external go to OpenExternal instead. The
 * support file shared by the strips is kept here, and its name is refreshed from the settings on
 * each access.
 */
#include "help/gui/HelpViewer.h"

#include "help/gui/f_HelpWindow.h"
#include "settings/Settings.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace skelmar {

TqsHelpViewer::TqsHelpViewer(Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_service(settings)
{
    // An existing file path becomes a file URL; anything else is read as user-typed input, such as
    // a web address.
    OpenExternal = [](const QString &pathOrAddress) {
        const QUrl url = QFileInfo::exists(pathOrAddress) ? QUrl::fromLocalFile(pathOrAddress)
                                                          : QUrl::fromUserInput(pathOrAddress);
        QDesktopServices::openUrl(url);
    };
}

TqsHelpViewer::~TqsHelpViewer()
{
    // m_window is a QPointer, so it is null if the window was already destroyed; the window has no
    // parent, so the viewer deletes it.
    delete m_window;
}

TqsPropertySupportFile &TqsHelpViewer::SupportFile()
{
    m_support.SetFileName(m_settings.PropertySupportFile());
    return m_support;
}

TfHelpWindow *TqsHelpViewer::EnsureWindow()
{
    if (!m_window) {
        m_window = new TfHelpWindow();
        // Closing then only hides the window, so it is reused with its loaded help set.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->LoadHelpSet(m_settings.HelpRootDir());
    }
    return m_window;
}

void TqsHelpViewer::ShowHelpTopic(int topic, const QString &window)
{
    ShowHelpPage(HelpTopicPath(topic), window);
}

// The ordinary and the property help window are one window here: both show
// pages of the same help set.
void TqsHelpViewer::ShowHelpPage(const QString &path, const QString &)
{
    // The window argument is not used; every in-set page goes to the same window.
    if (IsExternalHelpPath(path) || QFileInfo(path).isAbsolute()) {
        if (OpenExternal)
            OpenExternal(path);
        return;
    }
    TfHelpWindow *window = EnsureWindow();
    window->ShowPage(path);
    window->show();
    window->raise();
    window->activateWindow();
}

void TqsHelpViewer::OpenPropertyHelp(const QString &property)
{
    const TqsHelpPage page = m_service.PropertyHelpPage(property);
    // External pages are sent straight to the opener without ShowHelpPage's path test.
    if (page.external) {
        if (OpenExternal)
            OpenExternal(page.path);
        return;
    }
    ShowHelpPage(page.path, page.window);
}

} // namespace skelmar
