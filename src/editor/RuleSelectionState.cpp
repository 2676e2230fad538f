#include "editor/RuleSelectionState.h"

namespace skelmar {

bool ContainsBrace(QStringView text)
{
    for (QChar c : text) {
        if (c == u'{' || c == u'}')
            return true;
    }
    return false;
}

void TqsRuleSelectionState::EndAction(const TqsRuleText &text, const TqsCaretState &caret, TqsRuleEvents &out)
{
    if (m_actionDepth > 0)
        --m_actionDepth;
    if (m_actionDepth > 0)
        return;
    FlushRulesChanged(out);
    CheckRuleEnterExit(text, caret, out);
}

void TqsRuleSelectionState::TextEdited(int pos, int removedLength, int insertedLength, bool braces)
{
    if (m_settingText) {
        Reset();
        return;
    }
    if (braces) {
        m_rulesChangedPending = true;
        m_spanTrusted = false;
    }
    if (!m_span.IsValid())
        return;
    const int delta = insertedLength - removedLength;
    const int removedEnd = pos + removedLength;
    if (removedEnd <= m_span.start) {
        // Before the "{" (an insertion right at it pushes it along).
        m_span.start += delta;
        m_span.end += delta;
    } else if (pos > m_span.start && removedEnd <= m_span.end) {
        // Inside the block; an insertion right before the "}" pushes it.
        m_span.end += delta;
    } else if (pos > m_span.end) {
        // After the block: nothing moves.
    } else {
        // One of the braces is gone: whatever rule the caret is in next is
        // another one.
        m_span = {};
        m_spanTrusted = false;
    }
}

void TqsRuleSelectionState::CaretMoved(const TqsRuleText &text, const TqsCaretState &caret,
                                       TqsRuleEvents &out)
{
    if (!InAction())
        CheckRuleEnterExit(text, caret, out);
}

void TqsRuleSelectionState::CheckRuleEnterExit(const TqsRuleText &text, const TqsCaretState &caret,
                                               TqsRuleEvents &out)
{
    const bool plainCaret = caret.selEnd <= caret.selStart;
    if (m_inRule && m_spanTrusted && plainCaret && m_span.Contains(caret.caret))
        return; // still inside the same rule: no scan needed

    const auto found = RuleAtCaret(text, caret);
    if (found) {
        const bool entered = !m_inRule || *found != m_span;
        m_inRule = true;
        m_span = *found;
        m_spanTrusted = true;
        if (entered && !Quiet())
            out.push_back({TqsRuleEventKind::EnterRule, found->start, found->end, {}});
    } else if (m_inRule) {
        m_inRule = false;
        m_span = {};
        m_spanTrusted = false;
        if (!Quiet())
            out.push_back({TqsRuleEventKind::ExitRule, -1, -1, {}});
    }
}

void TqsRuleSelectionState::CharTyped(QChar ch, TqsRuleEvents &out)
{
    if (ch == u';') {
        m_typedSinceUpdate = false;
        out.push_back({TqsRuleEventKind::RuleUpdated, -1, -1, {}});
    } else if (ch.isLetterOrNumber()) {
        m_typedSinceUpdate = true;
    }
}

void TqsRuleSelectionState::NavigationDone(const TqsRuleText &text, const TqsCaretState &caret,
                                           TqsRuleEvents &out)
{
    if (m_typedSinceUpdate) {
        m_typedSinceUpdate = false;
        out.push_back({TqsRuleEventKind::RuleUpdated, -1, -1, {}});
    }
    CheckRuleEnterExit(text, caret, out);
}

void TqsRuleSelectionState::SelectionDeleted(const QString &removed, TqsRuleEvents &out)
{
    if (!ContainsBrace(removed) && removed.contains(u':') && removed.contains(u';'))
        out.push_back({TqsRuleEventKind::RuleUpdated, -1, -1, {}});
}

void TqsRuleSelectionState::RuleOpened(const TqsRuleText &text, const TqsCaretState &caret,
                                       TqsRuleEvents &out)
{
    QString selector;
    if (GetSelectorAtCaret(text, caret, selector))
        out.push_back({TqsRuleEventKind::NewSelector, -1, -1, selector});
    m_typedSinceUpdate = false;
    out.push_back({TqsRuleEventKind::RuleUpdated, -1, -1, {}});
}

void TqsRuleSelectionState::Reset()
{
    m_inRule = false;
    m_span = {};
    m_spanTrusted = false;
    m_rulesChangedPending = false;
    m_typedSinceUpdate = false;
}

void TqsRuleSelectionState::FlushRulesChanged(TqsRuleEvents &out)
{
    if (!m_rulesChangedPending)
        return;
    m_rulesChangedPending = false;
    if (!m_settingText)
        out.push_back({TqsRuleEventKind::RulesChanged, -1, -1, {}});
}

} // namespace skelmar
