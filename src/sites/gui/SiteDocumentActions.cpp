/*
 * Sends document keys to the host according to two tests: whether a key is an address or an
 * existing local file, and whether the site counts it as a style sheet. Keys that are neither an
 * address nor an existing file are skipped without notice.
 */
#include "sites/gui/SiteDocumentActions.h"

#include "sites/SiteGrouping.h"
#include "sites/gui/SiteHost.h"
#include "sites/qsSkelmarSite.h"

#include <QFileInfo>

namespace skelmar {

bool IsExistingLocalFile(const QString &key)
{
    // Empty keys and addresses are rejected before the file system is queried; folders fail
    // isFile.
    return !key.isEmpty() && !IsAddressKey(key) && QFileInfo(key).isFile();
}

void EditSiteDocuments(const TqsSkelmarSite &site, ISiteHost &host, const QStringList &files)
{
    QStringList sheets;
    for (const QString &file : files) {
        const bool sheet = site.IsStyleSheetKey(file);
        if (IsAddressKey(file)) {
            if (sheet)
                host.OpenStyleSheetFromWeb(file);
        } else if (IsExistingLocalFile(file)) {
            if (sheet)
                sheets << file;
            else
                host.OpenInHtmlEditor(file);
        }
    }
    // Local sheets are gathered during the loop and sent in a single call afterwards.
    if (!sheets.isEmpty())
        host.OpenStyleSheets(sheets);
}

void BrowseSiteDocuments(const TqsSkelmarSite &site, ISiteHost &host, const QStringList &files)
{
    for (const QString &file : files) {
        if (!site.IsStyleSheetKey(file) && (IsAddressKey(file) || IsExistingLocalFile(file)))
            host.OpenWithSystem(file);
    }
}

bool CanEditSiteDocument(const TqsSkelmarSite &site, const QString &focused)
{
    return IsExistingLocalFile(focused) || (IsAddressKey(focused) && site.IsStyleSheetKey(focused));
}

bool CanBrowseSiteDocument(const TqsSkelmarSite &site, const QString &focused)
{
    return IsExistingLocalFile(focused) && !site.IsStyleSheetKey(focused);
}

} // namespace skelmar
