/*
 * Reads and rewrites the stored list of chosen preview files as a whole: each add or remove loads
 * the list, changes it and saves it back.
 */
#include "preview/u_PreviewFiles.h"

#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

namespace {

int IndexOf(const QStringList &list, const QString &name)
{
    // Both sides lose one trailing separator, so "D:\docs" and "d:\DOCS\" count as equal.
    const QString wanted = NormalizedPreviewName(name);
    for (int i = 0; i < list.size(); ++i) {
        if (NormalizedPreviewName(list.at(i)).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString PreviewFilesKey()
{
    return SettingsRootKey() + QStringLiteral("\\Preview\\PreviewFiles");
}

QString NormalizedPreviewName(const QString &name)
{
    // Only one separator is dropped: "a//" becomes "a/".
    if (name.endsWith(u'/') || name.endsWith(u'\\'))
        return name.chopped(1);
    return name;
}

bool GetPreviewFiles(QStringList &list)
{
    return RegReadList(PreviewFilesKey(), list);
}

int GetPreviewFileCount()
{
    QStringList list;
    GetPreviewFiles(list);
    return int(list.size());
}

bool SavePreviewFiles(const QStringList &list)
{
    return RegWriteList(PreviewFilesKey(), list);
}

void AddPreviewFile(const QString &name)
{
    if (name.isEmpty())
        return;
    QStringList list;
    GetPreviewFiles(list);
    if (IndexOf(list, name) >= 0)
        return;
    // The name is stored without its trailing separator, and nothing is saved when it was already
    // present.
    list.append(NormalizedPreviewName(name));
    SavePreviewFiles(list);
}

void RemovePreviewFile(const QString &name)
{
    QStringList list;
    GetPreviewFiles(list);
    const int i = IndexOf(list, name);
    if (i < 0)
        return;
    list.removeAt(i);
    SavePreviewFiles(list);
}

} // namespace skelmar
