/*
 * Wraps QNetworkAccessManager in blocking calls. Run starts a GET, HEAD or POST and spins a local
 * event loop until the reply finishes, the timer fires or the size limit is hit. It then folds the
 * outcome into a TqsHttpResult holding the status, body and message. The options come from the
 * settings and can be refreshed with ApplySettings, which also resets the proxy. Server
 * credentials are offered once per reply, and only to addresses under the login domain. m_reply
 * points at the running reply so Abort and the destructor can stop it; while m_aborted is set, Run
 * refuses to send.
 */
#include "web/u_HTTP.h"

#include "checker/CheckerTexts.h"
#include "model/TextFile.h"
#include "settings/Settings.h"
#include "web/WebTexts.h"
#include "web/u_UserAgents.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace skelmar {

TqsHttpOptions HttpOptionsFromSettings(const Settings &settings)
{
    TqsHttpOptions options;
    // The proxy fields are filled only when the proxy name has text other than spaces; otherwise
    // the defaults mean no proxy.
    if (!settings.ProxyName().trimmed().isEmpty()) {
        options.proxyName = settings.ProxyName().trimmed();
        options.proxyPort = settings.ProxyPort();
        options.proxyUserName = settings.ProxyUserName();
        options.proxyPassword = settings.ProxyUserPwd();
    }
    const QString agent = settings.HTTPUserAgent();
    // The setting is looked up as a friendly name in the user-agent file; when no text is found,
    // the setting itself is sent as the header.
    const QString text = GetUserAgentText(settings.UserAgentsFile(), agent);
    options.userAgent = text.isEmpty() ? agent : text;
    // A timeout of zero or less falls back to the default rather than expiring at once.
    options.timeoutMs = settings.HTTPTimeout() > 0 ? settings.HTTPTimeout() : setting_default::HTTPTimeout;
    options.userName = settings.HTTPUserName();
    options.password = settings.HTTPPassword();
    options.loginDomain = settings.HTTPLoginDomain();
    return options;
}

namespace {

QString CanonicalHost(const QUrl &url)
{
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host;
}

// The path as segments, with empty segments (doubled or trailing "/") dropped.
QStringList PathSegments(const QUrl &url)
{
    // Segments are decoded, so "%20" equals a space, and "/a//b/" gives ["a","b"].
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool IsWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool LoginDomainMatches(const QString &loginDomain, const QString &address)
{
    QString domainText = loginDomain.trimmed();
    if (domainText.isEmpty())
        return false;
    domainText.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A domain given without a scheme is taken as http, so it then matches only http addresses.
    if (!domainText.contains(QLatin1String("://")))
        domainText.prepend(QLatin1String("http://"));
    const QUrl domain(domainText, QUrl::StrictMode);
    const QUrl target(address.trimmed(), QUrl::StrictMode);
    // An empty domain host is refused so that a bare path cannot match every server.
    if (!domain.isValid() || !target.isValid() || domain.host().isEmpty())
        return false;
    const QString scheme = domain.scheme().toLower();
    if (!IsWebScheme(scheme) || scheme != target.scheme().toLower())
        return false;
    if (CanonicalHost(domain) != CanonicalHost(target))
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    if (domain.port(defaultPort) != target.port(defaultPort))
        return false;
    const QStringList prefix = PathSegments(domain);
    const QStringList path = PathSegments(target);
    // Compares whole segments, with case, as a prefix: the address may go deeper than the domain
    // but never stop short of it.
    if (path.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (prefix.at(i) != path.at(i))
            return false;
    }
    return true;
}

TqsHTTP::TqsHTTP(TqsHttpOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_manager(new QNetworkAccessManager(this))
{
    // NoLessSafeRedirectPolicy refuses redirects from https to http; MakeRequest limits how many
    // redirects are followed.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this, &TqsHTTP::Authenticate);
    ApplyProxy();
}

TqsHTTP::~TqsHTTP()
{
    // Stops a request that is still running when the object goes away.
    if (m_reply)
        m_reply->abort();
}

void TqsHTTP::ApplySettings(const Settings &settings)
{
    m_options = HttpOptionsFromSettings(settings);
    ApplyProxy();
}

void TqsHTTP::ApplyProxy()
{
    // Without a proxy of the user's, requests go straight out: the
    // environment's proxy variables are not a setting the user made here.
    if (m_options.proxyName.isEmpty()) {
        // No proxy is set explicitly so that the application-wide proxy setting is not used.
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_options.proxyName,
                                      static_cast<quint16>(m_options.proxyPort), m_options.proxyUserName,
                                      m_options.proxyPassword));
}

void TqsHTTP::Authenticate(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Offered once per request: a server that refuses the credentials gets
    // its 401 back instead of the same password again.
    if (reply->property("skelmarAuthTried").toBool())
        return;
    reply->setProperty("skelmarAuthTried", true);
    if (m_options.userName.isEmpty() || !LoginDomainMatches(m_options.loginDomain, reply->url().toString()))
        return;
    authenticator->setUser(m_options.userName);
    authenticator->setPassword(m_options.password);
}

QNetworkRequest TqsHTTP::MakeRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_options.userAgent);
    // A sixth redirect ends the request with an error instead of following it.
    request.setMaximumRedirectsAllowed(5);
    // HTTP/2 is turned off for each request, so requests go out as HTTP/1.x.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

void TqsHTTP::Abort()
{
    // The flag is set even when nothing is running, so the next Run is refused at once.
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}

TqsHttpResult TqsHTTP::Run(Kind kind, const QString &address, const QByteArray &body,
                           const QString &contentType)
{
    TqsHttpResult result;
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    // A bad URL, a scheme other than http or https, or a missing host gives 404 with the
    // unknown-protocol text before any network use; CheckUrl recognises exactly this pair.
    if (!url.isValid() || !IsWebScheme(url.scheme().toLower()) || url.host().isEmpty()) {
        result.status = 404;
        result.error = webtext::sUnknownProtocol.toString();
        return result;
    }
    // Checked after the address, so a bad address reports the protocol error even after Abort.
    if (m_aborted) {
        result.cancelled = true;
        result.error = webtext::sDownloadCancelled.toString();
        return result;
    }
    QNetworkRequest request = MakeRequest(url);
    QNetworkReply *reply = nullptr;
    switch (kind) {
    case Kind::Get:
        reply = m_manager->get(request);
        break;
    case Kind::Head:
        reply = m_manager->head(request);
        break;
    case Kind::Post:
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        reply = m_manager->post(request, body);
        break;
    }
    // Kept so that Abort and the destructor can reach the reply while the loop below is running.
    m_reply = reply;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // abort() makes the reply finish, which quits the loop; timedOut is set first so the result is
    // 408 rather than cancelled.
    connect(&timer, &QTimer::timeout, reply, [&] {
        result.timedOut = true;
        reply->abort();
    });
    // A HEAD check has one time limit in all; a download may take as long as
    // it needs while data keeps coming.
    if (kind != Kind::Head) {
        // Each chunk restarts the timer, so timeoutMs limits the silence between chunks, not the
        // whole download; a HEAD relies on the single start below.
        connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
            timer.start(m_options.timeoutMs);
            // Checks both the bytes received and the announced total, so an announced size over
            // the limit aborts on the first progress signal; an unknown total is reported as -1
            // and never trips this.
            if (received > m_options.maxDownloadBytes || total > m_options.maxDownloadBytes) {
                result.tooLarge = true;
                reply->abort();
                return;
            }
            emit Progress(received, total);
        });
        connect(reply, &QNetworkReply::uploadProgress, reply,
                [&](qint64, qint64) { timer.start(m_options.timeoutMs); });
    }
    timer.start(m_options.timeoutMs);
    // If the reply has already finished, its finished signal has passed and would never quit the
    // loop, so exec is skipped.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    // Cleared before the reply is released so that Abort and the destructor do not touch it
    // afterwards.
    m_reply = nullptr;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // The timeout and size flags are tested before the cancel case because their abort() also
    // leaves OperationCanceledError on the reply.
    if (result.timedOut) {
        result.status = 408;
        result.error = webtext::sRequestTimedOut.toString();
    } else if (result.tooLarge) {
        // The limit is shown in whole MiB, rounded down by integer division.
        result.error = webtext::sTooLarge.toString().arg(m_options.maxDownloadBytes / (1024 * 1024));
    } else if (m_aborted || reply->error() == QNetworkReply::OperationCanceledError) {
        result.cancelled = true;
        result.error = webtext::sDownloadCancelled.toString();
    } else if (status.isValid()) {
        // Any HTTP answer keeps its body; only 200 to 299 count as ok, and other statuses get a
        // message with the code and either the reason phrase or Qt's error text.
        result.status = status.toInt();
        result.body = reply->readAll();
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok)
            result.error = webtext::sHttpError.toString()
                               .arg(result.status)
                               .arg(reason.isEmpty() ? reply->errorString() : reason);
    } else {
        // No HTTP answer at all: unknown host, refused connection, a
        // certificate that does not check out.
        result.error = reply->errorString();
    }
    // deleteLater rather than delete, because signals from the reply may still be waiting to be
    // delivered.
    reply->deleteLater();
    return result;
}

TqsHttpResult TqsHTTP::Get(const QString &address)
{
    return Run(Kind::Get, address, {}, {});
}

TqsHttpResult TqsHTTP::Post(const QString &address, const QByteArray &body, const QString &contentType)
{
    return Run(Kind::Post, address, body, contentType);
}

bool TqsHTTP::GetDocument(const QString &address, QString *text, QString *error)
{
    const TqsHttpResult result = Get(address);
    if (!result.ok) {
        if (error)
            *error = result.error;
        return false;
    }
    // The body is turned into text by DecodeText; on failure text is left untouched.
    if (text)
        *text = DecodeText(result.body).text;
    return true;
}

TqsUrlStatus TqsHTTP::CheckUrl(const QString &address)
{
    // The checker's own texts for the answers it words itself.
    const TqsHttpResult result = Run(Kind::Head, address, {}, {});
    if (result.timedOut)
        return {408, checkertext::sRequestTimedOut.toString()};
    // Matches the exact status and text that Run gives an unusable address, and swaps in the
    // checker's wording.
    if (result.status == 404 && result.error == webtext::sUnknownProtocol)
        return {404, checkertext::sUnknownProtocol.toString()};
    // Status 0 covers a failure with no HTTP answer, a cancellation and an oversized download,
    // each keeping its own message.
    if (result.status == 0)
        return {0, result.error};
    QString reason = result.error;
    // Keeps only what follows the first ": " in the error text, and the whole text when there is
    // none; a 2xx result reports an empty reason.
    const qsizetype colon = reason.indexOf(QLatin1String(": "));
    if (colon >= 0)
        reason = reason.mid(colon + 2);
    return {result.status, result.ok ? QString() : reason};
}

} // namespace skelmar
