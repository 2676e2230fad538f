/*
 * Turns a style sheet's selectors into the nodes of a tree with three headings (elements, classes
 * and IDs), and finds a selector among those nodes again. BuildSelectorTreeShape files each
 * selector as a plain entry or, in the two grouping modes, into a group of selectors that share a
 * key. FindSelectorInShape must be given the same grouping mode that built the shape. A plain
 * entry's heading comes from the selector itself, but a group's heading comes from its key, so a
 * group can sit under a different heading from some of its members.
 */
#include "inspector/SelectorTreeBuild.h"

#include "model/u_CssSelectors.h"

#include <QHash>

namespace skelmar {

namespace {

// Gives a selector's text up to the first blank; in element grouping, only up to the first ".",
// ":" or "[" of that. For "div.note p" the contextual key is "div.note" and the element key is
// "div". A selector that starts with a blank gives an empty key.
QString GroupKey(const QString &selector, int grouping)
{
    QString key = selector.section(u' ', 0, 0);
    if (grouping == sgElement) {
        for (qsizetype i = 0; i < key.size(); ++i) {
            const QChar c = key.at(i);
            if (c == u'.' || c == u':' || c == u'[') {
                key.truncate(i);
                break;
            }
        }
    }
    return key;
}

// True when the key is the whole selector, or when it is followed by a blank or, in element
// grouping, by ".", ":" or "[". So the key "div" does not take in "divider".
bool IsMemberOf(const QString &selector, const QString &key, int grouping)
{
    if (selector == key)
        return true;
    if (!selector.startsWith(key) || selector.size() == key.size())
        return false;
    const QChar next = selector.at(key.size());
    if (next == u' ')
        return true;
    return grouping == sgElement && (next == u'.' || next == u':' || next == u'[');
}

// The entry goes under the heading of classifiedBy, which is the selector for a plain entry and
// the key for a group.
void Add(TqsSelectorTreeShape &shape, const TqsSelectorTreeEntry &entry, const QString &classifiedBy)
{
    shape.headings[int(SelectorHeadingOf(classifiedBy))].append(entry);
}

} // namespace

TqsSelectorHeading SelectorHeadingOf(const QString &selector)
{
    if (selector.contains(u'.'))
        return TqsSelectorHeading::Classes;
    if (selector.contains(u'#'))
        return TqsSelectorHeading::Ids;
    return TqsSelectorHeading::Elements;
}

QString SelectorCaption(const QString &selector)
{
    QString caption = selector;
    caption.replace(u'\t', u' ');
    caption.remove(u'\r').remove(u'\n');
    return caption.trimmed();
}

QStringList SelectorListOf(const QString &styleSheet)
{
    QStringList all;
    ExtractSelectors(styleSheet, all);
    QStringList sorted;
    for (const QString &selector : std::as_const(all))
        AddSortedUnique(sorted, selector);
    return sorted;
}

TqsSelectorTreeShape BuildSelectorTreeShape(const QStringList &selectors, int grouping)
{
    TqsSelectorTreeShape shape;
    // Any grouping value other than the two grouping modes lists every selector as a plain entry,
    // in the order given.
    if (grouping != sgContextual && grouping != sgElement) {
        for (const QString &s : selectors)
            Add(shape, {QString(), s, {}}, s);
        return shape;
    }
    // A selector can only belong to the group of its own key (its text up to
    // the first blank, in element grouping also up to ".", ":" or "["), so
    // one pass files every selector under its key.
    QStringList plain;
    QStringList keys;
    QHash<QString, QStringList> members;
    for (const QString &s : selectors) {
        // A selector list containing a comma never joins a group.
        const QString key = s.contains(u',') ? QString() : GroupKey(s, grouping);
        if (key.isEmpty() || !IsMemberOf(s, key, grouping)) {
            plain << s;
            continue;
        }
        QStringList &list = members[key];
        if (list.isEmpty())
            keys << key;
        list << s;
    }
    // Groups are filed in key order, without regard to case. Their members keep the order of the
    // input list.
    keys.sort(Qt::CaseInsensitive);
    for (const QString &key : std::as_const(keys)) {
        const QStringList &list = members.value(key);
        // A key with only one selector makes no group; that selector joins the plain entries.
        // Under each heading, the plain entries come after all the groups.
        if (list.size() == 1)
            plain << list.first();
        else
            Add(shape, {key, QString(), list}, key);
    }
    plain.sort(Qt::CaseInsensitive);
    for (const QString &s : std::as_const(plain))
        Add(shape, {QString(), s, {}}, s);
    return shape;
}

TqsSelectorTreeSpot FindSelectorInShape(const TqsSelectorTreeShape &shape, const QString &selector,
                                        int grouping)
{
    const auto search = [&](int heading) -> TqsSelectorTreeSpot {
        const QList<TqsSelectorTreeEntry> &entries = shape.headings[heading];
        for (int e = 0; e < entries.size(); ++e) {
            const TqsSelectorTreeEntry &entry = entries.at(e);
            if (!entry.IsGroup()) {
                if (entry.selector.compare(selector, Qt::CaseInsensitive) == 0)
                    return {heading, e, -1};
                continue;
            }
            // Every member starts with its group's key, so a group whose key is not a prefix of
            // the selector cannot hold it.
            if (!selector.startsWith(entry.key, Qt::CaseInsensitive))
                continue;
            for (int m = 0; m < entry.members.size(); ++m) {
                if (entry.members.at(m).compare(selector, Qt::CaseInsensitive) == 0)
                    return {heading, e, m};
            }
        }
        return {};
    };
    const int heading = int(SelectorHeadingOf(selector));
    TqsSelectorTreeSpot spot = search(heading);
    // Element groups hold class selectors such as div.note.
    if (spot.heading < 0 && grouping == sgElement && heading == int(TqsSelectorHeading::Classes))
        spot = search(int(TqsSelectorHeading::Elements));
    return spot;
}

} // namespace skelmar
