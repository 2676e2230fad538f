#pragma once

// Paths and addresses as HTML documents write them: resolving a reference to
// a file or address, the relative path from one folder to another for an
// href, file: addresses and "%" escapes.
//
// Local paths here are absolute POSIX paths ("/home/me/site/a.css"); an
// address is anything with "://". File names compare with case, as the file
// system does.

#include <QString>

namespace skelmar {

// Whether a reference is a web address (or any "scheme://").
bool IsAddress(const QString &reference);
// Whether a path is an absolute local path (and not an address).
bool IsLocalPath(const QString &path);

// Everything up to and including the last "/" (empty when there is none).
QString FolderPart(const QString &path);
// Everything after the last "/".
QString NamePart(const QString &path);

// A folder with its final "/"; blank stays empty.
QString WithFolderSlash(const QString &folder);

// "\" becomes "/": authors on other systems write either.
QString NormalizeSeparators(const QString &path);

// A relative reference made absolute against a base folder or address.
// ".." steps leave one folder each but never climb above the root of the
// path or the server; "." steps are dropped.
QString ResolveLink(const QString &base, const QString &reference);

// A reference as an HTML document writes it (an href, an @import) made
// absolute: file: addresses become paths; against a web base folder it
// resolves as a browser would; a root-relative reference ("/css/a.css") is
// taken from the base folder; anything else from the document's folder. A
// local result has its "%" escapes decoded and, when it does not exist as
// written, the on-disk spelling of the one file that matches it without
// regard to case.
QString ResolveReference(const QString &reference, const QString &documentFile, const QString &baseFolder);

// The path from one folder to another, as an href writes it: empty for the
// same folder, otherwise ending in "/"; "to" unchanged when the two share no
// root (another server, or a local folder and an address).
QString MakeRelativePath(const QString &from, const QString &to);

// A file: address as a local path; any other text as it is.
QString FileUrlToPath(const QString &text);

// "+" becomes a blank and every "%XX" escape its byte, once, left to right;
// the bytes are read as UTF-8 (Windows-1252 when they are not valid UTF-8).
// An escape that is not two hexadecimal digits, or that stands for NUL, is
// kept as written.
QString DecodeUrl(const QString &text);
// As DecodeUrl, but "+" stays: a path may hold a plus sign.
QString DecodePathEscapes(const QString &text);

// Form encoding: ASCII letters and digits stay, a blank becomes "+", line
// breaks become CR LF and then lose their CR, and every other byte of the
// text's UTF-8 form becomes "%XX". A blank text gives an empty result.
QString EncodeUrl(const QString &text);

// A relative path made fit for an href: "/" and the characters a path may
// hold unescaped stay; everything else (blanks, "%", "#", "?", quotes,
// non-ASCII) becomes "%XX" of its UTF-8 bytes.
QString EncodeHrefPath(const QString &path);

// Text made safe inside a double-quoted HTML attribute.
QString EscapeAttribute(const QString &text);
// The character references an attribute value may hold, decoded: the named
// ones HTML authors use in hrefs and numeric ones.
QString DecodeHtmlEntities(const QString &text);

// The spelling on disk of a local path: the path itself when it exists,
// otherwise the one path whose components match it without regard to case;
// the path as given when none or several match.
QString OnDiskSpelling(const QString &path);

} // namespace skelmar
