#pragma once

// "info.dat", the settings of a site: an INI text written in a fixed order.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace skelmar {

inline constexpr QStringView kSiteVersion = u"2.5";

struct TqsSiteInfo
{
    QString rootFolder;
    QDate lastRebuild;
    bool showIds = true;
    bool includeSubDirs = true;
    QString siteVersion = kSiteVersion.toString();
    QString serverRoot;
    QString htmlExcludePattern;
    QString mapFrom;
    QString mapTo;
    bool skipComments = false;
    bool skipScripts = false;
    QStringList excludedFolders;
};

// The file's bytes, CR LF line breaks, UTF-8.
QByteArray WriteSiteInfo(const TqsSiteInfo &info);
// Reads what is there; missing values keep their defaults and a missing or
// unreadable rebuild date becomes `today`.
TqsSiteInfo ReadSiteInfo(const QByteArray &bytes, const QDate &today);

// "mm/dd/yyyy"; read by position, the separators unchecked.
QString FormatRebuildDate(const QDate &date);
QDate ParseRebuildDate(const QString &text);

} // namespace skelmar
