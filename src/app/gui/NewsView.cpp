/*
 * Shows a cover with an intro, a connect link and an auto-connect check box until the news page is
 * loaded in a browser made on the first connection; both sit in one stacked layout, with the cover
 * added first. ViewShown either connects or shows the cover, according to the WebViewAutoConnect
 * setting. ConnectNow builds the news address from the previous visit's stored date before it
 * stores today's. Without web engine support no browser is made and the cover stays.
 */
#include "app/gui/NewsView.h"

#include "app/gui/MakerSite.h"
#include "app/gui/ViewTexts.h"
#include "base/AppPaths.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#ifdef SKELMAR_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

namespace skelmar {

TqsNewsView::TqsNewsView(Settings &settings, QWidget *parent) : QWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TqsNewsView"));
    // The page is shown on white, whatever the desktop's colours.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    m_cover = new QWidget(this);
    m_cover->setObjectName(QStringLiteral("pnlNewsCover"));
    auto *logo = new QLabel(m_cover);
    logo->setPixmap(QIcon(AppPaths::DataFolder() + QStringLiteral("icons/skelmar.svg")).pixmap(64, 64));
    auto *intro = new QLabel(viewtext::sNewsIntro.toString(), m_cover);
    intro->setWordWrap(true);
    auto *link = new QLabel(viewtext::sNewsClickHere.toString(), m_cover);
    link->setObjectName(QStringLiteral("lblNewsConnect"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_autoConnect = new QCheckBox(viewtext::sNewsAutoConnect.toString(), m_cover);
    m_autoConnect->setObjectName(QStringLiteral("chkNewsAutoConnect"));
    m_autoConnect->setChecked(m_settings.WebViewAutoConnect());
    auto *coverLayout = new QVBoxLayout(m_cover);
    coverLayout->setContentsMargins(40, 40, 40, 40);
    coverLayout->addWidget(logo);
    coverLayout->addWidget(intro);
    coverLayout->addWidget(link);
    coverLayout->addWidget(m_autoConnect);
    coverLayout->addStretch();

    m_pages = new QStackedLayout(this);
    m_pages->addWidget(m_cover);
    connect(link, &QLabel::linkActivated, this, &TqsNewsView::ConnectNow);
    // clicked, unlike toggled, is not raised by the setChecked call above, so only a user's click
    // writes the setting.
    connect(m_autoConnect, &QCheckBox::clicked, this,
            [this](bool on) { m_settings.SetWebViewAutoConnect(on); });
}

bool TqsNewsView::CoverShown() const
{
    return m_pages->currentWidget() == m_cover;
}

void TqsNewsView::ViewShown()
{
    // While a page loads, showing the view again neither restarts the load nor brings the cover
    // back.
    if (m_loading)
        return;
    if (m_settings.WebViewAutoConnect())
        ConnectNow();
    else
        m_pages->setCurrentWidget(m_cover);
}

void TqsNewsView::ConnectNow()
{
    CreateBrowser();
    // Without web engine support CreateBrowser makes nothing, so the cover stays in front.
    if (!m_browser)
        return;
    // The address carries the previous visit's date, which is read before today's date replaces
    // it.
    const QUrl url = NewsPageUrl(QCoreApplication::applicationFilePath(), m_settings.LastWebView());
    m_settings.SetLastWebView(LastWebViewText(QDate::currentDate()));
#ifdef SKELMAR_HAVE_WEBENGINE
    static_cast<QWebEngineView *>(m_browser)->load(url);
#endif
    m_pages->setCurrentWidget(m_browser);
}

void TqsNewsView::CreateBrowser()
{
#ifdef SKELMAR_HAVE_WEBENGINE
    // The browser is made once and every later connection reuses it.
    if (m_browser)
        return;
    auto *browser = new QWebEngineView(this);
    browser->setObjectName(QStringLiteral("htmlNews"));
    // loadStarted and loadFinished keep m_loading and the status bar text in step, so ViewShown
    // can tell that a load is under way.
    connect(browser, &QWebEngineView::loadStarted, this, [this] {
        m_loading = true;
        emit StatusText(viewtext::sConnecting.toString());
    });
    connect(browser, &QWebEngineView::loadFinished, this, [this] {
        m_loading = false;
        emit StatusText(QString());
    });
    m_browser = browser;
    m_pages->addWidget(m_browser);
#endif
}

} // namespace skelmar
