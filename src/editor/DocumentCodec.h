#pragma once

// Reading and writing a document file. In memory a document is a QString whose
// line breaks are single LF characters; on disk it keeps the encoding and the
// line-break style it came with, so an unedited document saves byte for byte.
// This is the editor's own minimal codec; the model's text-file unit is meant
// to take its place once both exist.

#include "base/UserPrompt.h"

#include <QByteArray>
#include <QString>

namespace skelmar {

enum class DocumentEncoding : quint8
{
    Utf8,        // valid UTF-8 without a byte-order mark (plain ASCII included)
    Utf8Bom,     // valid UTF-8 that starts with EF BB BF; the mark is written back
    Windows1252, // anything that is not valid UTF-8
    // Files that start with their byte-order mark; the mark is written back.
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};

// Line-break modes as the tab cache stores them.
inline constexpr quint8 lbCrLf = 0;
inline constexpr quint8 lbLf = 3;

struct TqsDecodedDocument
{
    QString Text; // line breaks are LF only
    DocumentEncoding Encoding = DocumentEncoding::Utf8;
    quint8 LineBreaks = lbCrLf;
};

// Decodes file bytes: UTF-16 or UTF-32 when they start with the byte-order
// mark of one and are valid in it, else UTF-8 when valid (a BOM is
// remembered, not kept in the text), else Windows-1252. NUL bytes become blanks so the editor shows them.
// Every line break (CR LF, LF CR, LF, lone CR) becomes one LF. The line-break
// mode is CR LF when the bytes hold CR LF or LF CR, LF when they hold only LF,
// CR LF otherwise. With trimWhiteSpace, blanks and tabs before each line break
// are removed.
TqsDecodedDocument DecodeDocument(const QByteArray &bytes, bool trimWhiteSpace = false);

// The bytes of a document: LF-only text in the given line-break mode and
// encoding. Characters Windows-1252 cannot hold are written as '?'; callers
// that care ask CanEncode first.
QByteArray EncodeDocument(const QString &lfText, DocumentEncoding encoding, quint8 lineBreaks,
                          bool trimWhiteSpace = false);

bool CanEncode(const QString &text, DocumentEncoding encoding);

// Removes blanks and tabs before every LF and at the end of the text.
QString TrimLineEnds(const QString &lfText);

// Makes every line break of a text (CR LF, LF CR, LF, lone CR) a single LF.
QString ToLfText(const QString &text);
// Makes every LF a CR LF (text handed to callers as one string).
QString ToCrLfText(const QString &lfText);

struct TqsWriteResult
{
    bool Ok = false;
    MessageKind Kind = MessageKind::Error;
    QString Message; // ready to show; empty when Ok
};

// Writes a document file safely: the new content goes to a temporary file in
// the same folder that replaces the old file only once it is complete, so a
// failed write (full disk, no permission) leaves the old file whole. An
// existing file keeps its permissions. Refuses a read-only file and a path
// whose folder does not exist, with the messages the user sees.
TqsWriteResult WriteDocumentFile(const QString &path, const QByteArray &bytes);

// The file's modification stamp in milliseconds since the epoch; -1 when the
// file does not exist.
qint64 FileStamp(const QString &path);

// True when the file exists and this user cannot write it.
bool IsFileReadOnly(const QString &path);

} // namespace skelmar
