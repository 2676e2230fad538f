#pragma once

// The addresses of the program's web pages. They carry the program's file
// name, never its full path: the folder a user installed into is nobody
// else's business.

#include <QDate>
#include <QString>
#include <QUrl>

namespace skelmar {

// The program's pages by number: 1 home page, 2 ordering, 3 support.
QUrl MakerPageUrl(int page, const QString &programPath);
// The news page: the program's version and file name and the date of the
// previous visit (empty for none), as stored in LastWebView ("MMddyyyy").
QUrl NewsPageUrl(const QString &programPath, const QString &lastVisit);
// A date as LastWebView stores it.
QString LastWebViewText(const QDate &date);

} // namespace skelmar
