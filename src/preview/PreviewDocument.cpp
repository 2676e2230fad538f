/*
 * Turns a preview request into a file the preview engine can load. PreparePreviewText picks the
 * sample page, or runs the user's document through the text steps: link removal, a style block or
 * an XML style-sheet instruction, url() rewriting and DOCTYPE replacement. BuildPreviewDocument
 * then decides where the result goes, writes it through WriteTextAtomically and registers it with
 * the temp-file list. The text steps take a string and return a new one. A failure comes back as
 * text in TqsBuiltPreview::Error, with Target left empty.
 */
#include "preview/PreviewDocument.h"

#include "base/AtomicFile.h"
#include "preview/u_DocType.h"
#include "preview/u_Mappings.h"
#include "base/TempFiles.h"
#include "sites/u_HTMLProcs.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace skelmar {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString FolderUrl(const QString &folder)
{
    return QUrl::fromLocalFile(WithFolderSlash(folder)).toString(QUrl::FullyEncoded);
}

QString FolderOf(const QString &file)
{
    // An empty file name stays empty instead of being turned into some absolute path.
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

bool IsStyleSheetRel(const QString &linkTag)
{
    // The rel value may be double-quoted, single-quoted or bare. Only one of the three groups
    // captures, so joining them yields the value.
    static const QRegularExpression rel(
        QStringLiteral("\\brel\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = rel.match(linkTag);
    if (!m.hasMatch())
        return false;
    const QString value = m.captured(1) + m.captured(2) + m.captured(3);
    // The value must equal stylesheet after trimming, so "alternate stylesheet" does not count.
    return value.trimmed().compare(u"stylesheet", Qt::CaseInsensitive) == 0;
}

// Only the name of the setting counts: it must not lead out of its folder.
QString TempBaseName(const QString &htmlTempFile)
{
    // fileName() drops any folder part, e.g. "../out/_x" gives "_x"; an empty name falls back to
    // the default.
    const QString name = QFileInfo(htmlTempFile).fileName();
    return name.isEmpty() ? QStringLiteral("_sktmp2") : name;
}

QString ExtensionOf(const QString &file)
{
    const QString ext = FileExtension(file);
    // Adds a dot only when there is an extension, so a file without one gets no lone ".".
    return ext.isEmpty() ? QString() : u'.' + ext;
}

bool Write(const QString &path, const QString &text, const TextFileFormat &format, TqsBuiltPreview &result)
{
    // On failure the writer's message lands in result.Error, which BuildPreviewDocument hands back
    // as it is.
    if (!WriteTextAtomically(path, text, format, &result.Error))
        return false;
    return true;
}

} // namespace

QString RemoveStyleSheetLinks(const QString &html)
{
    // The character classes make the tag name case-insensitive. Every link tag matches, but only
    // the style-sheet ones are cut, and from marks the end of the last cut.
    static const QRegularExpression link(QStringLiteral("<[Ll][Ii][Nn][Kk][^>]*>"));
    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!IsStyleSheetRel(m.captured()))
            continue;
        out += QStringView(html).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
    }
    out += QStringView(html).mid(from);
    return out;
}

QString RemoveXmlStyleSheetInstructions(const QString &xml)
{
    // Case-sensitive: only the lower-case instruction name is removed.
    static const QRegularExpression pi(QStringLiteral("<\\?xml\\-stylesheet[^>]*>"));
    QString out = xml;
    out.remove(pi);
    return out;
}

QString InjectStyleBlock(const QString &html, const QString &styleText)
{
    // With nothing to apply, the document is returned unchanged.
    if (styleText.isEmpty())
        return html;
    // The comment markers wrap the sheet, and StyleElementText stops a "</" inside it from ending
    // the element.
    const QString block = kCrLf + QStringLiteral("<style type=\"text/css\">") + kCrLf +
                          QStringLiteral("<!--") + kCrLf + StyleElementText(styleText) + kCrLf +
                          QStringLiteral("-->") + kCrLf + QStringLiteral("</style>") + kCrLf;
    QString out = html;
    qsizetype at = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    // Only a bare <body> is found here; a body tag with attributes sends the block to the front of
    // the text.
    if (at < 0)
        at = html.indexOf(QLatin1String("<body>"), 0, Qt::CaseInsensitive);
    out.insert(at < 0 ? 0 : at, block);
    return out;
}

QString InsertXmlStyleSheetInstruction(const QString &xml, const QString &styleSheetName)
{
    const qsizetype declaration = xml.indexOf(QLatin1String("<?xml version"), 0, Qt::CaseInsensitive);
    if (declaration < 0)
        return xml;
    const qsizetype end = xml.indexOf(QLatin1String("?>"), declaration);
    if (end < 0)
        return xml;
    const QString instruction =
        kCrLf + QStringLiteral("<?xml-stylesheet href=\"%1\" title=\"skpreview\" type=\"text/css\"?>")
                    .arg(EscapeAttribute(styleSheetName));
    QString out = xml;
    // end + 2 is just past "?>", so the instruction follows the declaration on a line of its own.
    out.insert(end + 2, instruction);
    return out;
}

QString InsertBaseHref(const QString &html, const QString &folder)
{
    if (html.contains(QLatin1String("<base href"), Qt::CaseInsensitive))
        return html;
    const QString line =
        kCrLf + u'\t' + QStringLiteral("<base href=\"%1\">").arg(EscapeAttribute(FolderUrl(folder)));
    QString out = html;
    const qsizetype head = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    // head + 6 is just past "<head>", e.g. in "<html><head>" the line goes in at index 12. A head
    // tag with attributes is not found, and the line goes at the very front.
    out.insert(head < 0 ? 0 : head + 6, line);
    return out;
}

QString RewriteUrls(const QString &styleText, const QString &folder)
{
    const QUrl base = QUrl::fromLocalFile(WithFolderSlash(folder));
    QString out;
    out.reserve(styleText.size() + 64);
    qsizetype from = 0;
    for (;;) {
        // Each pass copies the text up to and including "url(", then the reference (rewritten or
        // untouched), then the ")". An unclosed url( stops the loop, and the rest is copied
        // unchanged.
        const qsizetype open = styleText.indexOf(QLatin1String("url("), from, Qt::CaseInsensitive);
        if (open < 0)
            break;
        const qsizetype start = open + 4;
        // The first ")" closes the reference, so a reference containing ")" is cut there.
        const qsizetype close = styleText.indexOf(u')', start);
        if (close < 0)
            break;
        out += QStringView(styleText).mid(from, start - from);
        const QString inner = styleText.mid(start, close - start);
        QString reference = inner.trimmed();
        QString quote;
        // Only the leading quote is remembered and put back around the new address; every quote is
        // dropped from the reference itself.
        if (!reference.isEmpty() && (reference.front() == u'"' || reference.front() == u'\''))
            quote = reference.front();
        reference.remove(u'"');
        reference.remove(u'\'');
        reference = reference.trimmed();
        // The colon test also covers drive letters and data: addresses. These, root paths and
        // fragments are left exactly as written.
        if (reference.isEmpty() || reference.startsWith(u'/') || reference.contains(u':') ||
            reference.startsWith(u'#')) {
            out += inner;
        } else {
            const QUrl resolved = base.resolved(QUrl(NormalizeSeparators(reference), QUrl::TolerantMode));
            out += quote + resolved.toString(QUrl::FullyEncoded) + quote;
        }
        out += u')';
        from = close + 1;
    }
    out += QStringView(styleText).mid(from);
    return out;
}

QString PreparePreviewText(const TqsPreviewRequest &request, const QString &styleSheetName)
{
    // With no preview document, the sample page is built from the sheet, using the request's
    // DOCTYPE.
    if (request.PreviewFile.isEmpty()) {
        TqsSamplePageOptions sample = request.Sample;
        sample.Dtd = request.Dtd;
        return BuildSamplePage(request.SheetText, FolderOf(request.SheetFile), sample);
    }
    QString text = request.PreviewText.text;
    // XML gets a style-sheet instruction naming a separate file, and no DOCTYPE replacement.
    // styleSheetName is empty unless that file was written.
    if (IsXmlFile(request.PreviewFile, request.Types)) {
        if (request.RemoveLinks)
            text = RemoveXmlStyleSheetInstructions(text);
        if (request.ApplyStyleSheet && !styleSheetName.isEmpty())
            text = InsertXmlStyleSheetInstruction(text, styleSheetName);
        return text;
    }
    if (request.RemoveLinks)
        text = RemoveStyleSheetLinks(text);
    if (request.ApplyStyleSheet) {
        QString style = request.SheetText;
        // Without this, the sheet's relative url()s would resolve against the document's folder.
        // An unsaved sheet has no folder to resolve against, and a mapped sheet is left as it is.
        if (!request.SheetFile.isEmpty() && !(request.UseMappings && IsMappedPath(request.SheetFile)))
            style = RewriteUrls(style, FolderOf(request.SheetFile));
        text = InjectStyleBlock(text, style);
    }
    // DOCTYPE replacement runs last, on the finished text.
    if (!request.Dtd.isEmpty())
        text = ReplaceDocType(request.Dtd, text);
    return text;
}

TqsBuiltPreview BuildPreviewDocument(const TqsPreviewRequest &request, TqsTempFiles &tempFiles)
{
    TqsBuiltPreview result;
    const QString base = TempBaseName(request.HtmlTempFile);
    TextFileFormat utf8;
    // A byte-order mark tells the engine the encoding of a page without a charset.
    utf8.hasBom = true;
    // The sample page has no folder of its own, so it always goes to the private folder.
    if (request.PreviewFile.isEmpty()) {
        const QString folder = tempFiles.PrivateFolder(&result.Error);
        if (folder.isEmpty())
            return result;
        // The style-sheet name is left at its empty default; with no preview file, this builds the
        // sample page.
        result.Text = PreparePreviewText(request);
        const QString path = folder + base + QStringLiteral(".htm");
        if (!Write(path, result.Text, utf8, result))
            return result;
        tempFiles.AddTempFile(path);
        result.Target = path;
        return result;
    }
    const QString folder = FolderOf(request.PreviewFile);
    const QString ext = ExtensionOf(request.PreviewFile);
    const bool xml = IsXmlFile(request.PreviewFile, request.Types);
    const bool mapped = request.UseMappings && IsMappedPath(request.PreviewFile);
    QString styleSheetName;
    // An XML document names its sheet by a relative href, so the sheet is written as a file of its
    // own beside the document first. A failure here stops before the document is written.
    if (xml && request.ApplyStyleSheet) {
        const QString css = tempFiles.FileBeside(folder, base, QStringLiteral(".css"), &result.Error);
        if (css.isEmpty() || !Write(css, request.SheetText, utf8, result))
            return result;
        styleSheetName = QFileInfo(css).fileName();
    }
    result.Text = PreparePreviewText(request, styleSheetName);
    QString path;
    if (xml || mapped) {
        // Relative links (and the server) need the document's own folder.
        path = tempFiles.FileBeside(folder, base, ext, &result.Error);
    } else {
        // The copy is moved away from its folder, so a base element points its relative links back
        // there.
        result.Text = InsertBaseHref(result.Text, folder);
        const QString privateFolder = tempFiles.PrivateFolder(&result.Error);
        const bool html = IsHtmlFile(request.PreviewFile, request.Types);
        // Only a file of an HTML type keeps its extension; anything else, or a file without an
        // extension, is written as .htm.
        path = privateFolder.isEmpty()
                   ? QString()
                   : privateFolder + base + (html && !ext.isEmpty() ? ext : QStringLiteral(".htm"));
    }
    // The document is written with the format it was read with, unlike the sample page, which is
    // always UTF-8 with a byte-order mark.
    if (path.isEmpty() || !Write(path, result.Text, request.PreviewText.format, result))
        return result;
    // Only a file that was written successfully is registered.
    tempFiles.AddTempFile(path);
    // A mapped path is shown through its server address instead of the file path.
    result.Target = mapped ? MapToUrl(path) : path;
    return result;
}

} // namespace skelmar
