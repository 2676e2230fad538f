/*
 * Fetches one document synchronously. A non-HTTP(S) address, or any call after Abort, fails at
 * once with a 404-style error. Otherwise a GET is sent on a local manager, and a local event loop
 * waits until the reply finishes or the timer aborts it. A 2xx reply yields the decoded body;
 * anything else yields "status: reason".
 */
#include "sites/SiteNetworkFetcher.h"

#include "model/TextFile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace skelmar {

bool TqsNetworkDocumentFetcher::GetDocument(const QString &address, QString *text, QString *error)
{
    const QUrl url(address);
    if (m_aborted || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        *error = QStringLiteral("404: Not Found");
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // An aborted reply still emits finished, so the time-out also ends the loop.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // This is 0 when no HTTP response came, giving "0: " plus the error text after a time-out.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (ok) {
        *text = DecodeText(reply->readAll()).text;
    } else {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        *error = QStringLiteral("%1: %2").arg(status).arg(reason.isEmpty() ? reply->errorString() : reason);
    }
    reply->deleteLater();
    return ok;
}

} // namespace skelmar
