/*
 * Picks the folder a save dialog opens in: the document's own folder if it still exists, else the
 * last chosen folder if it is still a folder, else Documents.
 */
#include "base/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace skelmar {

QString SaveDialogFolder(const QString &documentFile, const QString &lastFolder)
{
    const QFileInfo document(documentFile);
    // A relative document name is skipped, since it would resolve against the start folder.
    if (!documentFile.isEmpty() && document.isAbsolute() && document.absoluteDir().exists())
        return document.absolutePath();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return QFileInfo(lastFolder).absoluteFilePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace skelmar
