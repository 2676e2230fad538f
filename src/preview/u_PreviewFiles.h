#pragma once

// The preview documents the user has chosen, kept under Preview\PreviewFiles
// as value names in list order. Names compare without regard to case after
// one trailing "/" or "\" is dropped.

#include <QString>
#include <QStringList>

namespace skelmar {

QString PreviewFilesKey();
QString NormalizedPreviewName(const QString &name);

bool GetPreviewFiles(QStringList &list);
int GetPreviewFileCount();
bool SavePreviewFiles(const QStringList &list);
// Appends the name unless an equal one is stored.
void AddPreviewFile(const QString &name);
// Removes the first stored name equal to it.
void RemovePreviewFile(const QString &name);

} // namespace skelmar
