#include "sites/SiteGrouping.h"

#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace skelmar {

namespace {

qsizetype LastSeparator(const QString &key)
{
    return std::max(key.lastIndexOf(u'/'), key.lastIndexOf(u'\\'));
}

constexpr std::array kChangedWithinDays = {1, 2, 3, 4, 5, 7, 10, 14, 21, 30, 60, 90, 120, 180, 365};

// Dates sort by their day number, newest first; no date goes last.
QList<TqsFileGroup> DateGroups(const TqsFileRecArray &recs)
{
    QList<std::pair<double, TqsFileGroup>> groups;
    for (int i = 0; i < recs.size(); ++i) {
        const QString key = GroupKey(recs.at(i), TqsFileTreeColumn::fgrpModifiedDate);
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.second.key == key; });
        if (it == groups.end()) {
            const double day = recs.at(i).modified > 0 ? std::floor(recs.at(i).modified) : -1.0;
            groups.append({day, TqsFileGroup{key, key, {}}});
            it = groups.end() - 1;
        }
        it->second.members.append(i);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<TqsFileGroup> result;
    for (auto &g : groups)
        result.append(std::move(g.second));
    return result;
}

} // namespace

bool IsAddressKey(const QString &key)
{
    return key.contains(QLatin1String("://")) || key.contains(QLatin1String(":\\\\"));
}

QString KeyNamePart(const QString &key)
{
    if (IsAddressKey(key))
        return key;
    return key.mid(LastSeparator(key) + 1);
}

QString KeyFolderPart(const QString &key)
{
    if (IsAddressKey(key))
        return QString();
    return key.left(LastSeparator(key) + 1);
}

QString GroupKey(const TqsFileRec &rec, TqsFileTreeColumn column)
{
    switch (column) {
    case TqsFileTreeColumn::fgrpFilename:
        return KeyNamePart(rec.path);
    case TqsFileTreeColumn::fgrpModifiedDate:
        if (rec.modified == 0)
            return sitetexts::sFileNotFoundGroup.toString();
        return QLocale::c().toString(DaysToDateTime(rec.modified).date(), QStringLiteral("MMMM d, yyyy"));
    case TqsFileTreeColumn::fgrpTitle:
        return rec.title;
    case TqsFileTreeColumn::fgrpPath:
        return KeyFolderPart(rec.path);
    case TqsFileTreeColumn::fgrpNone:
    case TqsFileTreeColumn::fgrpLinks:
        break;
    }
    return QString();
}

QString FolderGroupCaption(const QString &folder, const QString &rootFolder)
{
    if (folder.isEmpty() || rootFolder.isEmpty() || folder == rootFolder || !folder.startsWith(rootFolder))
        return folder;
    // Paths keep this system's separator.
    QString relative = folder.mid(rootFolder.size());
    if (relative.endsWith(u'/') || relative.endsWith(u'\\'))
        relative.chop(1);
    return u'/' + relative;
}

QList<TqsFileGroup> GroupFileRecs(const TqsFileRecArray &recs, TqsFileTreeColumn column,
                                  const QString &rootFolder)
{
    if (column == TqsFileTreeColumn::fgrpNone || column == TqsFileTreeColumn::fgrpLinks)
        return {};
    if (column == TqsFileTreeColumn::fgrpModifiedDate)
        return DateGroups(recs);
    // One group per key without regard to case; the first spelling names it.
    QList<TqsFileGroup> groups;
    QHash<QString, int> byFolded;
    for (int i = 0; i < recs.size(); ++i) {
        const QString key = GroupKey(recs.at(i), column);
        const QString folded = key.toLower();
        auto it = byFolded.constFind(folded);
        if (it == byFolded.cend()) {
            const QString caption =
                column == TqsFileTreeColumn::fgrpPath ? FolderGroupCaption(key, rootFolder) : key;
            it = byFolded.insert(folded, int(groups.size()));
            groups.append(TqsFileGroup{key, caption, {}});
        }
        groups[*it].members.append(i);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const TqsFileGroup &a, const TqsFileGroup &b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
    return groups;
}

QStringList ChangedWithinEntries()
{
    QStringList entries{sitetexts::sToday.toString()};
    for (int days : kChangedWithinDays)
        entries << sitetexts::sDays.toString().arg(days);
    return entries;
}

int ChangedWithinIndex(int days)
{
    const QStringList entries = ChangedWithinEntries();
    if (days == 0)
        return 0;
    // "3" must pick "3 days", not "30 days": the number ends at the blank.
    const QString prefix = QString::number(days) + u' ';
    for (int i = 1; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

int ChangedWithinDays(const QString &entry)
{
    if (entry == sitetexts::sToday)
        return 0;
    bool ok = false;
    const int days = entry.section(u' ', 0, 0).toInt(&ok);
    return ok ? days : 7;
}

} // namespace skelmar
