#pragma once

// Layout steps of the Style Sweeper. They work on the protected text of a
// SweepSource (pieces as placeholders, "\n" line breaks), so they can collapse
// and insert blanks and line breaks freely without touching comments, strings
// or url(...).

#include <QString>
#include <QStringView>

#include <functional>

namespace skelmar::sweeper {

inline bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
inline bool IsWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Trims blanks, tabs and line breaks at both ends.
QStringView TrimWhite(QStringView text);

// Before any rule is touched: a brace on its own line joins its selector's
// line, runs of blanks before "{" become one blank, empty lines go. Works in
// the text's own buffer (copied first only when it is shared).
QString NormaliseBreaks(QString text);

enum class RuleLayout
{
    MultipleLines = 0,
    SingleLine = 1,
    SingleLineIfShort = 2
};

struct LayoutOptions
{
    RuleLayout layout = RuleLayout::MultipleLines;
    int conditionalLineLength = 60; // for SingleLineIfShort, in characters of the real text
    QString indent = QStringLiteral("\t");
    // Measure the single line as it will be written once extra spaces are
    // removed, so that a second sweep makes the same choice.
    bool measureWithoutExtraSpaces = false;
    // The rule is measured as it will be written: also without its optional
    // last ";" when those are removed.
    bool measureWithoutOptionalSemicolons = false;
    // The length in the real text of a piece of protected text (placeholders
    // count as the pieces they stand for).
    std::function<qsizetype(QStringView)> realLength;
};

// Lays out one declaration block "{...}" (possibly followed by a comment that
// was taken into it): on several lines, one declaration a line, or on one line.
// Line breaks and tabs inside the block count as blanks, so two words on two
// lines never run together.
QString LayoutBlock(QStringView block, const LayoutOptions &options);

// Removes the blanks and tabs around ":", ";", ",", "{" and "}", then blank
// lines and indentation. A blank before ":" in a selector is a descendant
// combinator ("div :first-child"), so it stays. Works in the text's own
// buffer: pass a text that is not needed afterwards with std::move.
QString RemoveExtraSpaces(QString text);

// Deletes every ";" followed only by blanks, line breaks and comments before
// "}". `blankLinesGo`: the text had its extra spaces removed, so a line left
// empty goes as well. Works in the text's own buffer, like RemoveExtraSpaces.
QString RemoveOptionalSemicolons(QString text, bool blankLinesGo = false);

} // namespace skelmar::sweeper
