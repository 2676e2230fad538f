#pragma once

// The Style Inspector's rows as a Qt item model: one row per property of the
// definition (under its group row when categorised), shortcut rows with one
// child row per value form. Column 0 is the caption, column 1 the value.
//
// The rows are made once per definition and layout; showing another rule
// only sets the values of the rows that change, so entering a rule costs
// nothing like rebuilding a hundred rows.

#include "inspector/InspectorRows.h"

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace skelmar {

class TqsCssRule;

enum class TqsInspectorRowKind : int
{
    Group = 0,
    Simple = 1,
    Shortcut = 2,
    Child = 3,
};

namespace inspector_role {
inline constexpr int Kind = Qt::UserRole + 1;     // TqsInspectorRowKind
inline constexpr int Property = Qt::UserRole + 2; // the property (a child's: its parent's)
inline constexpr int Forms = Qt::UserRole + 3;    // the value forms of the row
inline constexpr int Initial = Qt::UserRole + 4;  // the definition's initial value
} // namespace inspector_role

class TqsInspectorModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit TqsInspectorModel(QObject *parent = nullptr);

    // Makes the rows anew (values empty). The definition is not owned.
    void Build(const TqsStyleDefinition *definition, bool categorized, bool shortcutRows);
    const TqsStyleDefinition *Definition() const { return m_definition; }

    // Puts the rule's values into the rows, changing only the rows whose
    // value changes. True when any value changed.
    bool SetRuleValues(const TqsCssRule &rule);
    void ClearValues();

    // Column-0 index of a property row (top level or under its group).
    QModelIndex PropertyIndex(const QString &property) const;
    static TqsInspectorRowKind KindOf(const QModelIndex &index);
    QString ValueOf(const QModelIndex &index) const;
    // Sets the row's value (column 1) and keeps the assigned set in step.
    void SetValueOf(const QModelIndex &index, const QString &value);
    QString CaptionOf(const QModelIndex &index) const;

    // A shortcut row's value spread over its children.
    void DistributeToChildren(const QModelIndex &shortcut, const QString &value);
    // A shortcut row's value made from its children.
    QString RebuiltFromChildren(const QModelIndex &shortcut) const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStandardItem *MakeRow(QStandardItem *parent, const QString &caption, TqsInspectorRowKind kind,
                           const QString &property, const QString &forms, const QString &initial);
    void SetItemValue(QStandardItem *captionItem, const QString &value);

    const TqsStyleDefinition *m_definition = nullptr;
    // Caption items of the property rows by lower-case name.
    QHash<QString, QStandardItem *> m_rows;
    // Caption items of the rows that have a value now.
    QSet<QStandardItem *> m_valued;
};

// Lists the rows with the assigned properties first (when on), each part by
// name; group rows and child rows keep their order.
class TqsInspectorSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TqsInspectorSortModel(QObject *parent = nullptr);
    void SetSortAssigned(bool on);
    bool SortAssigned() const { return m_sortAssigned; }
    // Sorts again after values changed.
    void Resort();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_sortAssigned = true;
};

} // namespace skelmar
