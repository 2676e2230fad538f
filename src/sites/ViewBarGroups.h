#pragma once

// The view bar's custom groups: named groups of shortcut items, each a
// caption and a target (a file or an address), kept in the settings store
// under one key: a sub-key per group, a string value per item. The rules of
// editing them (names trimmed and unique, copies named "Copy of ...") live
// here so the bar only shows them.

#include <QList>
#include <QString>

namespace skelmar {

struct TqsViewBarItem
{
    QString caption;
    QString target;
    bool operator==(const TqsViewBarItem &) const = default;
};

struct TqsViewBarGroup
{
    QString caption;
    QList<TqsViewBarItem> items;
    bool operator==(const TqsViewBarGroup &) const = default;
};

class TqsViewBarGroups
{
public:
    const QList<TqsViewBarGroup> &Groups() const { return m_groups; }
    void SetGroups(QList<TqsViewBarGroup> groups) { m_groups = std::move(groups); }
    int IndexOfGroup(const QString &caption) const;

    // A typed group name as stored: at most 100 characters, trimmed, "\"
    // made "/" (a group is a key of the store).
    static QString CleanGroupName(const QString &typed);
    // False with the message when the name is empty or taken.
    bool AddGroup(const QString &typed, QString *errorMessage);
    void RemoveGroup(int group);
    bool AddItem(int group, const TqsViewBarItem &item, QString *errorMessage);
    bool RenameItem(int group, int item, const QString &caption);
    void RemoveItem(int group, int item);
    // Copies an item within its group (a drag with Ctrl): "Copy of x", then
    // "Copy #2 of x", "Copy #3 of x" ... whichever is free first.
    int CopyItem(int group, int item);
    QString CopyCaption(int group, const QString &caption) const;

    // The group a first run gets, and Reset Custom Groups.
    static QList<TqsViewBarGroup> DefaultGroups(const QString &executableName);

    // The store under `key` (a settings path). Load returns false when
    // nothing is stored; Save rewrites the key whole.
    bool Load(const QString &key);
    bool Save(const QString &key) const;

private:
    bool HasItem(int group, const QString &caption, int except = -1) const;

    QList<TqsViewBarGroup> m_groups;
};

} // namespace skelmar
