#include "model/u_CssClasses.h"

#include "model/u_CssSelectors.h"

#include <QSet>

#include <algorithm>

namespace skelmar {

namespace {

// Any white space ends a name: besides blanks, TABs and line breaks, a form
// feed, a vertical tab or a no-break space never belongs to a class or ID.
bool IsWhite(QChar c)
{
    return c.isSpace();
}

QString CutName(QString name)
{
    const qsizetype colon = name.indexOf(u':');
    if (colon >= 0)
        name.truncate(colon);
    const qsizetype bracket = name.indexOf(u'[');
    if (bracket >= 0)
        name.truncate(bracket);
    return name;
}

void AddValue(QStringList &list, const QString &value, bool keepOrder)
{
    if (!keepOrder)
        AddSortedUnique(list, value);
    else if (!list.contains(value))
        list << value;
}

// The tag around the attribute name at `at`: the last "<" before it and the
// first ">" after it, with no other angle bracket between. 0-based index of
// the ">", or -1 when the name is not inside a tag.
qsizetype EnclosingTagEnd(const QString &html, qsizetype at)
{
    const qsizetype open = html.lastIndexOf(u'<', at);
    if (open < 0)
        return -1;
    const qsizetype close = html.indexOf(u'>', at);
    if (close < 0)
        return -1;
    const qsizetype otherClose = html.indexOf(u'>', open);
    if (otherClose >= 0 && otherClose < at)
        return -1;
    const qsizetype otherOpen = html.indexOf(u'<', at);
    if (otherOpen >= 0 && otherOpen < close)
        return -1;
    return close;
}

// The attribute's value starting at `from` (just after the name); `end` gets
// where the scan stopped. Empty when no "=" follows.
QString ReadValue(const QString &html, qsizetype from, qsizetype *end)
{
    qsizetype i = from;
    while (i < html.size() && IsWhite(html.at(i)))
        ++i;
    if (i >= html.size() || html.at(i) != u'=') {
        *end = i;
        return {};
    }
    ++i;
    while (i < html.size() && IsWhite(html.at(i)))
        ++i;
    const qsizetype start = i;
    QChar quote;
    for (; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (quote.isNull() && (c == u'"' || c == u'\''))
            quote = c;
        else if (!quote.isNull() && c == quote)
            quote = QChar();
        else if (quote.isNull() && (c == u' ' || c == u'>'))
            break;
    }
    *end = i;
    QString value = html.mid(start, i - start);
    value.remove(u'"').remove(u'\'');
    return value.trimmed();
}

} // namespace

namespace {

// Calls `add` with every name after the mark in the selectors, in order.
template <typename Add> void ForEachSelectorName(const QString &styleSheet, QChar mark, Add add)
{
    QStringList selectors;
    ExtractSelectors(styleSheet, selectors);
    for (const QString &each : std::as_const(selectors)) {
        const QString selector = each.trimmed();
        qsizetype p = selector.indexOf(mark);
        while (p >= 0) {
            qsizetype end = p + 1;
            // A selector may go on after a TAB or line break as after a blank.
            while (end < selector.size() && !IsWhite(selector.at(end)) && selector.at(end) != u',')
                ++end;
            const QString name = CutName(selector.mid(p + 1, end - p - 1));
            if (!name.isEmpty())
                add(name);
            if (end >= selector.size())
                break;
            p = selector.indexOf(mark, end + 1);
        }
    }
}

} // namespace

bool GetSelectorNames(const QString &styleSheet, QChar mark, QStringList &list)
{
    if (!styleSheet.contains(mark))
        return false;
    list.clear();
    ForEachSelectorName(styleSheet, mark, [&](const QString &name) { AddSortedUnique(list, name); });
    return !list.isEmpty();
}

bool GetSelectorNameSpellings(const QString &styleSheet, QChar mark, QStringList &list)
{
    list.clear();
    if (!styleSheet.contains(mark))
        return false;
    QSet<QString> seen;
    ForEachSelectorName(styleSheet, mark, [&](const QString &name) {
        if (!seen.contains(name)) {
            seen.insert(name);
            list << name;
        }
    });
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return !list.isEmpty();
}

void GetClassSelectorNames(const QString &styleSheet, QStringList &list)
{
    GetSelectorNames(styleSheet, u'.', list);
}

void GetIdSelectorNames(const QString &styleSheet, QStringList &list)
{
    GetSelectorNames(styleSheet, u'#', list);
}

bool GetAttributeValues(const QString &attribute, const QString &html, QStringList &list, bool keepOrder)
{
    list.clear();
    if (attribute.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = html.indexOf(attribute, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        from = at + 1;
        // An attribute follows white space (attributes are often written one
        // per line) and is followed by white space or "=".
        if (at == 0 || !IsWhite(html.at(at - 1)))
            continue;
        const qsizetype after = at + attribute.size();
        if (after >= html.size() || !(IsWhite(html.at(after)) || html.at(after) == u'='))
            continue;
        const qsizetype tagEnd = EnclosingTagEnd(html, at);
        if (tagEnd < 0)
            continue;
        qsizetype valueEnd = after;
        const QString value = ReadValue(html, after, &valueEnd);
        if (!value.isEmpty())
            AddValue(list, value, keepOrder);
        from = qMax(tagEnd, valueEnd) + 1;
    }
    return !list.isEmpty();
}

void GetHtmlClasses(const QString &html, QStringList &list, bool keepOrder)
{
    GetAttributeValues(QStringLiteral("class"), html, list, keepOrder);
}

void GetHtmlIds(const QString &html, QStringList &list, bool keepOrder)
{
    GetAttributeValues(QStringLiteral("id"), html, list, keepOrder);
}

} // namespace skelmar
