#pragma once

// Operations on the text of one declaration block (a "{", declarations, a
// "}"; most also accept the declarations without their braces) and small
// tests and splitters of property values. Positions are 1-based character
// indexes. Strings, comments and url(...) contents are respected throughout:
// a ";", "{", "}" or ":" inside them is never taken for syntax, and every such
// literal comes out of an operation exactly as it went in.

#include "model/u_CssRule.h"

#include <QString>
#include <QStringList>

namespace skelmar {

// The layout of written rules until the user says otherwise: the defaults of
// the settings UseTabs and TabWidth (the settings table names them; ColonStr's
// is kDefaultColonStr).
inline constexpr bool kDefaultUseTabs = true;
inline constexpr int kDefaultTabWidth = 4;

// Layout of rules written by the program; the front ends fill it from the
// settings ColonStr, UseTabs and TabWidth.
struct TqsRuleFormat
{
    QString colonStr = kDefaultColonStr.toString();
    bool useTabs = kDefaultUseTabs;
    int tabWidth = kDefaultTabWidth;
};

struct TextExtent
{
    bool found = false;
    int start = 0; // 1-based
    int length = 0;
};

// Where a declaration's property name starts and how long the name with its
// following blanks is. "border-color" is never found for "color".
TextExtent FindProperty(const QString &block, const QString &property);
// The first declaration with that property and value (value compared without
// case): property through value, its ";" and following line breaks.
TextExtent FindDeclaration(const QString &block, const QString &property, const QString &value);
bool DeleteDeclaration(const QString &property, const QString &value, QString &block);
void DeleteProperty(const QString &property, QString &block);
// Sets, adds or (with an empty value) deletes a declaration.
bool SetPropertyValue(const QString &property, const QString &value, QString &block,
                      const TqsRuleFormat &format = {});
// Adds a declaration at the end of the block in the block's own layout.
bool AppendDeclaration(const QString &property, const QString &value, QString &block,
                       const TqsRuleFormat &format = {});
// Reformats the block on one line or several; true when the text changed.
bool FormatRule(QString &block, bool multipleLines, const TqsRuleFormat &format = {});
// Deletes every ";" followed only by blanks and line breaks up to a "}".
void RemoveLastSemicolons(QString &text);

bool HasImportant(const QString &value);
bool RemoveImportant(QString &value);
// The address inside the first url(); false when there is none.
bool ExtractUrl(const QString &value, QString &address);
// The parts of a property value: function calls, double-quoted strings,
// single-quoted strings, then the other words in text order.
bool SplitValue(const QString &value, QStringList &list, bool splitAtCommas);

// Whether the selector text names this element, class or ID.
bool HasSelectorName(const QString &name, const QString &selectorText);
bool HasClassInSelectors(const QString &className, const QString &selectorText);

void RemoveQuotedStrings(QString &text);
bool BracesUnbalanced(const QString &text);
bool QuotesUnbalanced(const QString &text);

QString MakeCaseInsensitivePattern(const QString &name);

} // namespace skelmar
