/*
 * Keeps the inspector's two-column rows. Build makes the rows once per definition; SetRuleValues
 * and the other setters then change only the value cells. m_rows finds a property's caption item
 * by its lower-case name. m_valued holds the caption items whose value cell is not empty, and
 * SetItemValue keeps it in step with each value it writes. Shortcut rows spread their value over
 * their child rows through DistributeToChildren and rebuild it from them through
 * RebuiltFromChildren. The sort proxy does not re-sort on its own; Resort must be called after
 * values change.
 */
#include "inspector/gui/InspectorModel.h"

#include "inspector/InspectorTexts.h"
#include "inspector/InspectorValues.h"
#include "model/u_CssRule.h"

namespace skelmar {

TqsInspectorModel::TqsInspectorModel(QObject *parent) : QStandardItemModel(parent)
{
    setHorizontalHeaderLabels(
        {texts::sInspectorPropertyColumn.toString(), texts::sInspectorValueColumn.toString()});
}

// The caption item carries the kind, property, forms and initial value; the value item carries
// only the kind. The caption item is returned and stands for the row.
QStandardItem *TqsInspectorModel::MakeRow(QStandardItem *parent, const QString &caption,
                                          TqsInspectorRowKind kind, const QString &property,
                                          const QString &forms, const QString &initial)
{
    auto *captionItem = new QStandardItem(caption);
    captionItem->setData(int(kind), inspector_role::Kind);
    captionItem->setData(property, inspector_role::Property);
    captionItem->setData(forms, inspector_role::Forms);
    captionItem->setData(initial, inspector_role::Initial);
    auto *valueItem = new QStandardItem();
    valueItem->setData(int(kind), inspector_role::Kind);
    parent->appendRow({captionItem, valueItem});
    return captionItem;
}

void TqsInspectorModel::Build(const TqsStyleDefinition *definition, bool categorized, bool shortcutRows)
{
    // clear() deletes every item and drops the header labels. The labels are set again, and both
    // item lookups are emptied because their items are gone.
    clear();
    setHorizontalHeaderLabels(
        {texts::sInspectorPropertyColumn.toString(), texts::sInspectorValueColumn.toString()});
    m_rows.clear();
    m_valued.clear();
    m_definition = definition;
    // A null definition leaves a model with headers only.
    if (!definition)
        return;
    QHash<QString, QStandardItem *> groups;
    if (categorized) {
        for (const QString &group : definition->Groups) {
            QStandardItem *row = MakeRow(invisibleRootItem(), group, TqsInspectorRowKind::Group, QString(),
                                         QString(), QString());
            // Groups are keyed in lower case, so a property's group is matched without regard to
            // case. A property whose group is unknown, or any property when not categorised, goes
            // to the top level.
            groups.insert(group.toLower(), row);
        }
    }
    for (const TqsInspectorPropertyRow &row : PropertyRowsOf(*definition, shortcutRows)) {
        // Only the first row of a name is made, with names compared without regard to case.
        if (m_rows.contains(row.Name.toLower()))
            continue;
        QStandardItem *parent = groups.value(row.Group.toLower(), invisibleRootItem());
        const TqsInspectorRowKind kind =
            row.IsShortcut() ? TqsInspectorRowKind::Shortcut : TqsInspectorRowKind::Simple;
        QStandardItem *item = MakeRow(parent, row.Name, kind, row.Name, row.ValueForms, row.Initial);
        for (const QString &form : row.ChildForms)
            MakeRow(item, ChildRowCaption(form), TqsInspectorRowKind::Child, row.Name, form, QString());
        m_rows.insert(row.Name.toLower(), item);
    }
}

TqsInspectorRowKind TqsInspectorModel::KindOf(const QModelIndex &index)
{
    return TqsInspectorRowKind(index.siblingAtColumn(0).data(inspector_role::Kind).toInt());
}

QModelIndex TqsInspectorModel::PropertyIndex(const QString &property) const
{
    const QStandardItem *item = m_rows.value(property.toLower());
    return item ? item->index() : QModelIndex();
}

QString TqsInspectorModel::ValueOf(const QModelIndex &index) const
{
    return index.siblingAtColumn(1).data(Qt::EditRole).toString();
}

QString TqsInspectorModel::CaptionOf(const QModelIndex &index) const
{
    return index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
}

void TqsInspectorModel::SetItemValue(QStandardItem *captionItem, const QString &value)
{
    QStandardItem *parent = captionItem->parent() ? captionItem->parent() : invisibleRootItem();
    QStandardItem *valueItem = parent->child(captionItem->row(), 1);
    // An unchanged value writes nothing, so no data change is signalled and m_valued stays as it
    // is.
    if (!valueItem || valueItem->data(Qt::EditRole).toString() == value)
        return;
    valueItem->setData(value, Qt::EditRole);
    if (value.isEmpty())
        m_valued.remove(captionItem);
    else
        m_valued.insert(captionItem);
}

void TqsInspectorModel::SetValueOf(const QModelIndex &index, const QString &value)
{
    if (QStandardItem *item = itemFromIndex(index.siblingAtColumn(0)))
        SetItemValue(item, value);
}

void TqsInspectorModel::DistributeToChildren(const QModelIndex &shortcut, const QString &value)
{
    QStandardItem *item = itemFromIndex(shortcut.siblingAtColumn(0));
    if (!item || !m_definition)
        return;
    QStringList forms;
    for (int c = 0; c < item->rowCount(); ++c)
        forms << item->child(c, 0)->data(inspector_role::Forms).toString();
    // A blank value clears every child. A value list shorter than the children leaves the
    // remaining children empty, because QStringList::value gives an empty string past the end.
    const QStringList values = value.trimmed().isEmpty()
                                   ? QStringList(forms.size())
                                   : DistributeShortcutValue(*m_definition, item->text(), forms, value);
    for (int c = 0; c < item->rowCount(); ++c)
        SetItemValue(item->child(c, 0), values.value(c));
}

QString TqsInspectorModel::RebuiltFromChildren(const QModelIndex &shortcut) const
{
    const QStandardItem *item = itemFromIndex(shortcut.siblingAtColumn(0));
    if (!item)
        return {};
    QStringList forms;
    QStringList values;
    for (int c = 0; c < item->rowCount(); ++c) {
        forms << item->child(c, 0)->data(inspector_role::Forms).toString();
        values << item->child(c, 1)->data(Qt::EditRole).toString();
    }
    // Forms and values are collected in child order, the same order that DistributeToChildren
    // fills them in.
    return RebuildShortcutValue(item->text(), forms, values);
}

bool TqsInspectorModel::SetRuleValues(const TqsCssRule &rule)
{
    QHash<QStandardItem *, QString> wanted;
    for (const TqsCssDeclarationRec &d : rule.Items()) {
        QStandardItem *item = m_rows.value(d.property.toLower());
        // The first declaration of a property is the one shown.
        if (item && !wanted.contains(item))
            wanted.insert(item, d.value);
    }
    bool changed = false;
    // m_valued is copied because SetItemValue removes items from it during this loop.
    const QSet<QStandardItem *> before = m_valued;
    for (QStandardItem *item : before) {
        if (item->data(inspector_role::Kind).toInt() == int(TqsInspectorRowKind::Child))
            continue; // follows its parent below
        if (!wanted.contains(item)) {
            SetItemValue(item, QString());
            if (item->hasChildren())
                DistributeToChildren(item->index(), QString());
            changed = true;
        }
    }
    // Rows whose value already matches are skipped, so a rule that shares most values with the
    // previous one touches only the rows that differ. A shortcut's children are refilled from its
    // new value.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (ValueOf(it.key()->index()) == it.value())
            continue;
        SetItemValue(it.key(), it.value());
        if (it.key()->hasChildren())
            DistributeToChildren(it.key()->index(), it.value());
        changed = true;
    }
    return changed;
}

void TqsInspectorModel::ClearValues()
{
    // Iterates a copy for the same reason as SetRuleValues. Child rows are in m_valued too, so
    // they are cleared directly.
    const QSet<QStandardItem *> before = m_valued;
    for (QStandardItem *item : before)
        SetItemValue(item, QString());
}

Qt::ItemFlags TqsInspectorModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the value cells of non-group rows are editable; captions and group rows can only be
    // selected.
    if (index.column() == 1 && KindOf(index) != TqsInspectorRowKind::Group)
        f |= Qt::ItemIsEditable;
    return f;
}

// --- sorting ---

TqsInspectorSortModel::TqsInspectorSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Values change row by row while a rule is shown; the rows are sorted
    // once afterwards (Resort), not after every value.
    setDynamicSortFilter(false);
}

void TqsInspectorSortModel::SetSortAssigned(bool on)
{
    m_sortAssigned = on;
    // Sorting by column -1 returns the proxy to the source order.
    sort(on ? 0 : -1);
}

void TqsInspectorSortModel::Resort()
{
    // With dynamic sorting off, invalidate reorders the rows once the values have changed. When
    // assigned-first sorting is off, the source order stands.
    if (m_sortAssigned)
        invalidate();
}

bool TqsInspectorSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TqsInspectorRowKind kind = TqsInspectorModel::KindOf(left);
    // Group and child rows compare by source row, so they keep their order. Only the left row's
    // kind is checked.
    if (kind == TqsInspectorRowKind::Group || kind == TqsInspectorRowKind::Child)
        return left.row() < right.row();
    const bool leftAssigned = !left.siblingAtColumn(1).data(Qt::EditRole).toString().isEmpty();
    const bool rightAssigned = !right.siblingAtColumn(1).data(Qt::EditRole).toString().isEmpty();
    // Other rows are ordered by InspectorRowBefore, which is given each caption and whether its
    // value cell is filled.
    return InspectorRowBefore(left.data().toString(), leftAssigned, right.data().toString(), rightAssigned);
}

} // namespace skelmar
