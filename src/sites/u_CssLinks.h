#pragma once

// Style sheet references in HTML documents: which style sheets a document
// links or imports, adding a link, an @import or a whole style element to a
// document, and removing links.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace skelmar {

// Options of InsertStyleSheetReference, bits of one byte.
enum TqsInsertOption : std::uint8_t
{
    ioBackup = 0x01,        // keep the unchanged document as a backup first
    ioLink = 0x02,          // insert a link tag
    ioImport = 0x04,        // insert an @import statement
    ioBlock = 0x08,         // insert a style element holding the style sheet
    ioRemoveBlocks = 0x10,  // first delete every style element
    ioRemoveLinks = 0x20,   // first delete every style sheet link tag
    ioSkipNoHead = 0x40,    // leave a document without a head alone
    ioXhtmlEmptyTag = 0x80, // end the link tag with " />"
};

// Results of InsertStyleSheetReference.
inline constexpr int kInsertWritten = 0;
inline constexpr int kInsertFailed = -1;
inline constexpr int kInsertDuplicate = -2;
inline constexpr int kInsertNoHead = -3;

struct TqsInsertResult
{
    int code = kInsertFailed;
    QString error;      // why it failed, ready for the user
    QString backupFile; // the backup written, if any
};

// Adds a reference to the style sheet to the HTML document. Documents are
// written whole or not at all, in their own encoding and line-break style; a
// backup never replaces an earlier one (the first free name of "doc.bak",
// "doc.1.bak", ... is used) and a backup that cannot be written stops the
// change. `xhtmlCompliant` is the user's setting; option ioXhtmlEmptyTag
// forces the XHTML form.
TqsInsertResult InsertStyleSheetReference(const QString &styleSheet, const QString &document,
                                          std::uint8_t options, bool xhtmlCompliant);

// The text with the reference inserted, without touching any file: the
// insertion steps of InsertStyleSheetReference. `styleSheetText` is needed
// only for ioBlock. Returns the result code; `text` is changed only on
// kInsertWritten.
int InsertReferenceIntoText(const QString &styleSheet, const QString &document, const QString &styleSheetText,
                            std::uint8_t options, bool xhtmlCompliant, QString &text);

// Deletes every link tag of the document that refers to the style sheet (with
// the white space before it) and writes the document when one was deleted.
// With `backupFile`, the unchanged bytes are first kept beside the document
// under a free ".bak" name (the name is returned); a backup that cannot be
// written stops the change.
bool RemoveStyleSheetLink(const QString &styleSheet, const QString &document, QString *errorMessage = nullptr,
                          QString *backupFile = nullptr);

// Whether a link tag of the document refers to the style sheet.
bool IsStyleSheetLinked(const QString &styleSheet, const QString &document);
bool IsStyleSheetLinkedInText(const QString &styleSheet, const QString &documentText,
                              const QString &document);

// Options of GetLinkedStyleSheets.
enum TqsLinkedOption : std::uint8_t
{
    loSkipComments = 0x01, // ignore link tags inside HTML comments
    loSkipScripts = 0x02,  // ignore link tags inside server code and scripts
    loLocalOnly = 0x04,    // return only local files
    loImports = 0x08,      // also return style sheets imported inside style elements
};

// The style sheets the document's head refers to, resolved, hrefs kept as
// written. True when the list is not empty.
bool GetLinkedStyleSheets(const QString &html, const QString &document, const QString &baseFolder,
                          std::uint8_t options, QStringList &list);
bool GetLinkedStyleSheetsOfFile(const QString &document, const QString &baseFolder, QStringList &list,
                                std::uint8_t options);
// The style sheets named by the @import statements of a style text.
bool GetImportedStyleSheets(const QString &styleText, const QString &document, const QString &baseFolder,
                            bool localOnly, QStringList &list);
bool HasImport(const QString &text);

// The references of the @import statements of a style text, as written.
QStringList ImportReferences(const QString &styleText);

} // namespace skelmar
