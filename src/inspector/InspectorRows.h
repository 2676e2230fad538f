#pragma once

// The Style Inspector's rows as data: which rows a definition gives, what
// their captions and editor kinds are, the order they are listed in and the
// pick list each one offers. No widgets: the grid (gui/) shows these rows.

#include "definitions/u_StyleDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

class TqsCssRule;

// What the edit button of a row opens.
enum class TqsInspectorEditorKind : int
{
    Plain = 0,
    Color = 1,
    Font = 2,
};

// One property of the definition as the grid lists it. A property with more
// than one value form becomes a shortcut row (when shortcut rows are on):
// one child row per value form, the parent's value made from theirs.
struct TqsInspectorPropertyRow
{
    QString Name;
    QString Group;
    QString Initial;
    QString ValueForms;     // every value form joined with "|"
    QStringList ChildForms; // one per child row; empty: a simple row
    bool IsShortcut() const { return !ChildForms.isEmpty(); }
};

// 1 when the value forms name a colour, 2 for a font family, else 0.
TqsInspectorEditorKind EditorKindOf(const QString &valueForms);

// A child row's caption: its value form made readable, in parentheses
// ("<length>|<percentage>" -> "(length or percentage)").
QString ChildRowCaption(const QString &valueForm);

// The definition's properties in its order.
QList<TqsInspectorPropertyRow> PropertyRowsOf(const TqsStyleDefinition &definition, bool enableShortcutRows);

// The grid's order of property names: with sortAssigned, the ones the rule
// assigns first, then the others, each part by name without regard to case;
// otherwise the names as given.
QStringList InspectorPropertyOrder(const QStringList &names, const TqsCssRule &rule, bool sortAssigned);
// The comparison behind that order (true when a goes before b).
bool InspectorRowBefore(const QString &a, bool aAssigned, const QString &b, bool bAssigned);

// The pick list of a row: "inherit" first for a top-level row when the
// definition allows it, then the definition's values for the forms, or
// "(empty)" when there are none; the action entries ("Color..." ...) moved
// to the top, the others keeping their order.
TqsCssDisplayValueArray InspectorPickList(const TqsStyleDefinition &definition, const QString &valueForms,
                                          bool topLevel);

// The value a chosen pick-list entry puts into a row: its text (a colour
// entry's name), with " !important" when the value before editing had it.
// `apply` is cleared for "(empty)" and the action entries, which put nothing
// into the row themselves.
QString PickedEntryValue(const TqsCssDisplayValue &entry, const QString &valueBeforeEditing, bool &apply);

} // namespace skelmar
