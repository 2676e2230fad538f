/*
 * LoopbackServer keeps one growing buffer per socket. Read waits for the end of the headers and
 * for Content-Length body bytes, then records the request, picks a route by its path with the
 * query removed, and writes a reply that closes the connection. Routes are functions, so a reply
 * can depend on the request, as NeedsLogin's does on the authorization header. Tests read requests
 * directly and clear it between cases.
 */
#pragma once

// A tiny HTTP server on 127.0.0.1 for the web tests: answers each request
// from a table of routes and records what came in. It runs on the test's
// thread; the client under test turns the event loop while it waits, which
// is when the server reads and answers.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace skelmar::test {

struct RecordedRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;
};

struct CannedResponse
{
    CannedResponse() = default;
    CannedResponse(int status_, QByteArray reason_, QByteArray body_, QByteArray contentType_ = "text/css",
                   QList<QPair<QByteArray, QByteArray>> headers_ = {})
        : status(status_), reason(std::move(reason_)), body(std::move(body_)),
          contentType(std::move(contentType_)), headers(std::move(headers_))
    {}

    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QByteArray contentType = "text/css";
    QList<QPair<QByteArray, QByteArray>> headers;
    bool silent = false; // never answer (a server that hangs)
};

class LoopbackServer : public QObject
{
public:
    using Route = std::function<CannedResponse(const RecordedRequest &)>;

    LoopbackServer()
    {
        // Listening with no port given lets the system pick a free one; Port reports which.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Each socket is parented to the server, so it lives until the server is destroyed
                // and its pointer stays valid as a key in m_buffers.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            }
        });
    }

    quint16 Port() const { return m_server.serverPort(); }
    QString Url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        // Passing "localhost" gives the same port under another host name, which the login-domain
        // tests use.
        return QStringLiteral("http://%1:%2%3").arg(host).arg(Port()).arg(path);
    }

    // An exact path (without the query) gets this answer; others get 404.
    void On(const QByteArray &path, Route route) { m_routes.insert(path, std::move(route)); }
    void On(const QByteArray &path, CannedResponse response)
    {
        m_routes.insert(path, [response](const RecordedRequest &) { return response; });
    }

    QList<RecordedRequest> requests;

private:
    void Read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Nothing is parsed until the blank line ending the headers has arrived. The next
        // readyRead appends more bytes and tries again.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        RecordedRequest request;
        // Splitting on '\n' leaves a '\r' at the end of each line, which the trims below remove.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            // colon > 0 skips lines that have no name before the colon.
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing Content-Length counts as an empty body. For example, if the headers end at
        // index 100 and the length is 10, 114 bytes must be buffered before the request counts.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Removing only the bytes just used keeps any following request in the buffer, but it is
        // parsed only on a later readyRead.
        buffer.remove(0, headerEnd + 4 + length);
        requests.append(request);

        QByteArray path = request.path;
        const qsizetype query = path.indexOf('?');
        if (query >= 0)
            path.truncate(query);
        CannedResponse response;
        if (m_routes.contains(path))
            response = m_routes.value(path)(request);
        else
            response = CannedResponse(404, "Not Found", "missing", "text/plain");
        // A silent route is still recorded but gets no reply, so the client waits until its own
        // time-out or an abort.
        if (response.silent)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
        out += "Content-Type: " + response.contentType + "\r\n";
        for (const auto &[name, value] : response.headers)
            out += name + ": " + value + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        // A HEAD reply keeps the Content-Length of the full body but sends no body bytes.
        if (request.method != "HEAD")
            out += response.body;
        socket->write(out);
        // Closing after each reply matches the Connection: close header, so the client must
        // connect again for any further request, such as a retry with a login.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QByteArray, Route> m_routes;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

// A route that asks for a login and answers 200 once one arrives.
inline LoopbackServer::Route NeedsLogin(QByteArray body)
{
    return [body](const RecordedRequest &request) {
        if (request.headers.contains("authorization"))
            return CannedResponse(200, "OK", body);
        // The WWW-Authenticate header asks for a Basic login. A client that holds a login answers
        // with an authorization header, and then the same route returns 200.
        return CannedResponse(401, "Unauthorized", "login", "text/plain",
                              {{"WWW-Authenticate", "Basic realm=\"docs\""}});
    };
}

} // namespace skelmar::test
