// The one test that starts the browser engine: a hostile sheet's sample page
// loads, and the document the engine built has no script element.
#include "common/TestSupport.h"
#include "preview/gui/qsCssWebBrowser.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace skelmar {
namespace {

QString DocumentHtml(QWebEnginePage *page)
{
    QString html;
    QEventLoop loop;
    page->toHtml([&](const QString &text) {
        html = text;
        loop.quit();
    });
    QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
    loop.exec();
    return html;
}

TEST(WebEngineSmoke, HostileSheetGivesNoScriptElement)
{
    TqsCssWebBrowser browser;
    browser.SetBrowserType(TqsBrowserType::qwbMicrosoft);
    browser.resize(400, 300);
    browser.show();
    QSignalSpy complete(&browser, &TqsWebBrowser::OnDocumentComplete);
    browser.PreviewStyleSheet(QStringLiteral("p { color: red } </style><script>document.title='x'</script>\n"
                                             "b { color: blue }\n"),
                              QString());
    ASSERT_TRUE(browser.HasBrowser());
    // The empty document made with the engine completes first; then the page.
    QTRY_VERIFY_WITH_TIMEOUT(complete.count() >= 1 && browser.View()->title() == QStringLiteral("Preview"),
                             30'000);
    EXPECT_FALSE(browser.ScriptsEnabled());
    const QString html = DocumentHtml(browser.View()->page());
    ASSERT_FALSE(html.isEmpty());
    EXPECT_EQ(html.count(QStringLiteral("</style>"), Qt::CaseInsensitive), 1) << html.toStdString();
    const QString body = html.mid(html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive));
    EXPECT_FALSE(body.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Element p")));
    EXPECT_EQ(browser.View()->title(), QStringLiteral("Preview"));
}

} // namespace
} // namespace skelmar
