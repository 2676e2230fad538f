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

#include "editor/FileTypes.h"

namespace skelmar {

// What a Ctrl+click on a link does with its address. Only documents of the
// kinds the program knows and web pages open at once; anything else (a
// program, a desktop entry, another scheme) is opened only after the user
// agreed, since opening it could run it.
enum class TqsLinkAction
{
    None,              // not an address (nothing happens)
    MissingFile,       // a local file that does not exist
    OpenStyleSheet,    // opened as a document
    OpenHtml,          // opened in the HTML editor
    OpenImage,         // opened with the system's image viewer
    OpenWebStyleSheet, // opened from the web as a document
    OpenWebPage,       // an http(s) address for the browser
    AskFirst,          // anything else: ask before handing it to the system
};

// The local path of a link address: an absolute path, a file:// URL or a
// drive path; empty for anything else.
QString LinkLocalPath(const QString &address);

TqsLinkAction ClassifyLink(const QString &address, const TqsFileTypeSettings &types, bool fileExists);

} // namespace skelmar
