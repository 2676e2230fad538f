#pragma once

// The document commands the site views share: Edit, Browse, Download and
// Properties on a set of catalogued documents, and when each is allowed.

#include <QStringList>

namespace skelmar {

class ISiteHost;
class TqsSkelmarSite;

// Every selected existing style sheet goes to the editor (all together),
// every existing HTML document to the HTML editor, every style sheet
// address to Open from Web.
void EditSiteDocuments(const TqsSkelmarSite &site, ISiteHost &host, const QStringList &files);
// Every HTML document that is an address or an existing file, with the desktop.
void BrowseSiteDocuments(const TqsSkelmarSite &site, ISiteHost &host, const QStringList &files);

bool CanEditSiteDocument(const TqsSkelmarSite &site, const QString &focused);
bool CanBrowseSiteDocument(const TqsSkelmarSite &site, const QString &focused);
bool IsExistingLocalFile(const QString &key);

} // namespace skelmar
