#pragma once

// Where a save dialog opens: beside the document it saves or exports, else in
// the folder the user last chose, else in the user's documents folder. Never
// the folder the program happened to start in, nor one that is gone.

#include <QString>

namespace skelmar {

// documentFile: the document's full file name, empty for an untitled one.
// lastFolder: the folder of the last choice (a setting), may be empty or gone.
QString SaveDialogFolder(const QString &documentFile, const QString &lastFolder);

} // namespace skelmar
