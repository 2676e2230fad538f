/*
 * Does the Style Inspector's value edits as string work: stepping a leading number for the spin
 * button, quoting font names, splitting a shortcut value into child values and joining them again,
 * and validating an applied value. DistributeShortcutValue and RebuildShortcutValue work as a pair
 * over the same child forms. The first fills the child rows from the parent's value, and the
 * second makes the parent's value from the children. For "font", SplitFontFamilies takes the
 * family list off before the rest is split into tokens. Type matching and validation come from the
 * style definition.
 */
#include "inspector/InspectorValues.h"

#include "definitions/u_StyleDefinition.h"
#include "inspector/InspectorRows.h"
#include "inspector/InspectorTexts.h"
#include "model/u_CssProcs.h"

#include <QRegularExpression>

namespace skelmar {

namespace {

bool FormsTakeNumber(const QString &forms)
{
    // Any of these placeholders anywhere in the forms means a number; otherwise only a bracketed
    // form ending in "-width>", "-position>" or "-height>" does, such as "<border-width>".
    static const QStringView numeric[] = {u"<length>", u"<percentage>", u"<integer>", u"<number>",
                                          u"<units>"};
    for (QStringView form : numeric) {
        if (forms.contains(form, Qt::CaseInsensitive))
            return true;
    }
    if (!forms.contains(u'<'))
        return false;
    return forms.contains(u"-width>", Qt::CaseInsensitive) ||
           forms.contains(u"-position>", Qt::CaseInsensitive) ||
           forms.contains(u"-height>", Qt::CaseInsensitive);
}

bool FormsTakeLength(const QString &forms)
{
    // Unlike FormsTakeNumber, this counts neither "-height>" forms nor bare numbers, so stepping
    // those from empty adds no unit.
    return forms.contains(u"<length>", Qt::CaseInsensitive) ||
           forms.contains(u"-width>", Qt::CaseInsensitive) ||
           forms.contains(u"-position>", Qt::CaseInsensitive);
}

// The leading number of a value: sign, digits and an optional fraction.
const QRegularExpression &LeadingNumber()
{
    // Group 1 is the sign, group 2 the integer digits and group 3 the fraction digits; ".5" has no
    // digit before the point and does not match.
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]+)(?:\\.([0-9]+))?"));
    return re;
}

bool IsFontKeyword(const QString &word)
{
    static const QStringList keywords = {
        QStringLiteral("normal"),     QStringLiteral("italic"),     QStringLiteral("oblique"),
        QStringLiteral("small-caps"), QStringLiteral("bolder"),     QStringLiteral("bold"),
        QStringLiteral("lighter"),    QStringLiteral("xx-small"),   QStringLiteral("x-small"),
        QStringLiteral("small"),      QStringLiteral("medium"),     QStringLiteral("large"),
        QStringLiteral("x-large"),    QStringLiteral("xx-large"),   QStringLiteral("larger"),
        QStringLiteral("smaller"),    QStringLiteral("inherited"),  QStringLiteral("extra-light"),
        QStringLiteral("light"),      QStringLiteral("demi-light"), QStringLiteral("demi-bold"),
        QStringLiteral("extra-bold"),
    };
    // A word that starts with "+" or a digit, such as "12px/1.5" or "700", counts as a keyword, so
    // the family walk stops at the size or weight.
    if (word.startsWith(u'+') || (!word.isEmpty() && word.at(0).isDigit()))
        return true;
    return keywords.contains(word, Qt::CaseInsensitive);
}

bool IsLineHeightForm(const QString &form)
{
    return ChildRowCaption(form).contains(u"line-height", Qt::CaseInsensitive);
}

bool IsFontFamilyForm(const QString &form)
{
    return form.contains(u"font-family", Qt::CaseInsensitive) ||
           form.contains(u"family-name", Qt::CaseInsensitive);
}

void AppendWord(QString &target, const QString &word)
{
    if (word.isEmpty())
        return;
    // Joins with one blank and skips empty words, so the result gets no leading, trailing or
    // double blank.
    target = target.isEmpty() ? word : target + u' ' + word;
}

} // namespace

bool ShowsSpinButton(const QString &value, const QString &valueForms)
{
    const QString v = value.trimmed();
    // An empty value has no number to read, so the row's forms decide.
    if (v.isEmpty())
        return FormsTakeNumber(valueForms);
    return LeadingNumber().match(v).hasMatch();
}

std::optional<QString> SpinValue(const QString &value, const QString &valueForms, int step,
                                 const QString &defaultUnit)
{
    const QString v = value.trimmed();
    // Example: an empty value with step -1, forms holding "<length>" and defaultUnit "px" gives
    // "-1px"; "0px" is not caught here and the regex steps it to "1px".
    if (v.isEmpty() || v == u"0") {
        QString result = QString::number(step);
        if (FormsTakeLength(valueForms))
            result += defaultUnit;
        return result;
    }
    const QRegularExpressionMatch m = LeadingNumber().match(v);
    if (!m.hasMatch())
        return std::nullopt;
    const QString rest = v.mid(m.capturedLength());
    const QString fraction = m.captured(3);
    if (fraction.isEmpty()) {
        // Example: for "12px" with step 1 the sign is "" and the digits "12", giving "13px";
        // "-3em" gives "-2em".
        const qlonglong number = (m.captured(1) + m.captured(2)).toLongLong();
        return QString::number(number + step) + rest;
    }
    // A fraction keeps its digits: -0.5 up is 0.5, not the integer part
    // stepped with the fraction glued back on.
    const double number = m.captured(0).toDouble() + step;
    // The result keeps as many decimals as the input had: "1.25em" stepped down gives "0.25em".
    return QString::number(number, 'f', int(fraction.size())) + rest;
}

bool FormsTakeFontNames(const QString &valueForms)
{
    return valueForms.contains(u',') || valueForms.contains(u"<family-name>", Qt::CaseInsensitive);
}

QString QuoteFontNames(const QString &value)
{
    if (!value.contains(u' ') || value.startsWith(u'"') || value.startsWith(u'\''))
        return value;
    // Example: "Times New Roman" has no comma and becomes "\"Times New Roman\"".
    if (!value.contains(u','))
        return u'"' + value + u'"';
    QString text = value;
    // Blanks next to commas are dropped and double quotes removed, so each name is split cleanly
    // and quoted once: "Arial, Times New Roman" gives "Arial, \"Times New Roman\"".
    text.replace(QStringLiteral(", "), QStringLiteral(","));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    text.remove(u'"');
    QStringList names = text.split(u',');
    for (QString &name : names) {
        if (name.contains(u' '))
            name = u'"' + name + u'"';
    }
    return names.join(QStringLiteral(", "));
}

TqsFontValueParts SplitFontFamilies(const QString &value)
{
    const QString v = value.trimmed();
    // Walk back over the family list: words that are no font keyword,
    // quoted names, commas and blanks.
    qsizetype cut = v.size();
    qsizetype i = v.size();
    // Example: "bold 12px Arial, \"Times New Roman\"" takes the quoted name and "Arial" into the
    // families and stops at "12px", which leaves "bold 12px" as the rest.
    while (i > 0) {
        const QChar c = v.at(i - 1);
        if (c.isSpace() || c == u',') {
            --i;
            continue;
        }
        qsizetype start = i - 1;
        if (c == u'"' || c == u'\'') {
            // The search starts before the closing quote; when no opening quote is found the walk
            // stops, and everything to its left stays in the rest.
            const qsizetype open = v.lastIndexOf(c, i - 2);
            if (open < 0)
                break;
            start = open;
        } else {
            while (start > 0 && !v.at(start - 1).isSpace() && v.at(start - 1) != u',')
                --start;
            if (IsFontKeyword(v.mid(start, i - start)))
                break;
        }
        i = start;
        cut = start;
    }
    return {v.left(cut).trimmed(), v.mid(cut).trimmed()};
}

QStringList DistributeShortcutValue(const TqsStyleDefinition &definition, const QString &property,
                                    const QStringList &childForms, const QString &value)
{
    // One empty string per child form; a filled slot is never overwritten, so each child takes at
    // most one token.
    QStringList children(childForms.size());
    if (childForms.isEmpty())
        return children;
    QString rest = value;
    QString families;
    const bool font = property.compare(u"font", Qt::CaseInsensitive) == 0;
    if (font) {
        // The family list is taken off first, so names with blanks are not broken into tokens that
        // could land in other children.
        const TqsFontValueParts parts = SplitFontFamilies(value);
        rest = parts.rest;
        families = parts.families;
    }
    QStringList tokens;
    SplitValue(rest, tokens, false);
    QString leftOver;
    for (const QString &token : std::as_const(tokens)) {
        bool placed = false;
        for (qsizetype c = 0; c < childForms.size() && !placed; ++c) {
            // The splitter takes the "/" off every part, so a form that
            // begins with one is matched without it and gets it back.
            const QString form = childForms.at(c);
            const bool slash = form.startsWith(u'/');
            if (!children.at(c).isEmpty() || !definition.MatchesType(slash ? form.mid(1) : form, token))
                continue;
            children[c] = slash ? u'/' + token : token;
            placed = true;
        }
        if (!placed)
            AppendWord(leftOver, token);
    }
    // The families go to the first font-family child that is still empty, or to the last child
    // when there is none.
    qsizetype familyChild = childForms.size() - 1;
    for (qsizetype c = 0; font && c < childForms.size(); ++c) {
        if (IsFontFamilyForm(childForms.at(c)) && children.at(c).isEmpty()) {
            familyChild = c;
            break;
        }
    }
    // Unplaced tokens are appended to the last child before the families, so when both land there
    // the tokens come first.
    AppendWord(children.last(), leftOver);
    AppendWord(children[familyChild], families);
    return children;
}

QString RebuildShortcutValue(const QString &property, const QStringList &childForms,
                             const QStringList &childValues)
{
    const bool font = property.compare(u"font", Qt::CaseInsensitive) == 0;
    QString result;
    for (qsizetype c = 0; c < childValues.size(); ++c) {
        const QString v = childValues.at(c).trimmed();
        if (v.isEmpty())
            continue;
        // The line-height child joins what comes before it with no blank and a single "/": "12px"
        // and "1.5" give "12px/1.5".
        if (font && c < childForms.size() && IsLineHeightForm(childForms.at(c))) {
            result += v.startsWith(u'/') ? v : u'/' + v;
            continue;
        }
        AppendWord(result, v);
    }
    return result;
}

bool ValidateRowValue(const TqsStyleDefinition &definition, const QString &property, bool isChild,
                      const QString &childForm, const QString &value, QString &errorText)
{
    // The text is cleared first, so a valid value leaves no stale message.
    errorText.clear();
    if (!isChild)
        return definition.ValidateValue(property, value, errorText);
    if (definition.MatchesType(childForm, value))
        return true;
    // Example: the value "abc" gives "abc is not a valid value for this property".
    errorText = texts::sNotValidValueFor.toString().arg(value, texts::sThisProperty.toString());
    return false;
}

} // namespace skelmar
