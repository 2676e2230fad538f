#pragma once

// The numbers of the value fields: a length or percentage field starts with
// a number (the leading run of "+", "-", "." and digits) followed by a unit.
// Spinning steps that number by one and keeps its decimals, so "1.5em" spins
// to "2.5em"; a unit choice keeps the number and puts the new unit after it.

#include <QString>
#include <QStringList>

namespace skelmar {

struct TqsLeadingNumber
{
    QString text;     // the leading run as written ("" when the field has none)
    QString rest;     // what follows it
    double value = 0; // the run read as a decimal number; 0 when it is none
    int decimals = 0; // digits after its "."
    bool valid = false;
};

// Whether a character belongs to a number's leading run.
bool IsNumberChar(QChar c);
TqsLeadingNumber ReadLeadingNumber(const QString &text);
// value written with `decimals` digits after the point; never "-0".
QString FormatNumber(double value, int decimals);

// A field's text spun by delta: the number read from it (0 when none) plus
// delta, followed by the field's own unit when that is "%" or one of units
// (compared without case), else by defaultUnit. Below 0 becomes 0 unless
// allowNegative.
QString SpinLengthText(const QString &text, int delta, const QStringList &units, const QString &defaultUnit,
                       bool allowNegative);
// A field's text with a new unit: its number (0 when none) followed by unit.
QString ApplyUnitText(const QString &text, const QString &unit);

// --- the length dialog ---
// A value starting with a number: its number and the trimmed rest; false
// (outputs untouched) for any other value.
bool SplitLengthValue(const QString &value, QString &number, QString &unit);
// The trimmed number followed by the trimmed unit; empty without a number.
QString LengthResult(const QString &number, const QString &unit);
// The number field stepped by delta (0 when it holds no number).
QString StepNumberText(const QString &text, int delta);

// --- the percentage dialog ---
bool IsPercentageChar(QChar c);
// What the field shows for a value: the value with "%" added when missing,
// or empty when it holds anything but "%", "+", "-", "." and digits.
QString PercentageShownText(const QString &value);
// The field stepped by delta: a trailing "%" dropped, the number (0 when
// none) stepped, "%" added.
QString StepPercentageText(const QString &text, int delta);
// The trimmed text with "%" added when missing; empty for an empty text.
QString PercentageResult(const QString &text);

} // namespace skelmar
