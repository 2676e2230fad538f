#pragma once

// The Selector Wizard without its pages: the data files of elements,
// pseudo-elements and pseudo-classes, and the selectors each page makes.

#include <QString>
#include <QStringList>

namespace skelmar {

// "elements.dat": one name per line, in file order. When the file is
// missing, one entry: the not-found message with the file's full name.
QStringList ReadElementsFile(const QString &path);
// "pseudoel.dat" and "pseudocl.dat": lines sorted, duplicates dropped; a
// missing pseudo-element file gives the not-found entry, a missing
// pseudo-class file nothing.
QStringList ReadPseudoElementsFile(const QString &path);
QStringList ReadPseudoClassLines(const QString &path);

// Copies each of the three data files that userFolder lacks from the
// shipped seed folder (a user folder made before they shipped has none);
// an existing file is never touched.
void EnsureSelectorDataFiles(const QString &userFolder, const QString &seedFolder);

// Element names in the letter case the wizard shows.
QStringList InCase(const QStringList &elements, bool lowercase);

// The pseudo-classes ("element:pseudo" lines, the pseudo-class from the
// first ":") of one element, letter case ignored; none for an element that
// itself holds a ":".
QStringList PseudoClassesOf(const QStringList &lines, const QString &element);

// The "Class" page's class name as typed: a "." put in front when missing.
QString DottedClassName(const QString &typed);
// element + class part; the class part goes before an element's ":" part
// ("A:LINK" with ".x" gives "A.x:LINK"); the class part alone without an
// element.
QString ElementWithClass(const QString &element, const QString &classPart);
// Two elements joined: " " (contextual), " > " (child) or " + " (sibling).
QString JoinedSelector(const QString &first, const QString &combinator, const QString &second);

// The "Advanced" page's class or ID part: "." (class) or "#" (ID) put in
// front when missing; an empty name gives nothing.
QString ClassOrIdPart(const QString &name, bool id);
// A name with its leading "." or "#" taken off (switching between the two).
QString WithoutClassOrIdMark(const QString &name);

// The element a typed selector starts with, looked up in `choices` (whose
// entry 0 is "(None)"): the index of the first choice that begins with the
// typed text's element part (letter case ignored), or 0 for none.
int TypedElementChoice(const QStringList &choices, const QString &typed);

} // namespace skelmar
