#include "checker/u_StyleCheckerUrls.h"

#include <QFileInfo>
#include <QUrl>

namespace skelmar {

QString ExtractCheckedUrl(const QString &value)
{
    const int open = value.indexOf(QLatin1String("url("), 0, Qt::CaseInsensitive);
    if (open < 0)
        return {};
    const int close = value.indexOf(QLatin1Char(')'), open + 4);
    if (close < 0)
        return {};
    QString inside = value.mid(open + 4, close - open - 4);
    inside.remove(QLatin1Char('"'))
        .remove(QLatin1Char('\''))
        .remove(QLatin1Char('('))
        .remove(QLatin1Char(')'));
    return inside.trimmed();
}

namespace {

// A scheme as RFC 3986 writes it, followed by ':'. One letter is a Windows
// drive ("C:/img/a.gif"), which names no file on this system either.
bool HasScheme(const QString &address)
{
    const int colon = address.indexOf(QLatin1Char(':'));
    if (colon < 1)
        return false;
    for (int i = 0; i < colon; ++i) {
        const QChar c = address.at(i);
        const bool ok = c.isLetter() || (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        if (!ok || c.unicode() > 127)
            return false;
    }
    return true;
}

} // namespace

TqsCheckedUrl ClassifyCheckedUrl(const QString &address, const QString &sheetPath)
{
    const QString text = address.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return {};
    if (text.contains(QLatin1String("://"))) {
        if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QString local = QUrl(text).toLocalFile();
            return local.isEmpty() ? TqsCheckedUrl{} : TqsCheckedUrl{TqsUrlKind::Local, local};
        }
        return {TqsUrlKind::Remote, text};
    }
    if (HasScheme(text) || text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')))
        return {};
    if (sheetPath.isEmpty())
        return {};
    const QFileInfo sheet(sheetPath);
    if (!sheet.isAbsolute())
        return {};
    const QUrl base = QUrl::fromLocalFile(sheet.absolutePath() + QLatin1Char('/'));
    const QUrl resolved = base.resolved(QUrl(text, QUrl::TolerantMode));
    if (!resolved.isLocalFile())
        return {};
    const QString local = resolved.toLocalFile();
    return local.isEmpty() ? TqsCheckedUrl{} : TqsCheckedUrl{TqsUrlKind::Local, local};
}

} // namespace skelmar
