/*
 * Turns a style definition's property table into the Style Inspector's row data and decides each
 * row's edit kind, caption, listing order and pick-list contents as plain values. Rows come from
 * PropertyRowsOf, and InspectorPropertyOrder orders their names against the current rule.
 * InspectorPickList gives each row's choices, and PickedEntryValue turns the chosen entry back
 * into a row value.
 */
#include "inspector/InspectorRows.h"

#include "inspector/InspectorTexts.h"
#include "model/u_CssProcs.h"
#include "model/u_CssRule.h"

#include <algorithm>

namespace skelmar {

TqsInspectorEditorKind EditorKindOf(const QString &valueForms)
{
    // The colour test runs first, so forms that name both a colour and a font family give Color;
    // the match is by substring, so any form containing "color" counts.
    if (valueForms.contains(u"color", Qt::CaseInsensitive))
        return TqsInspectorEditorKind::Color;
    if (valueForms.contains(u"<font-family>", Qt::CaseInsensitive) ||
        valueForms.contains(u"<family-name>", Qt::CaseInsensitive))
        return TqsInspectorEditorKind::Font;
    return TqsInspectorEditorKind::Plain;
}

QString ChildRowCaption(const QString &valueForm)
{
    QString caption = valueForm;
    caption.remove(u'<').remove(u'>').remove(u'?').remove(u'\\');
    // "||" is replaced before "|"; otherwise each bar of "||" would become " or ". For example
    // "<a>||<b>" gives "(a and/or b)".
    caption.replace(QStringLiteral("||"), QStringLiteral(" and/or "));
    caption.replace(QStringLiteral("|"), QStringLiteral(" or "));
    return u'(' + caption + u')';
}

QList<TqsInspectorPropertyRow> PropertyRowsOf(const TqsStyleDefinition &definition, bool enableShortcutRows)
{
    QList<TqsInspectorPropertyRow> rows;
    rows.reserve(definition.Properties.size());
    for (const TqsCssPropertyDef &def : definition.Properties) {
        TqsInspectorPropertyRow row;
        row.Name = def.Name;
        row.Group = def.Group;
        row.Initial = def.Initial;
        row.ValueForms = def.ValueText;
        // Child forms are filled only when shortcut rows are enabled and there are two or more
        // value forms; otherwise ChildForms stays empty and the row is simple.
        if (enableShortcutRows && def.Values.size() > 1) {
            for (const TqsCssValueDef &value : def.Values)
                row.ChildForms << value.Text;
        }
        rows << row;
    }
    return rows;
}

bool InspectorRowBefore(const QString &a, bool aAssigned, const QString &b, bool bAssigned)
{
    // Assignment decides first: an assigned name goes before an unassigned one whatever the names
    // are.
    if (aAssigned != bAssigned)
        return aAssigned;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QStringList InspectorPropertyOrder(const QStringList &names, const TqsCssRule &rule, bool sortAssigned)
{
    if (!sortAssigned)
        return names;
    struct Entry
    {
        QString name;
        bool assigned;
    };
    QList<Entry> entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.append({name, rule.HasValue(name)});
    // The sort is stable, so names that are equal without regard to case keep their given order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &x, const Entry &y) {
        return InspectorRowBefore(x.name, x.assigned, y.name, y.assigned);
    });
    QStringList ordered;
    ordered.reserve(entries.size());
    for (const Entry &e : entries)
        ordered << e.name;
    return ordered;
}

TqsCssDisplayValueArray InspectorPickList(const TqsStyleDefinition &definition, const QString &valueForms,
                                          bool topLevel)
{
    TqsCssDisplayValueArray values;
    if (topLevel && definition.SupportsInherit) {
        const QString inherit = texts::sPickInherit.toString();
        values.append({inherit, inherit, TqsDisplayValueKind::dvInherit});
    }
    definition.GetDisplayValues(valueForms, 0, values);
    if (values.isEmpty())
        values.append({texts::sPickEmpty.toString(), QString(), TqsDisplayValueKind::dvEmpty});
    // Action entries end up ahead of every other entry, "inherit" included, and the rest keep
    // their order.
    std::stable_partition(values.begin(), values.end(), [](const TqsCssDisplayValue &v) {
        return v.Kind == TqsDisplayValueKind::dvAction;
    });
    return values;
}

QString PickedEntryValue(const TqsCssDisplayValue &entry, const QString &valueBeforeEditing, bool &apply)
{
    // "(empty)" and action entries give back the value before editing unchanged, with apply false.
    apply = entry.Kind != TqsDisplayValueKind::dvEmpty && entry.Kind != TqsDisplayValueKind::dvAction;
    if (!apply)
        return valueBeforeEditing;
    QString value = entry.Text;
    // Example: picking "red" while the row held "blue !important" gives "red !important".
    if (HasImportant(valueBeforeEditing))
        value += QStringLiteral(" !important");
    return value;
}

} // namespace skelmar
