/*
 * Hosts one Qt WebEngine view in a margin-free layout. The view is made only when Navigate or
 * LoadFromString first needs it, and DestroyEngine drops it on a type change, on ResetBrowser and
 * on destruction. Every page shares one cache-free profile. PreviewPage hands each main-frame
 * navigation to the OnBeforeNavigate signal, whose slots may cancel it. ConnectView turns the
 * view's progress, hover, load and crash events into this widget's own signals.
 * m_needsFirstNavigation stays true from creation until a Navigate or a string load, and while it
 * is true CanLoadFromString refuses.
 */
#include "preview/gui/qsWebBrowser.h"

#include "base/AtomicFile.h"
#include "preview/PreviewPages.h"
#include "base/TempFiles.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <array>

namespace skelmar {

namespace {

// The text sizes 0..4 as zoom factors.
constexpr std::array<double, 5> kTextSizes = {0.75, 0.9, 1.0, 1.2, 1.5};

// One profile for every preview: nothing is read from or kept in a cache
// and nothing is stored on disk.
QWebEngineProfile *PreviewProfile()
{
    // A QPointer, so once the profile is deleted with the application object the next call makes a
    // fresh one.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp);
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    }
    return profile;
}

// Passes navigation requests to the host first; new windows are refused.
class PreviewPage : public QWebEnginePage
{
public:
    PreviewPage(TqsWebBrowser *host, QObject *parent) : QWebEnginePage(PreviewProfile(), parent), m_host(host)
    {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        // Subframe loads, and any page whose host widget is gone, proceed without asking.
        if (!isMainFrame || !m_host)
            return true;
        bool cancel = false;
        // A directly connected slot that sets cancel to true refuses the load; with no slot
        // connected cancel stays false and the load goes on.
        emit m_host->OnBeforeNavigate(m_host, url.toString(), cancel);
        return !cancel;
    }

private:
    QPointer<TqsWebBrowser> m_host;
};

} // namespace

bool IsBrowserEngineInstalled(TqsBrowserType type)
{
    return type == TqsBrowserType::qwbMicrosoft;
}

TqsWebBrowser::TqsWebBrowser(QWidget *parent) : QWidget(parent)
{
    // The clear colour starts as the button colour and fills the widget through the Window role
    // while no engine exists.
    m_clearColor = palette().color(QPalette::Button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    SetClearColor(m_clearColor);
}

TqsWebBrowser::~TqsWebBrowser()
{
    // Set before the teardown, so a ResetBrowser reached during destruction returns at once.
    m_resetting = true;
    DestroyEngine();
}

void TqsWebBrowser::SetBrowserType(TqsBrowserType type)
{
    // Setting the same type keeps the engine and its page; a new type only drops the engine, and
    // the next load builds one of that type.
    if (type == m_type)
        return;
    m_type = type;
    DestroyEngine();
}

void TqsWebBrowser::SetClearColor(const QColor &color)
{
    m_clearColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void TqsWebBrowser::SetScriptsEnabled(bool on)
{
    m_scripts = on;
    ApplySettings();
}

void TqsWebBrowser::ApplySettings()
{
    // Without a view this does nothing; CreateMicrosoftBrowser calls it again, so a script setting
    // made earlier still takes effect.
    if (!m_view)
        return;
    QWebEngineSettings *s = m_view->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, m_scripts);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
}

bool TqsWebBrowser::CreateMicrosoftBrowser()
{
    if (m_view)
        return true;
    if (!IsBrowserEngineInstalled(TqsBrowserType::qwbMicrosoft))
        return false;
    auto *view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("qwbEngine"));
    view->setPage(new PreviewPage(this, view));
    // The page comes first, then the colour, signals, settings and zoom, so the empty document
    // shown at the end already uses them.
    view->page()->setBackgroundColor(m_clearColor);
    layout()->addWidget(view);
    m_view = view;
    ConnectView();
    ApplySettings();
    m_view->setZoomFactor(kTextSizes[size_t(m_fontSize)]);
    m_needsFirstNavigation = true;
    ShowEmptyDocument();
    return true;
}

bool TqsWebBrowser::CreateNetscapeBrowser()
{
    emit OnBrowserError(this, TqsBrowserType::qwbNetscape, QString());
    return false;
}

void TqsWebBrowser::ConnectView()
{
    connect(m_view, &QWebEngineView::loadProgress, this, [this](int progress) {
        if (!m_suppressEvents)
            emit OnProgressChange(this, progress, 100);
    });
    connect(m_view->page(), &QWebEnginePage::linkHovered, this, [this](const QString &url) {
        if (!m_suppressEvents && isVisible())
            emit OnStatusChange(this, url);
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool) {
        // The view is deleted later, so a load can still finish after DestroyEngine has cleared
        // m_view.
        if (!m_view)
            return;
        emit OnEnableCommand(this, TqsBrowserCmd::Back, m_view->history()->canGoBack());
        emit OnEnableCommand(this, TqsBrowserCmd::Forward, m_view->history()->canGoForward());
        // Reports m_address, which is empty after a string load or the empty document.
        emit OnDocumentComplete(this, m_address);
    });
    connect(m_view->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    emit OnBrowserError(this, m_type, QStringLiteral("render process ended"));
            });
}

void TqsWebBrowser::DestroyEngine()
{
    if (!m_view)
        return;
    QWebEngineView *view = m_view;
    // m_view is cleared before the view is stopped and deleted later, so nothing in this widget
    // reaches the view on its way out.
    m_view = nullptr;
    view->stop();
    view->hide();
    view->deleteLater();
    m_needsFirstNavigation = true;
}

void TqsWebBrowser::LoadUrl(const QUrl &url)
{
    // Callers create the view first; stopping drops any load still under way before the new one
    // starts.
    m_view->stop();
    m_view->load(url);
}

void TqsWebBrowser::Navigate(const QString &target)
{
    if (target.isEmpty() || m_type == TqsBrowserType::qwbNone)
        return;
    if (!(m_type == TqsBrowserType::qwbMicrosoft ? CreateMicrosoftBrowser() : CreateNetscapeBrowser()))
        return;
    m_address = target;
    // A target holding "://" is taken as an address; anything else is a local path turned into a
    // file URL.
    const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
    LoadUrl(url);
    m_needsFirstNavigation = false;
}

bool TqsWebBrowser::CanLoadFromString() const
{
    // Strings are refused until the engine has had a Navigate or a string load since it was made.
    return m_allowStrings && !m_needsFirstNavigation && m_type == TqsBrowserType::qwbMicrosoft;
}

bool TqsWebBrowser::LoadFromString(const QString &html, const QString &pageFile)
{
    if (m_type != TqsBrowserType::qwbMicrosoft || !CreateMicrosoftBrowser())
        return false;
    const QByteArray bytes = html.toUtf8();
    // Relative addresses in a page given as a string resolve against the
    // page file's folder, which also lets the page load local files.
    const QUrl base =
        pageFile.isEmpty() ? QUrl::fromLocalFile(GetTempFolder()) : QUrl::fromLocalFile(pageFile);
    // The limit counts UTF-8 bytes, not characters. A larger page is written to pageFile with a
    // UTF-8 byte order mark and loaded from there; without a pageFile, or when the write fails,
    // nothing is shown and false is returned.
    if (bytes.size() > kMaxStringPageBytes) {
        // The engine drops a large page given as a string without a word.
        if (pageFile.isEmpty() || !WriteFileAtomically(pageFile, QByteArray("\xEF\xBB\xBF") + bytes))
            return false;
        m_address = pageFile;
        LoadUrl(QUrl::fromLocalFile(pageFile));
        return true;
    }
    // A page up to the limit goes in directly, and the address is cleared because a string has
    // none.
    m_view->stop();
    m_address.clear();
    m_view->setContent(bytes, QStringLiteral("text/html;charset=UTF-8"), base);
    m_needsFirstNavigation = false;
    return true;
}

void TqsWebBrowser::ShowEmptyDocument()
{
    if (!m_view)
        return;
    // Progress and hover signals are held back while the placeholder, built from the clear colour,
    // is set.
    m_suppressEvents = true;
    m_view->setContent(BuildEmptyDocument(m_clearColor.rgb()).toUtf8(),
                       QStringLiteral("text/html;charset=UTF-8"));
    m_address.clear();
    m_suppressEvents = false;
}

void TqsWebBrowser::ResetBrowser()
{
    // m_resetting stops a reset from starting again while one is under way.
    if (m_resetting)
        return;
    m_resetting = true;
    DestroyEngine();
    m_resetting = false;
    m_needsFirstNavigation = true;
}

void TqsWebBrowser::RefreshDocument()
{
    if (m_view)
        m_view->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

int TqsWebBrowser::GetFontSize() const
{
    return (m_view && m_type == TqsBrowserType::qwbMicrosoft) ? m_fontSize : -1;
}

void TqsWebBrowser::SetFontSize(int size)
{
    if (!m_view || m_type != TqsBrowserType::qwbMicrosoft)
        return;
    // Clamped to the table: 7 gives 4, a factor of 1.5; -3 gives 0, a factor of 0.75. Without a
    // view the call is ignored and the stored size is kept.
    m_fontSize = std::clamp(size, 0, int(kTextSizes.size()) - 1);
    m_view->setZoomFactor(kTextSizes[size_t(m_fontSize)]);
    emit OnZoomChanged(this, kTextSizes[size_t(m_fontSize)]);
}

double TqsWebBrowser::ZoomFactor() const
{
    return m_view ? m_view->zoomFactor() : 1.0;
}

} // namespace skelmar
