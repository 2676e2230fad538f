// What the saved editor pages of the Options dialog change on the open
// editor panes.

#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/PaneSettingsOptions.h"
#include "editor/gui/qsStyleMemo.h"
#include "insight/gui/StyleInsightPopup.h"
#include "settings/Settings.h"

#include <QAction>
#include <QSignalBlocker>

namespace skelmar {

namespace {

// Sets a menu check to what the settings say, without its handler storing
// the value again.
void ShowChecked(QAction *check, bool on)
{
    // findChild returns null when no action has that object name, so a menu item that is absent is
    // skipped instead of dereferenced.
    if (!check)
        return;
    // The blocker holds back the action's signals until the function returns, so setChecked does
    // not run the toggle handler that would write the setting again.
    const QSignalBlocker quiet(check);
    check->setChecked(on);
}

// Runs work on each of the two editor panes, at indices 0 and 1, that exists and has a style memo;
// a null pane or one without a memo is passed over.
template <typename Work> void ForEachStyleMemo(TqsEditorPanes *panes, Work work)
{
    for (int i = 0; i < 2; ++i) {
        if (TqsStyleMemoTab *pane = panes->Pane(i); pane && pane->StyleMemo())
            work(pane, pane->StyleMemo());
    }
}

} // namespace

// Pushes one saved Options page onto what is open now; effects not listed here fall to default and
// change nothing. Without the document commands there is nothing to update, so it returns before
// any case runs.
void TfSKEditMain::ApplyEditorOptions(TqsOptionsEffect effect)
{
    if (!m_documents)
        return;
    TqsEditorPanes *panes = m_documents->Panes();
    switch (effect) {
    case TqsOptionsEffect::EditorLook: {
        // The colour coding as stored, over the default scheme (an absent
        // setting means the default).
        TqsStyleMemoParser stored;
        // The parser takes the stored scheme text, and each of the kColorElementCount elements is
        // then copied over the panes' parser. The whole colour table is replaced, not merged.
        stored.SetSchemeText(m_settings.CSSColorCodingV25());
        for (int i = 0; i < kColorElementCount; ++i)
            panes->ColorParser().SetElement(i, stored.Element(i));
        panes->ApplySettings(EditorSettingsFromSettings(m_settings));
        m_documents->Settings.MoveAfterSplit = m_settings.MoveAfterSplit();
        if (m_ruleFlow) {
            // Only three fields are taken from the fresh options. The other rule-flow options,
            // such as AutoValidate and EnableRuleCollapsing, keep their values because other cases
            // set them.
            const TqsRuleFlowOptions fresh = RuleFlowOptionsFromSettings(m_settings);
            m_ruleFlow->Options.AutoCompleteBraces = fresh.AutoCompleteBraces;
            m_ruleFlow->Options.TripleClickRule = fresh.TripleClickRule;
            m_ruleFlow->Options.RuleMarkColor = fresh.RuleMarkColor;
        }
        // Each open memo holds its own copy of these values, so each one is set along with the
        // rule flow.
        ForEachStyleMemo(panes, [this](TqsStyleMemoTab *pane, TqsStyleMemo *memo) {
            pane->AllowTabDrag = m_settings.AllowTabDrag();
            memo->AutoCompleteBraces = m_settings.AutoCompleteBraces();
            memo->TripleClickSelectsRule = m_settings.TripleClickRule();
            memo->SetRuleMarkColor(TColor(m_settings.RuleMarkColor()));
        });
        ShowChecked(&Command(Cmd::actEditWordWrap), m_settings.WordWrap());
        ShowChecked(&Command(Cmd::actOptionsShowHidden), m_settings.ShowHidden());
        ShowChecked(findChild<QAction *>(QStringLiteral("actEditEnableUndoAfterSave")),
                    m_settings.UndoAfterSave());
        break;
    }
    case TqsOptionsEffect::RuleCollapsing: {
        const bool on = m_settings.EnableRuleCollapsing();
        // Starts from the panes' current settings, so only the two collapse fields change and the
        // rest of the look keeps what EditorLook applied.
        TqsEditorSettings look = panes->Settings();
        look.EnableRuleCollapsing = on;
        look.CollapseRulesOnOpen = m_settings.CollapseRulesOnOpen();
        panes->ApplySettings(look);
        if (m_ruleFlow)
            m_ruleFlow->Options.EnableRuleCollapsing = on;
        // The collapse commands ask the editor whether rules fold.
        ForEachStyleMemo(panes,
                         [on](TqsStyleMemoTab *, TqsStyleMemo *memo) { memo->SetAllowRuleCollapse(on); });
        ShowChecked(findChild<QAction *>(QStringLiteral("actViewEnableRuleCollapsing")), on);
        break;
    }
    case TqsOptionsEffect::Insight:
        // The insight popup may not exist; the memos still get the enabled flag.
        if (m_insight)
            m_insight->SetDelay(m_settings.InsightDelay());
        ForEachStyleMemo(panes, [this](TqsStyleMemoTab *, TqsStyleMemo *memo) {
            memo->SetInsightEnabled(m_settings.InsightEnabled());
        });
        break;
    case TqsOptionsEffect::AutoReplace:
        // Reloads the auto-replace list from the stored file with the stored triggers.
        if (m_ruleFlow)
            m_ruleFlow->LoadAutoReplace(m_settings.AutoReplaceFile(), m_settings.AutoReplaceTriggers());
        break;
    default:
        break;
    }
}

} // namespace skelmar
