#pragma once

// Selectors of a style sheet, their kinds and pseudo-classes, and class names.
// Plain text scans: every consumer sees the same names.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace skelmar {

// Selector kinds, a 16-bit set (bit n stands for the kind of ordinal n)
// shared with the style definitions and the checker.
using TqsSelectorKinds = std::uint16_t;
enum TqsSelectorKind : std::uint16_t
{
    skGrouping = 0x0002,
    skClass = 0x0004,
    skId = 0x0008,
    skChild = 0x0010,
    skContextual = 0x0020,
    skSibling = 0x0040,
    skAttribute = 0x0080,
    skUniversal = 0x0100,
};

struct SelectorKindName
{
    TqsSelectorKind kind;
    QStringView name;
};
// Every kind with its name, lowest bit first.
const SelectorKindName *SelectorKindNames(int *count);
// The names of the bits set, lowest bit first.
QStringList SelectorKindsText(TqsSelectorKinds kinds);

// The selector text of every rule in document order, duplicates kept. The
// selectors of @media blocks are returned, the @media header is not.
bool ExtractSelectors(const QString &styleSheet, QStringList &list);

struct SelectorPos
{
    QString selector;
    int position = 0; // 1-based character index of its first character
};
// As ExtractSelectors, with where each selector stands in the text.
QList<SelectorPos> ExtractSelectorPositions(const QString &styleSheet);

TqsSelectorKinds ClassifySelector(const QString &selector);
bool GetPseudoClasses(const QString &selector, QStringList &list);
bool SelectorContainsName(const QString &selector, const QString &name);
// The trimmed parts of a separated list; a separator inside a string or
// parentheses does not split.
bool SplitList(const QString &text, QStringList &list, QChar separator);
// The class selectors of a style sheet with their ".", sorted without
// duplicates (ignoring case).
bool GetClassNames(const QString &styleSheet, QStringList &list);
// Renames a class outside comments and strings; the number of replacements.
int RenameClass(const QString &oldName, const QString &newName, QString &text);

// Adds a name to a list kept sorted without regard to case unless a name
// equal to it (ignoring case) is present.
void AddSortedUnique(QStringList &list, const QString &name);

} // namespace skelmar
