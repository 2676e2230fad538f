#pragma once

// Decides which rule events a caret move or an edit raises: enter-rule,
// exit-rule, rule-updated, rules-changed and new-selector. It holds what the
// editor remembers about the rule under the caret and keeps it in step with
// every edit, so that
//  - a caret move that stays inside the remembered rule costs no scan;
//  - moving into another rule always raises enter-rule, also after edits
//    moved the remembered offsets (they move with the text);
//  - rules-changed is raised once at the end of a user action however many
//    edits the action made.
//
// Positions are in the units of the text source given (see u_RuleLocator.h);
// the caller converts them when it reports them.

#include "editor/RuleLocator.h"

#include <QString>

#include <vector>

namespace skelmar {

enum class TqsRuleEventKind
{
    EnterRule,
    ExitRule,
    RuleUpdated,
    RulesChanged,
    NewSelector,
};

struct TqsRuleEvent
{
    TqsRuleEventKind kind = TqsRuleEventKind::RuleUpdated;
    int ruleStart = -1; // EnterRule: offsets of "{" and "}"
    int ruleEnd = -1;
    QString selector; // NewSelector

    bool operator==(const TqsRuleEvent &) const = default;
};

using TqsRuleEvents = std::vector<TqsRuleEvent>;

class TqsRuleSelectionState
{
public:
    // When false, caret moves still keep the state but raise no enter or exit.
    bool NotifyOnRuleEnterExit = true;

    // Whether the whole text is being replaced (a document is loaded or
    // shown): enter and exit are then not raised, the state still follows.
    void SetSettingText(bool on) { m_settingText = on; }

    // A user action (a key press, a mouse release, an editor command, undo,
    // paste) starts or ends. Caret moves during an action are checked once,
    // at its end, after the events the action itself raised.
    void BeginAction() { ++m_actionDepth; }
    void EndAction(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out);
    bool InAction() const { return m_actionDepth > 0; }

    // removedLength units at pos were replaced by insertedLength units;
    // braces: the removed or the inserted text held "{" or "}".
    void TextEdited(int pos, int removedLength, int insertedLength, bool braces);

    // An edit already reported by TextEdited turned out to add or remove a
    // brace (the inserted text can only be read once it is in place).
    void BracesEdited()
    {
        m_rulesChangedPending = true;
        m_spanTrusted = false;
    }

    // The caret or the selection moved. Outside an action the rule under the
    // caret is checked at once.
    void CaretMoved(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out);
    // Checks the rule under the caret now (also inside an action).
    void CheckRuleEnterExit(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out);

    // A character was typed: ";" reports the rule as updated; letters and
    // digits are remembered until the next navigation key or click.
    void CharTyped(QChar ch, TqsRuleEvents &out);
    // An arrow or page key was released, or a mouse button: reports text
    // typed since the last update, then checks the rule under the caret.
    void NavigationDone(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out);
    // A selection was deleted with Delete or Backspace: declarations typed
    // over (":" and ";") update the rule; braces are handled by TextEdited.
    void SelectionDeleted(const QString &removed, TqsRuleEvents &out);
    // Brace completion opened a rule: new-selector with the rule's selector
    // (when it has one), then rule-updated.
    void RuleOpened(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out);

    // Raises rules-changed when an edit since the last time added or removed
    // a brace (EndAction does this; edits made outside any action need it).
    void FlushRulesChanged(TqsRuleEvents &out);

    // The editor shows another document: nothing is remembered.
    void Reset();

    bool InRule() const { return m_inRule; }
    TqsRuleSpan Span() const { return m_span; }

private:
    bool Quiet() const { return m_settingText || !NotifyOnRuleEnterExit; }

    bool m_inRule = false;
    TqsRuleSpan m_span; // remembered "{" and "}", moved along with edits
    // No brace was added or removed since m_span was scanned, so every
    // position inside it still belongs to that same rule.
    bool m_spanTrusted = false;
    bool m_rulesChangedPending = false;
    bool m_typedSinceUpdate = false;
    bool m_settingText = false;
    int m_actionDepth = 0;
};

// Whether the text holds "{" or "}".
bool ContainsBrace(QStringView text);

} // namespace skelmar
