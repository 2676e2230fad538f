#pragma once

// Addresses as Open from Web treats them: what the user typed made into an
// address, the base that relative references of a page resolve against, the
// name part shown while downloading, and what a downloaded sheet starts with.

#include "editor/FileTypes.h"

#include <QString>

namespace skelmar {

// The dialog's field made into an address: trimmed; "http://www." alone is
// empty; without "://" it gets "http://" in front.
QString NormalizeTypedAddress(const QString &typed);

// The base for the relative references of a page at address: the address
// itself when it ends with "/"; the address and "/" for a bare server
// ("http://host"); otherwise the address up to and including its last "/".
QString WebBaseAddress(const QString &address);

// The text after the address's last "/" or "\".
QString AddressNamePart(const QString &address);

// The path of an address without its query and fragment, for extension tests.
QString AddressPath(const QString &address);

// Whether the address names a style sheet or an HTML document by its extension.
bool IsStyleSheetAddress(const QString &address, const TqsFileTypeSettings &types);
bool IsHtmlAddress(const QString &address, const TqsFileTypeSettings &types);

// A downloaded sheet as it opens: a comment naming its address, a blank line,
// then the text.
QString RemoteSheetText(const QString &address, const QString &text);

// The style sheets a downloaded page links or imports (link tags inside HTML
// comments ignored), resolved against WebBaseAddress(address).
QStringList RemoteStyleSheetsOfPage(const QString &pageText, const QString &address);

} // namespace skelmar
