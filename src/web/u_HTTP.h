#pragma once

// The program's one HTTP client: GET, HEAD and POST over QNetworkAccessManager
// with the program's proxy, user agent, time-out and login settings, called
// in a blocking style. While a request runs a local event loop turns, so the
// window repaints and a Cancel button can reach Abort(); callers must
// tolerate that re-entry. Used on the thread that made it (the GUI thread,
// or the CLI's main thread).
//
// Only http and https are fetched. Credentials go only to addresses inside
// the login domain (same scheme, host, port and path prefix), never when no
// domain is set. Every download has an inactivity time-out and a size limit.

#include "checker/u_StyleCheckerUrls.h"
#include "settings/SettingDefaults.h"
#include "sites/qsSkelmarSite.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QNetworkAccessManager;
class QAuthenticator;

namespace skelmar {

class Settings;

inline constexpr qint64 kDefaultDownloadLimit = 64LL * 1024 * 1024;

// What a client is made with; HttpOptionsFromSettings reads the user's.
struct TqsHttpOptions
{
    QString proxyName;
    int proxyPort = setting_default::ProxyPort;
    QString proxyUserName;
    QString proxyPassword;
    QString userAgent = setting_default::HTTPUserAgent.toString();
    // The HEAD request's whole time, and how long a download may go without
    // receiving anything.
    int timeoutMs = setting_default::HTTPTimeout;
    QString userName;
    QString password;
    QString loginDomain;
    qint64 maxDownloadBytes = kDefaultDownloadLimit;
};

// The proxy, agent (its text looked up in the user-agent list), time-out and
// login from the settings.
TqsHttpOptions HttpOptionsFromSettings(const Settings &settings);

// Whether credentials may be sent to address: the login domain (with
// "http://" put in front when it has no scheme) and the address have the
// same scheme, host and port, and the address's path lies inside the
// domain's path, segment by segment. "localhost" and "127.0.0.1" are one
// host. An empty domain matches nothing.
bool LoginDomainMatches(const QString &loginDomain, const QString &address);

// The outcome of one request.
struct TqsHttpResult
{
    bool ok = false;
    int status = 0;  // HTTP status; 408 on a time-out; 0 when no answer came
    QString error;   // ready to show: "code: reason", or the network's reason
    QByteArray body; // the answer (also of an HTTP error)
    bool cancelled = false;
    bool timedOut = false;
    bool tooLarge = false;
};

class TqsHTTP : public QObject, public ISiteDocumentFetcher, public ITqsUrlFetcher
{
    Q_OBJECT

public:
    explicit TqsHTTP(TqsHttpOptions options = {}, QObject *parent = nullptr);
    ~TqsHTTP() override;

    // (Re)reads the user's settings into the client.
    void ApplySettings(const Settings &settings);
    const TqsHttpOptions &Options() const { return m_options; }

    // Downloads a document: true with the decoded text, false with a text
    // ready to show in *error ("404: Not Found", "Unknown protocol" ...).
    bool GetDocument(const QString &address, QString *text, QString *error) override;
    TqsHttpResult Get(const QString &address);
    // Posts a form (or any body) and takes the answer.
    TqsHttpResult Post(const QString &address, const QByteArray &body, const QString &contentType);
    // A HEAD request: the status, 408 after the time-out, 404 for a scheme
    // that is not fetched.
    TqsUrlStatus CheckUrl(const QString &address) override;

    // Stops the request under way (from a Cancel button while it waits); the
    // request then ends as cancelled. Also stops requests made later, until
    // ResetAbort().
    void Abort() override;
    void ResetAbort() { m_aborted = false; }
    bool WasAborted() const { return m_aborted; }

signals:
    // Bytes received so far; total -1 while unknown.
    void Progress(qint64 received, qint64 total);

private:
    enum class Kind
    {
        Get,
        Head,
        Post
    };
    TqsHttpResult Run(Kind kind, const QString &address, const QByteArray &body, const QString &contentType);
    QNetworkRequest MakeRequest(const QUrl &url) const;
    void Authenticate(QNetworkReply *reply, QAuthenticator *authenticator);
    void ApplyProxy();

    TqsHttpOptions m_options;
    QNetworkAccessManager *m_manager; // child of this
    QNetworkReply *m_reply = nullptr; // the request under way
    bool m_aborted = false;
};

} // namespace skelmar
