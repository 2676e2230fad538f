/*
 * Keeps the view bar's custom groups in m_groups and applies the editing rules to them. Captions
 * are trimmed and unique within their scope, compared case-insensitively. Bad indices are ignored
 * or reported by a false or -1 result. Load and Save map the list onto the current-user settings
 * store, with one sub-key per group and one string value per item, so a group caption is also a
 * key name. DefaultGroups builds a starting list that ignores any stored state.
 */
#include "sites/ViewBarGroups.h"

#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"
#include "sites/SitesTexts.h"

#include <QUrl>
#include <QUrlQuery>

namespace skelmar {

namespace {

constexpr int kMaxGroupName = 100;

// QUrlQuery percent-encodes the executable name when the id and caller query items are added.
QString MakerPage(int id, const QString &executableName)
{
    // The maker's redirect page, as the help menu's pages use it.
    QUrl url(QStringLiteral("https://www.example.net/skelmar/page"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::number(id));
    query.addQueryItem(QStringLiteral("caller"), executableName);
    url.setQuery(query);
    return url.toString();
}

} // namespace

// This is a linear, case-insensitive search, so "News" matches "news"; it returns -1 when no group
// has the caption.
int TqsViewBarGroups::IndexOfGroup(const QString &caption) const
{
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i).caption.compare(caption, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TqsViewBarGroups::CleanGroupName(const QString &typed)
{
    // The name is cut to 100 characters before trimming, so leading spaces can leave it shorter;
    // for example, "  Tools\Web " becomes "Tools/Web". Load and Save use backslash to join keys,
    // so a backslash left in the name would nest the group under another key.
    QString name = typed.left(kMaxGroupName).trimmed();
    name.replace(u'\\', u'/');
    return name;
}

bool TqsViewBarGroups::AddGroup(const QString &typed, QString *errorMessage)
{
    const QString name = CleanGroupName(typed);
    // An empty cleaned name fails without setting errorMessage; only a duplicate reports a
    // message, and errorMessage may be null.
    if (name.isEmpty())
        return false;
    if (IndexOfGroup(name) >= 0) {
        if (errorMessage)
            *errorMessage = sitetexts::sGroupExists.toString();
        return false;
    }
    m_groups.append(TqsViewBarGroup{name, {}});
    return true;
}

void TqsViewBarGroups::RemoveGroup(int group)
{
    if (group >= 0 && group < m_groups.size())
        m_groups.removeAt(group);
}

// group must be a valid index, because it is not checked here. Skipping the item at except lets
// RenameItem change only the casing of an item's own caption, for example "docs" to "Docs".
bool TqsViewBarGroups::HasItem(int group, const QString &caption, int except) const
{
    const QList<TqsViewBarItem> &items = m_groups.at(group).items;
    for (int i = 0; i < items.size(); ++i) {
        if (i != except && items.at(i).caption.compare(caption, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TqsViewBarGroups::AddItem(int group, const TqsViewBarItem &item, QString *errorMessage)
{
    if (group < 0 || group >= m_groups.size())
        return false;
    // Both fields are stored trimmed, and both must be non-empty after trimming.
    const TqsViewBarItem clean{item.caption.trimmed(), item.target.trimmed()};
    if (clean.caption.isEmpty() || clean.target.isEmpty())
        return false;
    if (HasItem(group, clean.caption)) {
        if (errorMessage)
            *errorMessage = sitetexts::sItemExists.toString();
        return false;
    }
    m_groups[group].items.append(clean);
    return true;
}

bool TqsViewBarGroups::RenameItem(int group, int item, const QString &caption)
{
    if (group < 0 || group >= m_groups.size() || item < 0 || item >= m_groups.at(group).items.size())
        return false;
    const QString clean = caption.trimmed();
    // The rename fails without a message when the caption is empty or another item in the group
    // already uses it.
    if (clean.isEmpty() || HasItem(group, clean, item))
        return false;
    m_groups[group].items[item].caption = clean;
    return true;
}

void TqsViewBarGroups::RemoveItem(int group, int item)
{
    if (group >= 0 && group < m_groups.size() && item >= 0 && item < m_groups.at(group).items.size())
        m_groups[group].items.removeAt(item);
}

QString TqsViewBarGroups::CopyCaption(int group, const QString &caption) const
{
    // The plain copy caption is tried first, then the numbered form with n = 2, 3 and so on until
    // HasItem finds no clash; if the plain form is taken and the n = 2 form is free, the n = 2
    // form is returned.
    QString copy = sitetexts::sCopyOf.toString().arg(caption);
    for (int n = 2; HasItem(group, copy); ++n)
        copy = sitetexts::sCopyNumberOf.toString().arg(n).arg(caption);
    return copy;
}

int TqsViewBarGroups::CopyItem(int group, int item)
{
    if (group < 0 || group >= m_groups.size() || item < 0 || item >= m_groups.at(group).items.size())
        return -1;
    // The copy keeps the target, gets a free caption and goes to the end of the group; its new
    // last index is returned.
    TqsViewBarItem copy = m_groups.at(group).items.at(item);
    copy.caption = CopyCaption(group, copy.caption);
    m_groups[group].items.append(copy);
    return int(m_groups.at(group).items.size()) - 1;
}

QList<TqsViewBarGroup> TqsViewBarGroups::DefaultGroups(const QString &executableName)
{
    TqsViewBarGroup resources{sitetexts::sResourcesGroup.toString(), {}};
    resources.items = {
        {QStringLiteral("Skelmar Support"), MakerPage(3, executableName)},
        {QStringLiteral("W3C CSS1"), QStringLiteral("https://www.w3.org/TR/CSS1/")},
        {QStringLiteral("W3C CSS2"), QStringLiteral("https://www.w3.org/TR/CSS2/")},
        {QStringLiteral("IE CSS Reference"), MakerPage(305, executableName)},
        {QStringLiteral("CSS Property Reference"), MakerPage(307, executableName)},
        {QStringLiteral("Web Review Style Guide"), MakerPage(306, executableName)},
    };
    return {resources};
}

bool TqsViewBarGroups::Load(const QString &key)
{
    RegistryStore &store = RegistryStore::Instance();
    // The list is cleared first, so a false result leaves it empty rather than keeping the
    // previous groups.
    m_groups.clear();
    if (!store.KeyExists(RegRoot::CurrentUser, key))
        return false;
    for (const QString &group : store.SubKeyNames(RegRoot::CurrentUser, key)) {
        TqsViewBarGroup g{group, {}};
        const QString groupKey = key + u'\\' + group;
        // Order follows the store's enumeration; when ReadValue returns null, the item gets an
        // empty target.
        for (const QString &name : store.ValueNames(RegRoot::CurrentUser, groupKey)) {
            const RegValue *value = store.ReadValue(RegRoot::CurrentUser, groupKey, name);
            g.items.append({name, value ? value->text : QString()});
        }
        m_groups.append(g);
    }
    return true;
}

bool TqsViewBarGroups::Save(const QString &key) const
{
    RegistryStore &store = RegistryStore::Instance();
    RegistryStore::Batch batch(store, RegRoot::CurrentUser);
    // Deleting the key first drops groups and items that are no longer in the list. Each group
    // gets its sub-key even when it has no items, so it comes back on Load.
    store.DeleteKey(RegRoot::CurrentUser, key);
    bool ok = store.CreateKey(RegRoot::CurrentUser, key);
    for (const TqsViewBarGroup &group : m_groups) {
        const QString groupKey = key + u'\\' + group.caption;
        // The call comes before && ok, so every later key and value is still written after a
        // failure; ok only records that some write failed.
        ok = store.CreateKey(RegRoot::CurrentUser, groupKey) && ok;
        for (const TqsViewBarItem &item : group.items)
            ok = store.WriteValue(RegRoot::CurrentUser, groupKey, item.caption,
                                  RegValue::String(item.target)) &&
                 ok;
    }
    return batch.Commit() && ok;
}

} // namespace skelmar
