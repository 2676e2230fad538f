#pragma once

// Scoped brackets around grouped edits of an editor. Each one opens in its
// constructor and closes in its destructor, so an early return or an
// exception can never leave an editor with its painting held, an undo group
// open, or rule events undecided.
//
//   {
//       TqsEditTransaction edit(*memo, ugFormat); // one undo step, no repaint
//       ... several edits ...
//   }                                            // painted once, step closed

#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemo.h"

namespace skelmar {

// Holds the editor's repainting until the outermost hold ends.
class TqsUpdateHold
{
public:
    explicit TqsUpdateHold(TqsSyntaxMemoBase &memo) : m_memo(memo) { m_memo.BeginUpdate(); }
    ~TqsUpdateHold() { m_memo.EndUpdate(); }
    TqsUpdateHold(const TqsUpdateHold &) = delete;
    TqsUpdateHold &operator=(const TqsUpdateHold &) = delete;

private:
    TqsSyntaxMemoBase &m_memo;
};

// Makes every edit inside it one undo step of the given kind (ugInsert,
// ugFormat ...; ugNone adds no kind).
class TqsUndoGroup
{
public:
    TqsUndoGroup(TqsSyntaxMemoBase &memo, int kind) : m_memo(memo) { m_memo.BeginUndoGroup(kind); }
    ~TqsUndoGroup() { m_memo.EndUndoGroup(); }
    TqsUndoGroup(const TqsUndoGroup &) = delete;
    TqsUndoGroup &operator=(const TqsUndoGroup &) = delete;

private:
    TqsSyntaxMemoBase &m_memo;
};

// One undo step with repainting held: the usual bracket of a tool's edit.
class TqsEditTransaction
{
public:
    TqsEditTransaction(TqsSyntaxMemoBase &memo, int undoKind) : m_hold(memo), m_group(memo, undoKind) {}

private:
    // Declared in this order so the undo group closes before painting resumes.
    TqsUpdateHold m_hold;
    TqsUndoGroup m_group;
};

// A tool edits the text in several steps: the rule events (enter, exit,
// updated) are decided once, when the outermost bracket ends.
class TqsRuleAction
{
public:
    explicit TqsRuleAction(TqsStyleMemo &memo) : m_memo(memo) { m_memo.BeginRuleAction(); }
    ~TqsRuleAction() { m_memo.EndRuleAction(); }
    TqsRuleAction(const TqsRuleAction &) = delete;
    TqsRuleAction &operator=(const TqsRuleAction &) = delete;

private:
    TqsStyleMemo &m_memo;
};

} // namespace skelmar
