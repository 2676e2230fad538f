#pragma once

// What the front ends read from the settings store for a sweep or an export:
// the editor and skelmar-cli (unless --no-user-settings) fill the options of
// the core with these, so the core itself never reads the store.

#include "definitions/u_Export.h"
#include "definitions/u_Sweeper.h"

namespace skelmar {

// WarnMedia, UseTabs, TabWidth, ColonStr, LCaseColorHex, LCaseColorNames, CSSDefDir.
SweepOptions SweepOptionsFromStore();
// The user's sweeper folder (Sweepers) and the shipped one.
SweeperFolders SweeperFoldersFromStore();
// ExportCheckSelectors, ExportCheckProperties, ExportCheckValues, ExportCommentErrs, ColonStr.
ExportOptions ExportOptionsFromStore();
// CSSDefDir.
QString DefinitionFolderFromStore();
// The shipped definitions folder (the default of CSSDefDir).
QString ShippedDefinitionFolder();

// Writes an exported or swept text to a file, whole or not at all, in the
// given encoding (see u_TextFile.h); false with a message for the user.
struct TextFileFormat;
bool WriteTextAtomically(const QString &path, const QString &text, const TextFileFormat &format,
                         QString *errorMessage);

} // namespace skelmar
