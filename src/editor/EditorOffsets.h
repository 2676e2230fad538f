#pragma once

// Positions in text handed to and from the editor. Strings that hold a whole
// document use CR LF line breaks and 1-based positions; the editor's offsets
// are 0-based and count a line break as one character. Both count UTF-16 code
// units, so a character outside the Basic Multilingual Plane (an emoji) counts
// as two in both. (How the editor maps its offsets to the UTF-8 bytes it
// stores is the editor's own business, done in one place there.)

#include <QString>

namespace skelmar {

// Editor offset of the 1-based position P in a CR LF text:
// P - 1 - (number of CR characters in the first P - 1 characters).
int TextPosToOffset(const QString &text, int position);

// The 1-based position in a CR LF text of an editor offset: the inverse of
// TextPosToOffset for offsets that do not fall inside a CR LF pair.
int OffsetToTextPos(const QString &text, int offset);

} // namespace skelmar
