#pragma once

// Loading and saving text the way the program keeps documents: bytes that
// start with a UTF-16 or UTF-32 byte-order mark are read in that encoding;
// other bytes become text as UTF-8 when they are valid UTF-8 (a byte-order
// mark is remembered) and as Windows-1252 otherwise; the line-break style is
// detected; and the text goes back to exactly the same bytes when it was not
// edited.

#include "base/BoundedRead.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace skelmar {

enum class TextEncoding
{
    Utf8,
    Windows1252,
    // Known by their byte-order mark only, which they always carry.
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};
enum class LineBreakStyle
{
    CrLf,
    Lf,
    Cr
};

struct TextFileFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool hasBom = false;
    LineBreakStyle lineBreak = LineBreakStyle::CrLf;
};

struct DecodedText
{
    QString text; // the BOM is not part of the text; the format remembers it
    TextFileFormat format;
    // Why the bytes are not valid in the encoding their byte-order mark names
    // (they were then read as Windows-1252); empty when they are.
    QString problem;
};

DecodedText DecodeText(const QByteArray &bytes);
QByteArray EncodeText(const QString &text, const TextFileFormat &format);

// The first line break of the text decides; a text without one is CR LF,
// the program's own style.
LineBreakStyle DetectLineBreak(const QString &text);
QString LineBreakText(LineBreakStyle style);

bool IsValidUtf8(const QByteArray &bytes);

// The UTF-16 or UTF-32 encoding whose byte-order mark starts the bytes;
// nullopt when none does.
std::optional<TextEncoding> WideUnicodeEncoding(const QByteArray &bytes);
// Decodes bytes that start with the byte-order mark of a UTF-16 or UTF-32
// encoding (the mark is not part of the text); nullopt when they are not
// valid in it.
std::optional<QString> DecodeWideUnicode(const QByteArray &bytes, TextEncoding encoding);
// The byte-order mark of a UTF-16 or UTF-32 encoding followed by the text.
QByteArray EncodeWideUnicode(const QString &text, TextEncoding encoding);
// "UTF-16" or "UTF-32", for messages.
QString EncodingFamilyName(TextEncoding encoding);
QString DecodeWindows1252(const QByteArray &bytes);
// Characters that Windows-1252 cannot hold become "?".
QByteArray EncodeWindows1252(const QString &text);

// Lower-cases one character at a time so that every position of the copy is
// the position of the same character in the original.
QString LowerCopy(const QString &text);

// Reads a file (or standard input for "-") of at most maxBytes bytes; false
// with a message ready for the user when it cannot be read, is larger, or
// names itself UTF-16 or UTF-32 by its byte-order mark but is not (writing
// it back would garble it).
bool ReadTextFile(const QString &path, DecodedText *result, QString *errorMessage,
                  qint64 maxBytes = kDefaultInputLimit);

// Writes a text to a file, whole or not at all, in the given encoding; false
// with a message for the user that names the file and the reason.
bool WriteTextAtomically(const QString &path, const QString &text, const TextFileFormat &format,
                         QString *errorMessage);

} // namespace skelmar
