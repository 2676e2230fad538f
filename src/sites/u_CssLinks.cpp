/*
 * Reads, adds and removes style sheet references in HTML text: link tags, @import statements
 * inside style elements, and whole style elements. A light scanner finds start tags and their ends
 * while honouring quoted attribute values, and every link target is resolved through
 * ResolveReference, so comparisons use resolved paths. InsertStyleSheetReference reads the
 * document, lets InsertReferenceIntoText change a copy, then writes a backup and the new text only
 * once a change is certain. RemoveStyleSheetLink and the query functions reuse the same tag list
 * and target resolution.
 */
#include "sites/u_CssLinks.h"

#include "base/AtomicFile.h"
#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "sites/SitesTexts.h"
#include "sites/u_HTMLProcs.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace skelmar {

namespace {

// Whether the character at `at` ends a tag name: end of text, white space, ">" or the "/" of an
// empty tag, so "<link/>" counts.
bool IsTagNameEnd(const QString &text, qsizetype at)
{
    return at >= text.size() || text.at(at).isSpace() || text.at(at) == u'>' || text.at(at) == u'/';
}

// The first start tag "<name" (any case) at or after `from` that is really
// that element: "<head" is not "<header". -1 when there is none.
qsizetype FindStartTag(const QString &text, QLatin1String name, qsizetype from = 0)
{
    const QString opening = u'<' + QString(name);
    while (true) {
        const qsizetype at = text.indexOf(opening, from, Qt::CaseInsensitive);
        if (at < 0 || IsTagNameEnd(text, at + opening.size()))
            return at;
        // Resume one character later, so "<header" is skipped but a real "<head" after it is still
        // found.
        from = at + 1;
    }
}

// The position just after the ">" that ends the tag starting at `start`;
// a ">" inside a quoted attribute value does not end it. -1 when it never ends.
qsizetype TagEnd(const QString &text, qsizetype start)
{
    // Null while outside quotes; otherwise the quote that opened the value, and only the same
    // character closes it, so an apostrophe inside double quotes stays part of the value.
    QChar quote;
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    // An unterminated tag, or one whose quote never closes, gives -1; callers treat that as no
    // tag.
    return -1;
}

// Skips one line break (CR LF, LF or CR) at `at`.
qsizetype SkipLineBreak(const QString &text, qsizetype at)
{
    if (text.mid(at, 2) == QLatin1String("\r\n"))
        return at + 2;
    if (at < text.size() && (text.at(at) == u'\n' || text.at(at) == u'\r'))
        return at + 1;
    return at;
}

// Half-open range [start, end) of one tag in the text it was found in; the positions hold only
// while that text is unchanged.
struct TagSpan
{
    qsizetype start = 0;
    qsizetype end = 0; // just after the ">"
};

// Every "<link" tag of the text, in order.
QList<TagSpan> LinkTags(const QString &text)
{
    QList<TagSpan> tags;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = FindStartTag(text, QLatin1String("link"), from);
        if (start < 0)
            break;
        const qsizetype end = TagEnd(text, start);
        // An unterminated link tag ends the scan; no later tags are listed.
        if (end < 0)
            break;
        tags.append({start, end});
        // Continue after this tag's ">" so a "<link" inside its attribute values is never found.
        from = end;
    }
    return tags;
}

// The resolved target of a style sheet link tag; empty for any other tag.
QString StyleSheetTarget(const QString &tag, const QString &document, const QString &baseFolder)
{
    // rel must be exactly "stylesheet", ignoring case; a list such as "alternate stylesheet" does
    // not match.
    if (GetAttributeValue(tag, QStringLiteral("rel")).compare(u"stylesheet", Qt::CaseInsensitive) != 0)
        return {};
    // Entities such as "&amp;" are decoded before resolving, so the href is compared as a browser
    // reads it.
    const QString href = DecodeHtmlEntities(GetAttributeValue(tag, QStringLiteral("href")));
    if (href.isEmpty())
        return {};
    return ResolveReference(href, document, baseFolder);
}

// Which of three cases FindInsertionPoint found; WithHeadTexts adds the head tags that case lacks.
enum class HeadPlace
{
    BeforeHeadEnd,  // directly before "</head>"
    AfterHeadStart, // after the head start tag; the head gets its end tag
    NoHead          // the document has no head
};

struct InsertionPoint
{
    HeadPlace place = HeadPlace::NoHead;
    // Position in the text where the new content goes.
    qsizetype at = 0;
};

InsertionPoint FindInsertionPoint(const QString &text)
{
    const qsizetype headStart = FindStartTag(text, QLatin1String("head"));
    if (headStart >= 0) {
        // The end tag is searched from the head start on, so a stray "</head>" before it is
        // ignored.
        const qsizetype headEnd = text.indexOf(QLatin1String("</head>"), headStart, Qt::CaseInsensitive);
        if (headEnd >= 0)
            return {HeadPlace::BeforeHeadEnd, headEnd};
        const qsizetype tagEnd = TagEnd(text, headStart);
        if (tagEnd >= 0)
            return {HeadPlace::AfterHeadStart, SkipLineBreak(text, tagEnd)};
    }
    // A new head belongs inside the html element, after its start tag.
    const qsizetype html = FindStartTag(text, QLatin1String("html"));
    const qsizetype htmlEnd = html >= 0 ? TagEnd(text, html) : -1;
    // Without an html start tag the new head goes at position 0.
    return {HeadPlace::NoHead, htmlEnd >= 0 ? SkipLineBreak(text, htmlEnd) : 0};
}

// The reference wrapped in the head texts that its place needs.
QString WithHeadTexts(const QString &reference, const InsertionPoint &point, const QString &lineBreak)
{
    switch (point.place) {
    case HeadPlace::BeforeHeadEnd:
        return reference + lineBreak;
    case HeadPlace::AfterHeadStart:
        return reference + lineBreak + QStringLiteral("</head>") + lineBreak;
    case HeadPlace::NoHead:
        break;
    }
    // NoHead: a complete head element around the reference, each part on its own line.
    return QStringLiteral("<head>") + lineBreak + reference + lineBreak + QStringLiteral("</head>") +
           lineBreak;
}

QString StyleElement(const QString &content, const QString &lineBreak)
{
    // The content is wrapped in "<!--" and "-->", the form InsertImportIntoStyleElement steps
    // over.
    return QStringLiteral("<style type=\"text/css\">") + lineBreak + QStringLiteral("<!--") + lineBreak +
           content + lineBreak + QStringLiteral("-->") + lineBreak + QStringLiteral("</style>") + lineBreak;
}

QString WithLineBreaks(QString text, const QString &lineBreak)
{
    // Every break is first made LF, so mixed breaks all end up in the document's style. Example:
    // "a\r\nb\rc" with CR LF gives "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (lineBreak != QLatin1String("\n"))
        text.replace(u'\n', lineBreak);
    return text;
}

QString Href(const QString &styleSheet, const QString &document)
{
    // Example: document "/site/a/index.html", sheet "/site/css/main.css":
    // MakeRelativePath("/site/a/", "/site/css/") gives "../css/", so the href is
    // "../css/main.css". Percent-encoding comes before attribute escaping, so an "&" kept by
    // EncodeHrefPath ends as "&amp;".
    const QString relative = MakeRelativePath(FolderPart(document), FolderPart(styleSheet));
    return EscapeAttribute(EncodeHrefPath(relative + NamePart(styleSheet)));
}

// Puts an @import into the first style element. False when the element's
// content never starts.
bool InsertImportIntoStyleElement(QString &text, const QString &statement, const QString &lineBreak)
{
    // Only the first style element is used, even when others follow.
    const qsizetype style = FindStartTag(text, QLatin1String("style"));
    qsizetype at = style >= 0 ? TagEnd(text, style) : -1;
    if (at < 0)
        return false;
    // Steps over spaces, tabs and line breaks only.
    auto skipBlank = [&] {
        while (at < text.size() &&
               (text.at(at) == u' ' || text.at(at) == u'\t' || text.at(at) == u'\r' || text.at(at) == u'\n'))
            ++at;
    };
    skipBlank();
    // Steps over the "<!--" that opens commented style content, so the statement lands inside the
    // comment with the rest of the styles.
    if (text.mid(at, 2) == QLatin1String("<!")) {
        at += 2;
        while (at < text.size() && text.at(at) == u'-')
            ++at;
    }
    // Text ending inside the element leaves no place to insert.
    if (at >= text.size())
        return false;
    // A line break is added only on a side that lacks one; at is at least 1 here, since it lies
    // past the style tag's ">".
    const bool breakBefore = !(text.at(at - 1) == u'\n' || text.at(at - 1) == u'\r');
    const bool breakAfter = !(text.at(at) == u'\n' || text.at(at) == u'\r');
    text.insert(at, (breakBefore ? lineBreak : QString()) + statement + (breakAfter ? lineBreak : QString()));
    return true;
}

bool IsImportedInText(const QString &styleSheet, const QString &text, const QString &document)
{
    QStringList imported;
    // Imports are collected from every style element and resolved against the document's own
    // folder, with no local-only filter.
    GetImportedStyleSheets(GetStyleBlocksText(text), document, FolderPart(document), false, imported);
    // Exact string comparison: the sheet must be given in the resolved form ResolveReference
    // produces.
    return imported.contains(styleSheet);
}

// A name beside the document for its backup that no file has yet.
QString FreeBackupName(const QString &document)
{
    QString name = document + QStringLiteral(".bak");
    // A dangling symbolic link also counts as taken, since QFileInfo::exists follows links.
    // Example: with "doc.html.bak" taken, "doc.html.1.bak" is tried next.
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = document + QStringLiteral(".%1.bak").arg(n);
    return name;
}

// Keeps the document's bytes exactly as they were under a free backup name.
bool WriteBackup(const QString &document, QString *backupFile, QString *errorMessage)
{
    const QString backup = FreeBackupName(document);
    QFile original(document);
    QString why;
    // The raw bytes are copied, not decoded text, so the backup matches the file byte for byte.
    if (!original.open(QIODevice::ReadOnly) ||
        !WriteFileAtomically(backup, original.readAll(), std::nullopt, &why)) {
        if (errorMessage)
            *errorMessage =
                sitetexts::sBackupFailed.toString().arg(backup, why.isEmpty() ? original.errorString() : why);
        return false;
    }
    *backupFile = backup;
    return true;
}

} // namespace

int InsertReferenceIntoText(const QString &styleSheet, const QString &document, const QString &styleSheetText,
                            std::uint8_t options, bool xhtmlCompliant, QString &text)
{
    // All changes go to a copy, so `text` stays untouched on every result but kInsertWritten.
    QString work = text;
    // The line-break style is read from the whole document before anything is stripped.
    const QString lineBreak = LineBreakText(DetectLineBreak(work));
    if (options & ioRemoveBlocks)
        StripStyleElements(work, false);
    if (options & ioRemoveLinks)
        StripStylesheetLinks(work, false);
    // The insertion point is found after stripping, so its position refers to the changed copy.
    const InsertionPoint point = FindInsertionPoint(work);
    // This check comes before the kind of reference is chosen, so it applies to links, blocks and
    // imports alike.
    if (point.place == HeadPlace::NoHead && (options & ioSkipNoHead))
        return kInsertNoHead;
    const QString href = Href(styleSheet, document);

    // Only one kind is inserted: ioLink wins over ioBlock, which wins over ioImport; with none of
    // them the result is kInsertFailed.
    if (options & ioLink) {
        if (IsStyleSheetLinkedInText(styleSheet, work, document))
            return kInsertDuplicate;
        const bool xhtml = (options & ioXhtmlEmptyTag) || xhtmlCompliant;
        const QString tag = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"%2")
                                .arg(href, xhtml ? QStringLiteral(" />") : QStringLiteral(">"));
        work.insert(point.at, WithHeadTexts(tag, point, lineBreak));
    } else if (options & ioBlock) {
        // A style block gets no duplicate check; its text is the style sheet's own, with its line
        // breaks made the document's.
        work.insert(point.at, StyleElement(WithLineBreaks(styleSheetText, lineBreak), lineBreak));
    } else if (options & ioImport) {
        if (IsImportedInText(styleSheet, work, document))
            return kInsertDuplicate;
        const QString statement = QStringLiteral("@import url(\"%1\");").arg(href);
        // An existing style element takes the import; otherwise a new style element holding only
        // the statement is inserted at the head point.
        if (HasStyleElement(work)) {
            if (!InsertImportIntoStyleElement(work, statement, lineBreak))
                return kInsertFailed;
        } else {
            work.insert(point.at, StyleElement(statement, lineBreak));
        }
    } else {
        return kInsertFailed;
    }
    text = work;
    return kInsertWritten;
}

TqsInsertResult InsertStyleSheetReference(const QString &styleSheet, const QString &document,
                                          std::uint8_t options, bool xhtmlCompliant)
{
    TqsInsertResult result;
    DecodedText decoded;
    if (!ReadTextFile(document, &decoded, &result.error))
        return result;
    QString sheetText;
    // The style sheet file is read only when ioBlock is the kind chosen, that is ioBlock set
    // without ioLink, matching the order in InsertReferenceIntoText.
    if ((options & (ioLink | ioBlock)) == ioBlock) {
        DecodedText sheet;
        if (!ReadTextFile(styleSheet, &sheet, &result.error))
            return result;
        sheetText = sheet.text;
    }
    QString text = decoded.text;
    result.code = InsertReferenceIntoText(styleSheet, document, sheetText, options, xhtmlCompliant, text);
    if (result.code != kInsertWritten)
        return result;
    // The backup is written only once a change is certain, so duplicates and skipped documents
    // leave no backup file.
    if (options & ioBackup) {
        if (!WriteBackup(document, &result.backupFile, &result.error)) {
            result.code = kInsertFailed;
            return result;
        }
    }
    // The document keeps the encoding and format it was read with.
    if (!WriteTextAtomically(document, text, decoded.format, &result.error))
        result.code = kInsertFailed;
    return result;
}

bool RemoveStyleSheetLink(const QString &styleSheet, const QString &document, QString *errorMessage,
                          QString *backupFile)
{
    DecodedText decoded;
    if (!ReadTextFile(document, &decoded, errorMessage))
        return false;
    QString &text = decoded.text;
    const QList<TagSpan> tags = LinkTags(text);
    bool removed = false;
    // From the last tag to the first, so earlier positions stay valid.
    for (qsizetype i = tags.size() - 1; i >= 0; --i) {
        const TagSpan &tag = tags.at(i);
        // Each tag is resolved against the document's own folder, the same base
        // IsStyleSheetLinkedInText uses.
        if (StyleSheetTarget(text.mid(tag.start, tag.end - tag.start), document, FolderPart(document)) !=
            styleSheet)
            continue;
        qsizetype start = tag.start;
        // White space before the tag goes too, back to the previous non-blank character; the text
        // after the tag is kept.
        while (start > 0 && (text.at(start - 1) == u' ' || text.at(start - 1) == u'\t' ||
                             text.at(start - 1) == u'\r' || text.at(start - 1) == u'\n'))
            --start;
        text.remove(start, tag.end - start);
        removed = true;
    }
    // With no matching tag nothing is written and no backup is made; false comes with no error
    // message.
    if (!removed)
        return false;
    // The backup is taken from the file on disk before the new text replaces it.
    if (backupFile && !WriteBackup(document, backupFile, errorMessage))
        return false;
    return WriteTextAtomically(document, text, decoded.format, errorMessage);
}

bool IsStyleSheetLinkedInText(const QString &styleSheet, const QString &documentText, const QString &document)
{
    // Quick test: when neither the sheet's file name nor its percent-encoded form appears
    // anywhere, no link can match and the tags are not parsed.
    if (!documentText.contains(NamePart(styleSheet), Qt::CaseInsensitive) &&
        !documentText.contains(EncodeHrefPath(NamePart(styleSheet)), Qt::CaseInsensitive))
        return false;
    for (const TagSpan &tag : LinkTags(documentText)) {
        if (StyleSheetTarget(documentText.mid(tag.start, tag.end - tag.start), document,
                             FolderPart(document)) == styleSheet)
            return true;
    }
    return false;
}

bool IsStyleSheetLinked(const QString &styleSheet, const QString &document)
{
    DecodedText decoded;
    // A document that cannot be read counts as not linking; the error is dropped.
    if (!ReadTextFile(document, &decoded, nullptr))
        return false;
    return IsStyleSheetLinkedInText(styleSheet, decoded.text, document);
}

bool HasImport(const QString &text)
{
    // The single-character test avoids the case-insensitive search in text with no "@".
    return text.contains(u'@') && text.contains(QLatin1String("@import"), Qt::CaseInsensitive);
}

QStringList ImportReferences(const QString &styleText)
{
    QStringList references;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = styleText.indexOf(QLatin1String("@import"), from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        // A statement runs to the next ";"; without one, the scan ends.
        const qsizetype end = styleText.indexOf(u';', at);
        if (end < 0)
            break;
        from = end + 1;
        // 7 is the length of "@import".
        const QString statement = styleText.mid(at + 7, end - at - 7).trimmed();
        QString reference;
        if (statement.startsWith(u'"') || statement.startsWith(u'\'')) {
            // A quoted address may be followed by media queries.
            const qsizetype close = statement.indexOf(statement.at(0), 1);
            reference = statement.mid(1, close < 0 ? -1 : close - 1);
        } else {
            const qsizetype open = statement.indexOf(u'(');
            if (open >= 0) {
                const qsizetype close = statement.indexOf(u')', open);
                // An unclosed parenthesis ends the whole scan, so later statements are not read.
                if (close < 0)
                    break;
                reference = statement.mid(open + 1, close - open - 1);
            } else {
                // No quote and no parenthesis: the first word, up to any white space.
                reference = statement.section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
            }
        }
        // Quotes are removed afterwards, which unwraps url("a.css"). Example: `@import
        // url("a.css") screen;` gives `url("a.css") screen`, then `"a.css"`, then a.css.
        reference.remove(u'"').remove(u'\'');
        reference = reference.trimmed();
        if (!reference.isEmpty())
            references << reference;
    }
    return references;
}

bool GetImportedStyleSheets(const QString &styleText, const QString &document, const QString &baseFolder,
                            bool localOnly, QStringList &list)
{
    // True when any @import reference was found, even when localOnly filtered every one out;
    // `list` is appended to, never cleared.
    bool found = false;
    for (const QString &reference : ImportReferences(styleText)) {
        found = true;
        const QString target = ResolveReference(reference, document, baseFolder);
        if (!localOnly || IsLocalPath(target))
            list << target;
    }
    return found;
}

bool GetLinkedStyleSheets(const QString &html, const QString &document, const QString &baseFolder,
                          std::uint8_t options, QStringList &list)
{
    QString text = html;
    // Only the text up to and including the first "</head>" is searched (7 is its length); a
    // document without one is searched whole.
    const qsizetype headEnd = text.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (headEnd >= 0)
        text.truncate(headEnd + 7);
    // Style contents are often wrapped in "<!--" "-->": imports are read
    // before comments go.
    if ((options & loImports) && HasImport(text)) {
        const QString styles = GetStyleBlocksText(text);
        if (HasImport(styles))
            GetImportedStyleSheets(styles, document, baseFolder, options & loLocalOnly, list);
    }
    if (options & loSkipComments)
        StripDelimited(text, QStringLiteral("<!--"), QStringLiteral("-->"), false, false);
    if (options & loSkipScripts) {
        StripDelimited(text, QStringLiteral("<%"), QStringLiteral("%>"), false, false);
        StripDelimited(text, QStringLiteral("<?"), QStringLiteral("?>"), false, false);
        StripDelimited(text, QStringLiteral("<script"), QStringLiteral("</script>"), true, false);
    }
    // Links are appended after any imports; duplicates are kept.
    for (const TagSpan &tag : LinkTags(text)) {
        const QString target =
            StyleSheetTarget(text.mid(tag.start, tag.end - tag.start), document, baseFolder);
        if (!target.isEmpty() && (!(options & loLocalOnly) || IsLocalPath(target)))
            list << target;
    }
    // The list is not cleared first, so entries the caller already had also make this true.
    return !list.isEmpty();
}

bool GetLinkedStyleSheetsOfFile(const QString &document, const QString &baseFolder, QStringList &list,
                                std::uint8_t options)
{
    DecodedText decoded;
    // An unreadable document gives false, with no error.
    if (!ReadTextFile(document, &decoded, nullptr))
        return false;
    return GetLinkedStyleSheets(decoded.text, document, baseFolder, options, list);
}

} // namespace skelmar
