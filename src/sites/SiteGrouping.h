#pragma once

// How the site views group and describe their documents: the group key of a
// document for each grouping column, the groups in the order they are shown,
// a folder group's caption relative to the site root, and the "Changed
// within" choices of the summary view.

#include "sites/SiteTables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

enum class TqsFileTreeColumn
{
    fgrpNone,
    fgrpFilename,
    fgrpModifiedDate,
    fgrpTitle,
    fgrpPath,
    fgrpLinks // a column, never a grouping
};

// The document's name part and folder part (the folder keeps its trailing
// separator); an address is all name.
QString KeyNamePart(const QString &key);
QString KeyFolderPart(const QString &key);
bool IsAddressKey(const QString &key);

// The group a document falls into: its file name, its modified date as
// "MMMM d, yyyy" ("(File not found)" when it has none), its title or its
// folder.
QString GroupKey(const TqsFileRec &rec, TqsFileTreeColumn column);

struct TqsFileGroup
{
    QString key;
    QString caption;
    QList<int> members; // indexes into the records, in their given order
};

// The groups in display order: sorted by key without regard to case and
// without duplicates, except dates, which go newest first with documents
// without a date last. A folder group's caption is the folder relative to
// rootFolder with a leading "/" and no trailing one, or the full
// folder for the root itself.
QList<TqsFileGroup> GroupFileRecs(const TqsFileRecArray &recs, TqsFileTreeColumn column,
                                  const QString &rootFolder);
QString FolderGroupCaption(const QString &folder, const QString &rootFolder);

// The "Changed within" list: "Today", then "%1 days" for the fixed counts.
QStringList ChangedWithinEntries();
// The entry the stored day count selects: the first that begins with the
// number ("Today" for 0); -1 when none does.
int ChangedWithinIndex(int days);
// The day count an entry stands for: 0 for "Today", the number before the
// first blank otherwise, 7 when that is unreadable.
int ChangedWithinDays(const QString &entry);

} // namespace skelmar
