#pragma once

// Class and ID names that style sheets define and HTML documents use, for
// site scanning and reports.

#include <QString>
#include <QStringList>

namespace skelmar {

// The class names (mark ".") or ID names (mark "#") used in the selectors,
// without the mark, sorted without duplicates. A text without the mark leaves
// the list as it was.
bool GetSelectorNames(const QString &styleSheet, QChar mark, QStringList &list);
// As GetSelectorNames, but every spelling of a name is kept ("Menu" and
// "menu" are two entries), sorted without regard to case, then by case.
bool GetSelectorNameSpellings(const QString &styleSheet, QChar mark, QStringList &list);
void GetClassSelectorNames(const QString &styleSheet, QStringList &list);
void GetIdSelectorNames(const QString &styleSheet, QStringList &list);

// The values of an attribute in all tags of an HTML text: sorted without
// duplicates, or in document order without exact repeats.
bool GetAttributeValues(const QString &attribute, const QString &html, QStringList &list, bool keepOrder);
void GetHtmlClasses(const QString &html, QStringList &list, bool keepOrder);
void GetHtmlIds(const QString &html, QStringList &list, bool keepOrder);

} // namespace skelmar
