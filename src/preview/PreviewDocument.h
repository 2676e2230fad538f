#pragma once

// The prepared preview document: the user's own HTML or XML document with
// the style sheet being edited put into it, written where the engine can
// load it, and the text steps it is made of. No widgets: the steps are text
// in, text out, and the writer only ever writes files of its own making.

#include "editor/FileTypes.h"
#include "model/TextFile.h"
#include "preview/PreviewPages.h"

#include <QString>

namespace skelmar {

class TqsTempFiles;

// Every <link ...> whose rel is "stylesheet" (without regard to case) deleted.
QString RemoveStyleSheetLinks(const QString &html);
// Every <?xml-stylesheet ...> instruction deleted.
QString RemoveXmlStyleSheetInstructions(const QString &xml);
// The style block put before the first </head>, else before the first <body>,
// else in front of everything. The sheet cannot close the block early.
QString InjectStyleBlock(const QString &html, const QString &styleText);
// <?xml-stylesheet href="NAME" ...?> after the <?xml version ...?>
// declaration; unchanged when there is none.
QString InsertXmlStyleSheetInstruction(const QString &xml, const QString &styleSheetName);
// <base href="FOLDER"> after the first <head> (or first of all) unless the
// document has a base already.
QString InsertBaseHref(const QString &html, const QString &folder);
// Relative url() references of a style sheet made absolute file addresses
// against folder. Absolute paths, references with a scheme, fragment-only
// references and empty ones stay; quotes stay as written.
QString RewriteUrls(const QString &styleText, const QString &folder);

// What the preview is asked to show and how.
struct TqsPreviewRequest
{
    QString SheetText;       // the active editor's text
    QString SheetFile;       // its file; empty for a document not saved yet
    QString PreviewFile;     // the chosen preview document; empty: the sample page
    DecodedText PreviewText; // what was read from it
    bool ApplyStyleSheet = true;
    bool RemoveLinks = false;
    bool UseMappings = false;
    QString HtmlTempFile = QStringLiteral("_sktmp2");
    QString Dtd;
    TqsFileTypeSettings Types;
    TqsSamplePageOptions Sample;
};

struct TqsBuiltPreview
{
    QString Target; // the path or mapped address to show; empty on failure
    QString Error;  // why it failed, ready for the user
    QString Text;   // the document as written
};

// The document text alone (no file): the sample page, or the preview
// document with the sheet applied. xml: set for an XML preview document.
QString PreparePreviewText(const TqsPreviewRequest &request, const QString &styleSheetName = QString());

// Prepares the document, writes it and registers the file for deletion at
// exit. The sample page and plain HTML documents go to the private
// temporary folder (a <base> keeps the document's relative links working);
// documents passed through a server mapping and XML documents must stand
// beside the original and get a unique name there. An existing file is never
// overwritten.
TqsBuiltPreview BuildPreviewDocument(const TqsPreviewRequest &request, TqsTempFiles &tempFiles);

} // namespace skelmar
