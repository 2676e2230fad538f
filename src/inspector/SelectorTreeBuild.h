#pragma once

// What the selector tree shows, without widgets: the selector list of a
// style sheet, the three headings a selector goes under, and the nodes of
// each heading for the three grouping modes.

#include <QList>
#include <QString>
#include <QStringList>

namespace skelmar {

enum class TqsSelectorHeading : int
{
    Elements = 0,
    Classes = 1,
    Ids = 2,
};
inline constexpr int kSelectorHeadingCount = 3;

enum TqsSelectorGrouping : int
{
    sgNone = 0,
    sgContextual = 1,
    sgElement = 2,
};

// "." makes a class, else "#" an ID, else an element.
TqsSelectorHeading SelectorHeadingOf(const QString &selector);

// A selector as a node shows it: tabs turned into blanks, line breaks
// removed, trimmed.
QString SelectorCaption(const QString &selector);

// One selector per rule, sorted without regard to case, duplicates left out.
QStringList SelectorListOf(const QString &styleSheet);

// A node under a heading: a selector, or (grouping modes) a group of
// selectors sharing a key.
struct TqsSelectorTreeEntry
{
    QString key;         // a group's key; empty for a selector
    QString selector;    // a selector's text as in the style sheet
    QStringList members; // a group's selectors
    bool IsGroup() const { return !key.isEmpty(); }
};

struct TqsSelectorTreeShape
{
    QList<TqsSelectorTreeEntry> headings[kSelectorHeadingCount];
};

// The nodes for a sorted selector list in a grouping mode.
TqsSelectorTreeShape BuildSelectorTreeShape(const QStringList &selectors, int grouping);

// Where FocusSelector finds a selector: heading, entry and, inside a group,
// member index (-1 for a plain entry). heading -1: not found.
struct TqsSelectorTreeSpot
{
    int heading = -1;
    int entry = -1;
    int member = -1;
};
TqsSelectorTreeSpot FindSelectorInShape(const TqsSelectorTreeShape &shape, const QString &selector,
                                        int grouping);

} // namespace skelmar
