#pragma once

// Finding the declaration block around the caret and the selector, property,
// value and declaration at the caret, by scanning outward from the caret.
// The program keeps no list of rules: every answer is found on demand, and a
// scan only reads the characters between the caret and the braces around it,
// so its cost follows the size of the rule, not of the style sheet.
//
// Positions are in the units of the text source: UTF-16 code units of a
// QString, or UTF-8 bytes of the editor's buffer. The scans only look for
// ASCII punctuation, which never occurs inside a multi-byte UTF-8 sequence,
// so both kinds of unit give the same answers. Comments and strings are not
// treated specially: a "{" inside a comment counts as a rule start.

#include <QString>

#include <optional>

namespace skelmar {

// Read access to the text the scans walk over.
class TqsRuleText
{
public:
    virtual ~TqsRuleText() = default;
    virtual int Length() const = 0;
    // The unit at pos, or 0 outside the text. Units that are not ASCII may be
    // returned as any value above 0x7F.
    virtual char16_t At(int pos) const = 0;
    // The text of the units [from, to), decoded.
    virtual QString Slice(int from, int to) const = 0;
};

// A QString (or part of one) as scan text; the view must outlive this.
class TqsStringRuleText final : public TqsRuleText
{
public:
    explicit TqsStringRuleText(QStringView text) : m_text(text) {}
    int Length() const override { return int(m_text.size()); }
    char16_t At(int pos) const override
    {
        return pos >= 0 && pos < m_text.size() ? m_text[pos].unicode() : char16_t(0);
    }
    QString Slice(int from, int to) const override;

private:
    QStringView m_text;
};

// The offsets of a declaration block's "{" and "}".
struct TqsRuleSpan
{
    int start = -1;
    int end = -1;

    bool IsValid() const { return start >= 0 && end > start; }
    bool Contains(int pos) const { return pos >= start && pos <= end; }
    bool operator==(const TqsRuleSpan &) const = default;
};

// Where the caret and the selection are; the selection is [selStart, selEnd).
struct TqsCaretState
{
    int caret = 0;
    int selStart = 0;
    int selEnd = 0;
};

// The declaration block that holds pos: the nearest "{" at or before pos
// (a "}" at pos itself belongs to the block it closes) and the first "}"
// after it. There is none when a "}" comes first going back, when the text
// begins first, when a "{" comes before the "}" going forward (the block
// holds rules, as an @media block does), or when the text ends first (an
// unterminated last rule).
std::optional<TqsRuleSpan> FindRuleSpan(const TqsRuleText &text, int pos);

// The selection as a declaration block: it begins with "{", ends with "}" and
// holds no other brace.
std::optional<TqsRuleSpan> SelectedRuleSpan(const TqsRuleText &text, int selStart, int selEnd);

// The selection when it is exactly one declaration block, else the block
// around the caret.
std::optional<TqsRuleSpan> RuleAtCaret(const TqsRuleText &text, const TqsCaretState &caret);

inline bool IsInRule(const TqsRuleText &text, const TqsCaretState &caret)
{
    return RuleAtCaret(text, caret).has_value();
}

// The declarations of a block: the text between its braces, trimmed.
QString RuleDeclarationText(const TqsRuleText &text, const TqsRuleSpan &span);

// The selector text of the rule at the caret: the text before its "{" back to
// the previous "}", ";" (the end of an at-rule statement such as @import),
// the "{" of an enclosing @media block, or the start of the text; comments
// removed, trimmed. False when the caret is in no rule or the text is empty.
bool GetSelectorAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &selector);
// The same for the block whose "{" is at ruleStart.
bool GetSelectorOfRule(const TqsRuleText &text, int ruleStart, QString &selector);

// The property name of the declaration at the caret.
bool GetPropertyAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &property);

// The value of the declaration at the caret and where it starts and stops.
bool GetValueAtCaret(const TqsRuleText &text, const TqsCaretState &caret, QString &value, int &valueStart,
                     int &valueEnd);

// Both halves of the declaration at the caret. With skipBack the scan first
// steps back over blanks and ";" (the caret just after a typed ";"). declEnd
// is the offset after the declaration's ";". Further colons belong to the
// value, so url(c:/a.png) keeps its drive letter.
bool GetDeclarationAtCaret(const TqsRuleText &text, const TqsCaretState &caret, bool skipBack,
                           QString &property, QString &value, int &declEnd);

// Where "Next Declaration Block" puts the caret: after the first "{" at or
// after from; -1 when there is none.
int NextDeclarationBlock(const TqsRuleText &text, int from);
// Where "Previous Declaration Block" puts the caret: inside the last block
// that closes before from, just after its "{" (just before its "}" when it
// has no "{"); -1 when no "}" comes before from.
int PrevDeclarationBlock(const TqsRuleText &text, int from);

// Removes every "/*" up to the next "*/" (or the end); a "*/" without an
// opening "/*" removes everything before it.
QString RemoveComments(const QString &text);

} // namespace skelmar
