/*
 * Path and address helpers for references in HTML: resolving a reference against a document or
 * base folder, making relative folder paths, percent-encoding and decoding, attribute escaping,
 * entity decoding, and finding a local path's spelling on disk. ResolveReference picks among file
 * URLs, address bases, root-relative and document-relative references; the last cases go through
 * ResolveLink and JoinSteps, which apply "." and ".." steps without climbing above a root. Local
 * results lose any query or fragment, are decoded, and are matched to the letter case found on
 * disk.
 */
#include "sites/u_HTMLProcs.h"

#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace skelmar {

namespace {

// The "scheme://host/" part of an address, with its final "/" (added when
// the address has no path); empty for anything else.
QString ServerRoot(const QString &address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return {};
    const qsizetype slash = address.indexOf(u'/', scheme + 3);
    if (slash < 0)
        return address + u'/';
    return address.left(slash + 1);
}

// Whether a reference names its own scheme ("http:", "mailto:"): a ":" before
// any "/", "?" or "#".
bool HasScheme(const QString &reference)
{
    // A ":" before any "/", "?" or "#" means a scheme, so "x:y" counts but "a/b:c" does not.
    for (const QChar c : reference) {
        if (c == u':')
            return true;
        if (c == u'/' || c == u'?' || c == u'#')
            return false;
    }
    return false;
}

// Applies "." and ".." steps of `relative` to the folder `base` (which ends
// in "/"); `root` is the part of base that ".." never leaves ("/" for a local
// path, the server root for an address). A query or fragment is left alone.
QString JoinSteps(const QString &root, const QString &base, const QString &relative)
{
    QString path = relative;
    QString tail;
    const qsizetype tailAt = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (tailAt >= 0) {
        tail = path.mid(tailAt);
        path.truncate(tailAt);
    }
    // The folders of base below root; empty parts from doubled slashes are dropped.
    QStringList folders = base.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    const QStringList steps = path.split(u'/');
    QStringList out = folders;
    // Example: root "/", base "/a/b/", relative "../c.css": folders [a, b], ".." leaves [a], then
    // "c.css" gives "/a/c.css". A ".." with no folder left stays at root.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        const bool last = i == steps.size() - 1;
        if (step == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
            if (last)
                out << QString(); // "a/.." names a folder: keep the final "/"
        } else if (step == QLatin1String(".")) {
            if (last)
                out << QString();
        } else if (!step.isEmpty() || last) {
            out << step;
        }
    }
    return root + out.join(u'/') + tail;
}

int HexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    // -1 marks a character that is not a hex digit.
    return -1;
}

QString DecodeEscapes(const QString &text, bool plusIsBlank)
{
    // Text with nothing to decode comes back unchanged.
    if (!text.contains(u'%') && !(plusIsBlank && text.contains(u'+')))
        return text;
    // One pass over the text: a decoded "%" is a character, never the start
    // of another escape.
    QByteArray bytes;
    // Escapes are decoded as bytes of the UTF-8 form, so an escaped multi-byte sequence becomes
    // one character.
    const QByteArray utf8 = text.toUtf8();
    bytes.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c == '+' && plusIsBlank) {
            bytes += ' ';
            continue;
        }
        if (c == '%' && i + 2 < utf8.size()) {
            const int high = HexValue(QChar::fromLatin1(utf8.at(i + 1)));
            const int low = HexValue(QChar::fromLatin1(utf8.at(i + 2)));
            // "%00" is never decoded and stays as written.
            if (high >= 0 && low >= 0 && high * 16 + low != 0) {
                bytes += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += c;
    }
    // Decoded bytes that are not valid UTF-8 are read by DecodeWindows1252 instead.
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

QString PercentByte(uchar byte)
{
    // Two upper-case hex digits: byte 0x2F gives "%2F".
    return QStringLiteral("%%1").arg(uint(byte), 2, 16, QLatin1Char('0')).toUpper();
}

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool IsAddress(const QString &reference)
{
    // Any "://" anywhere counts, not only after a leading scheme.
    return reference.contains(QLatin1String("://"));
}

bool IsLocalPath(const QString &path)
{
    // "/x" is local; "//host/x" and anything holding "://" are not.
    return path.startsWith(u'/') && !path.startsWith(QLatin1String("//")) && !IsAddress(path);
}

QString FolderPart(const QString &path)
{
    // "/a/b.css" gives "/a/"; a path without "/" gives an empty folder.
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString NamePart(const QString &path)
{
    // Everything after the last "/", or the whole path when it has none.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString WithFolderSlash(const QString &folder)
{
    const QString trimmed = folder.trimmed();
    // An empty or blank folder stays empty rather than becoming "/".
    if (trimmed.isEmpty() || trimmed.endsWith(u'/'))
        return trimmed;
    return trimmed + u'/';
}

QString NormalizeSeparators(const QString &path)
{
    QString out = path;
    out.replace(u'\\', u'/');
    return out;
}

QString ResolveLink(const QString &base, const QString &reference)
{
    // Only base's folder is used; its file name is dropped.
    const QString folder = FolderPart(NormalizeSeparators(base));
    const QString ref = NormalizeSeparators(reference);
    if (ref.isEmpty())
        return folder;
    if (folder.isEmpty())
        return ref;
    // A bare fragment attaches to the folder, not to base's file name.
    if (ref.startsWith(u'#'))
        return folder + ref;
    if (HasScheme(ref))
        return ref;
    const bool address = IsAddress(folder);
    const QString root = address ? ServerRoot(folder) : QStringLiteral("/");
    if (ref.startsWith(u'/')) {
        // "//host/..." keeps the base's scheme; "/x" starts at the root.
        if (ref.startsWith(QLatin1String("//")) && address)
            return folder.left(folder.indexOf(u':') + 1) + ref;
        return JoinSteps(root, root, ref.mid(1));
    }
    if (!folder.startsWith(root))
        return folder + ref; // a relative base: nothing to climb above
    return JoinSteps(root, folder, ref);
}

QString ResolveReference(const QString &reference, const QString &documentFile, const QString &baseFolder)
{
    QString resolved;
    const QString ref = reference.trimmed();
    // Four cases in order: a file URL; an address base folder, against which the reference is
    // resolved instead of the document; a root-relative reference; anything else, resolved against
    // the document.
    if (ref.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        resolved = FileUrlToPath(ref);
    else if (IsAddress(baseFolder))
        resolved = ResolveLink(FolderPart(NormalizeSeparators(baseFolder)), ref);
    else if (ref.startsWith(u'/') || ref.startsWith(u'\\')) {
        if (ref.startsWith(QLatin1String("//")) || ref.startsWith(QLatin1String("\\\\")))
            return ResolveLink(documentFile, ref); // another server, never a local file
        QString folder = NormalizeSeparators(baseFolder);
        if (!folder.endsWith(u'/'))
            folder += u'/';
        // Like a server's root, the base folder is as high as ".." goes.
        resolved = JoinSteps(folder, folder, NormalizeSeparators(ref).mid(1));
    } else
        resolved = ResolveLink(documentFile, ref);
    if (IsLocalPath(resolved)) {
        const qsizetype tail = resolved.indexOf(QRegularExpression(QStringLiteral("[?#]")));
        if (tail >= 0)
            resolved.truncate(tail); // a file on disk has no query or fragment
        // Escapes are decoded after the query is cut, then the path takes the letter case found on
        // disk.
        resolved = OnDiskSpelling(DecodePathEscapes(resolved));
    }
    return resolved;
}

// Both arguments are folders; the result ends in "/", or is empty when they are the same folder.
QString MakeRelativePath(const QString &from, const QString &to)
{
    QString target = NormalizeSeparators(to);
    if (!target.isEmpty() && !target.endsWith(u'/'))
        target += u'/';
    // With no source the target comes back absolute.
    if (from.isEmpty())
        return target;
    QString source = NormalizeSeparators(from);
    if (!source.endsWith(u'/'))
        source += u'/';
    const QString sourceRoot = IsAddress(source) ? ServerRoot(source) : QStringLiteral("/");
    const QString targetRoot = IsAddress(target) ? ServerRoot(target) : QStringLiteral("/");
    // Different servers, or a local folder against an address, give the target unchanged.
    if (sourceRoot != targetRoot || !source.startsWith(sourceRoot) || !target.startsWith(targetRoot))
        return target;
    const QStringList a = source.mid(sourceRoot.size()).split(u'/', Qt::SkipEmptyParts);
    const QStringList b = target.mid(targetRoot.size()).split(u'/', Qt::SkipEmptyParts);
    qsizetype common = 0;
    while (common < a.size() && common < b.size() && a.at(common) == b.at(common))
        ++common;
    // Example: from "/site/a/" to "/site/css/": the common part is [site], so one "../" then
    // "css/", giving "../css/".
    QString out = QStringLiteral("../").repeated(a.size() - common);
    for (qsizetype i = common; i < b.size(); ++i)
        out += b.at(i) + u'/';
    return out;
}

QString FileUrlToPath(const QString &text)
{
    if (!text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return text;
    QString rest = text.mid(5);
    // "file:///p" and "file://localhost/p" name the local "/p"; "file:/p" too.
    if (rest.startsWith(QLatin1String("//localhost/"), Qt::CaseInsensitive))
        rest = rest.mid(11);
    else if (rest.startsWith(QLatin1String("///")))
        rest = rest.mid(2);
    rest = NormalizeSeparators(DecodePathEscapes(rest));
    return rest;
}

QString DecodeUrl(const QString &text)
{
    // '+' becomes a blank, as in form data; DecodePathEscapes keeps '+'.
    return DecodeEscapes(text, true);
}

QString DecodePathEscapes(const QString &text)
{
    return DecodeEscapes(text, false);
}

QString EncodeUrl(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString normal = text;
    // Line breaks are made LF first, so each encodes as "%0A" and CR LF adds no "%0D".
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QString out;
    const QByteArray utf8 = normal.toUtf8();
    for (const char c : utf8) {
        // Only ASCII letters and digits stay; a blank becomes "+", and every other UTF-8 byte an
        // escape.
        if (IsAsciiAlnum(c))
            out += QLatin1Char(c);
        else if (c == ' ')
            out += u'+';
        else
            out += PercentByte(uchar(c));
    }
    return out;
}

QString EncodeHrefPath(const QString &path)
{
    // '/' and the reserved sub-delimiters stay so the path keeps its structure; '%' is not among
    // them, so "%20" in the input becomes "%2520".
    static const QByteArray kPlain = QByteArrayLiteral("/-._~!$&'()*+,;=:@");
    QString out;
    const QByteArray utf8 = path.toUtf8();
    for (const char c : utf8) {
        if (IsAsciiAlnum(c) || kPlain.contains(c))
            out += QLatin1Char(c);
        else
            out += PercentByte(uchar(c));
    }
    return out;
}

QString EscapeAttribute(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString DecodeHtmlEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    static const struct
    {
        QLatin1String name;
        QChar c;
    } kNamed[] = {{QLatin1String("amp"), u'&'},
                  {QLatin1String("quot"), u'"'},
                  {QLatin1String("apos"), u'\''},
                  {QLatin1String("lt"), u'<'},
                  {QLatin1String("gt"), u'>'}};
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semicolon = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
        // An entity name is 1 to 9 characters between "&" and ";"; longer runs are not looked at.
        if (semicolon > i + 1 && semicolon - i <= 10) {
            const QString entity = text.mid(i + 1, semicolon - i - 1);
            bool decoded = false;
            for (const auto &named : kNamed) {
                // Named entities match ignoring case, so "&AMP;" decodes too.
                if (entity.compare(named.name, Qt::CaseInsensitive) == 0) {
                    out += named.c;
                    decoded = true;
                }
            }
            if (!decoded && entity.startsWith(u'#')) {
                bool ok = false;
                const uint code = entity.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                      ? entity.mid(2).toUInt(&ok, 16)
                                      : entity.mid(1).toUInt(&ok, 10);
                // A numeric entity decodes only to a printable, non-zero code point in Unicode
                // range; otherwise the "&" is kept and scanning goes on with the next character.
                if (ok && code > 0 && code <= 0x10FFFF && QChar::isPrint(char32_t(code))) {
                    out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
                    decoded = true;
                }
            }
            if (decoded) {
                i = semicolon;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QString OnDiskSpelling(const QString &path)
{
    // An existing path, and any path that is not local, comes back as it is.
    if (!IsLocalPath(path) || QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const QString exact = current + part;
        // An exact name on disk is preferred; only when it is missing are the folder's entries
        // searched ignoring case.
        if (QFileInfo::exists(exact)) {
            current = exact;
        } else {
            const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden |
                                                                QDir::System | QDir::NoDotAndDotDot);
            QString match;
            int matches = 0;
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    ++matches;
                }
            }
            if (matches != 1)
                return path; // missing, or a case-only collision: no guess
            current += match;
        }
        // A "/" joins the parts, and ends the result only when the input ended in one.
        if (i + 1 < parts.size() || path.endsWith(u'/'))
            current += u'/';
    }
    return current;
}

} // namespace skelmar
