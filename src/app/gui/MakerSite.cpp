/*
 * Builds the addresses of the program's web pages from one fixed site base plus a path, then query
 * items: the page number or the previous visit, the program's bare file name and a version string;
 * it also writes a date as zero-padded month, day and four-digit year digits.
 */
#include "app/gui/MakerSite.h"

#include <QFileInfo>
#include <QUrlQuery>

namespace skelmar {

namespace {

const QString kSite = QStringLiteral("https://www.example.net/skelmar/");
const QString kVersion = QStringLiteral("2.5");

QString ProgramFile(const QString &programPath)
{
    // Only the last part of the path is kept: /usr/local/bin/editor gives editor.
    return QFileInfo(programPath).fileName();
}

} // namespace

QUrl MakerPageUrl(int page, const QString &programPath)
{
    QUrl url(kSite + QStringLiteral("page"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::number(page));
    query.addQueryItem(QStringLiteral("program"), ProgramFile(programPath));
    query.addQueryItem(QStringLiteral("version"), kVersion);
    url.setQuery(query);
    return url;
}

QUrl NewsPageUrl(const QString &programPath, const QString &lastVisit)
{
    QUrl url(kSite + QStringLiteral("news"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), kVersion);
    query.addQueryItem(QStringLiteral("program"), ProgramFile(programPath));
    query.addQueryItem(QStringLiteral("last"), lastVisit);
    url.setQuery(query);
    return url;
}

QString LastWebViewText(const QDate &date)
{
    return date.toString(QStringLiteral("MMddyyyy"));
}

} // namespace skelmar
