// The program's document pane: a TqsStyleMemo as its editor, with the rule
// events forwarded (sender: the editor) while no document opens or closes.
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"

namespace skelmar {

TqsStyleMemo *TqsStyleMemoTab::StyleMemo() const
{
    return qobject_cast<TqsStyleMemo *>(Editor());
}

TqsSyntaxMemoBase *TqsStyleMemoTab::CreateEditor()
{
    auto *memo = new TqsStyleMemo(this);
    memo->AutoReplaceEnabled = true;
    // Forwards an editor signal as the pane's signal of the same arguments.
    auto forward = [this, memo](auto from, auto to) {
        connect(memo, from, this, [this, to](auto... args) {
            if (!ForwardingBlocked())
                Q_EMIT(this->*to)(args...);
        });
    };
    forward(&TqsStyleMemo::OnEnterRule, &TqsStyleMemoTab::OnEditorEnterRule);
    forward(&TqsStyleMemo::OnExitRule, &TqsStyleMemoTab::OnEditorExitRule);
    forward(&TqsStyleMemo::OnRuleUpdated, &TqsStyleMemoTab::OnEditorRuleUpdated);
    forward(&TqsStyleMemo::OnRulesChanged, &TqsStyleMemoTab::OnEditorRulesChanged);
    forward(&TqsStyleMemo::OnNewSelector, &TqsStyleMemoTab::OnEditorNewSelector);
    forward(&TqsStyleMemo::OnPropertyClick, &TqsStyleMemoTab::OnEditorPropertyClick);
    forward(&TqsStyleMemo::OnURLClick, &TqsStyleMemoTab::OnEditorURLClick);
    forward(&TqsStyleMemo::OnURLHover, &TqsStyleMemoTab::OnEditorURLHover);
    forward(&TqsStyleMemo::OnValidate, &TqsStyleMemoTab::OnEditorValidate);
    return memo;
}

void TqsStyleMemoTab::DocumentsOpened()
{
    // Folding is no edit: the undo history is reset after it all the same.
    if (CollapseRulesOnOpen && !ClosingDocuments()) {
        if (TqsStyleMemo *memo = StyleMemo())
            memo->CollapseAll(); // nothing while the editor does not fold rules
    }
    TqsSyntaxMemoTabBase::DocumentsOpened();
}

} // namespace skelmar
