#pragma once

// The targets of the editor's Ctrl+hover links: the address of a url() value
// or of an @import statement, resolved against the document's folder.
// Local paths keep the platform's "/" separators.

#include <QString>

namespace skelmar {

// The address of an @import statement's text ("@import url("a.css");").
// documentFolder is the folder of the document, or the current folder for an
// untitled one.
QString ResolveImportLink(const QString &token, const QString &documentFolder);

// The address of a url() value. An untitled document (empty folder) gives
// the reference as written.
QString ResolveUrlLink(const QString &token, const QString &documentFolder);

// A reference combined with a base folder or address: a reference with a
// scheme or drive (":") is used as it is; one beginning with "/" or "\" is
// taken from the site root of a web base, or is an absolute path of a local
// one; otherwise each leading ".." step leaves one folder of the base and the
// rest is appended.
QString CombineLink(const QString &reference, const QString &base);

// Where the link characters of an @import statement start and stop inside
// its token: after "@import " and any "url(", without trailing quotes,
// parentheses and ";". [start, end) in the token; empty when nothing is left.
void ImportLinkRange(const QString &token, int &start, int &end);

} // namespace skelmar
