#pragma once

// The value rules of the Style Inspector's rows, without widgets: the spin
// button's step, quoting font names, spreading a shortcut's value over its
// child rows and making it again from them, and validating an applied value.

#include <QString>
#include <QStringList>

#include <optional>

namespace skelmar {

class TqsStyleDefinition;

// Whether the spin button belongs to a row with this value and these value
// forms: a value that begins with a number, or an empty value of a row
// whose forms take a number.
bool ShowsSpinButton(const QString &value, const QString &valueForms);

// The value one step up (+1) or down (-1): the leading number changes by one
// and the rest (the unit) stays. An empty value or "0" becomes "1" or "-1",
// with defaultUnit when the forms take a length. Nothing when the value does
// not begin with a number.
std::optional<QString> SpinValue(const QString &value, const QString &valueForms, int step,
                                 const QString &defaultUnit);

// Whether a row's values are font names that need quoting.
bool FormsTakeFontNames(const QString &valueForms);
// Quotes the font names of a value that contain blanks ("Times New Roman"
// -> "\"Times New Roman\""); a value without blanks or already beginning
// with a quote is returned as it is.
QString QuoteFontNames(const QString &value);

// The trailing font-family list of a "font" value and what stands before it.
struct TqsFontValueParts
{
    QString rest;
    QString families;
};
TqsFontValueParts SplitFontFamilies(const QString &value);

// The child values a shortcut's value gives: each part goes to the first
// empty child whose form accepts it; parts no child accepts are appended to
// the last child. For "font", the family list goes to the font-family child
// (the last child when there is none).
QStringList DistributeShortcutValue(const TqsStyleDefinition &definition, const QString &property,
                                    const QStringList &childForms, const QString &value);

// The shortcut's value made from its children: the non-empty values joined
// by blanks in child order; in "font", the line-height child is joined to
// the size with "/".
QString RebuildShortcutValue(const QString &property, const QStringList &childForms,
                             const QStringList &childValues);

// Validates an applied value: a child row against its own form, a property
// row by the definition's value check. `errorText` is set when not valid.
bool ValidateRowValue(const TqsStyleDefinition &definition, const QString &property, bool isChild,
                      const QString &childForm, const QString &value, QString &errorText);

} // namespace skelmar
