#pragma once

// The remembered lists the user can clear from the Options dialog, and the
// store keys each one lives under. Every history box that shows a list is
// covered, plus the older keys the same lists were once kept under.

#include <QStringList>

namespace skelmar {

enum class TqsResetList
{
    RecentFiles,
    SelectorClasses,
    OpenFromWebUrls,
    FindReplaceTexts,
    SiteRootFolders,
};

// The keys (full paths in the settings store) that hold a list.
QStringList ResetListKeys(TqsResetList list);
// Deletes every key of the list; false when a key could not be deleted.
bool ClearResetList(TqsResetList list);

} // namespace skelmar
