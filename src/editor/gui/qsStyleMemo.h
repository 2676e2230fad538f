#pragma once

// TqsStyleMemo: the style-sheet editor of every document pane. It knows the
// rule under the caret and tells its owner when the caret enters or leaves a
// rule and when rules change; it answers questions about the selector,
// property and value at the caret; it selects, marks, formats, comments and
// folds rules, completes braces, validates what is typed against the active
// style definition, applies the auto-replace list and turns url() values,
// @import statements and property names into Ctrl+click links.
//
// Positions: every offset this class takes or returns is an editor offset
// (see TqsSyntaxMemoBase). The rule scans themselves run over the UTF-8
// bytes of the document and convert only their results.
//
// Events are signals carrying this editor first. Enter and exit are decided
// by TqsRuleSelectionState, which follows every edit, so a caret move inside
// the known rule costs no scan and a move into another rule always raises
// OnEnterRule.

#include "editor/RuleSelectionState.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "model/u_CssProcs.h"

namespace skelmar {

class TqsAutoReplaceStore;
class TqsStyleDefinition;

// What FindRule does besides finding.
enum TqsFindRuleMode : int
{
    frQuery = 0,
    frSelect = 1,
    frMark = 2,
};

class TqsStyleMemo : public TqsSyntaxMemoBase
{
    Q_OBJECT
public:
    explicit TqsStyleMemo(QWidget *parent = nullptr);
    ~TqsStyleMemo() override;

    // --- properties ---
    bool AutoCompleteBraces = false;
    // Inserted after a typed "{"; its first "|" marks the caret and is not inserted.
    QString AutoCompleteBraceStr = QStringLiteral("\r\t|\r}");
    bool AutoValidate = true;
    bool TripleClickSelectsRule = true;
    bool AllowPropertyHelp = true;
    bool AutoReplaceEnabled = true;
    // Layout of rules this editor formats (ColonStr, UseTabs, TabWidth).
    TqsRuleFormat RuleFormat;

    bool NotifyOnRuleEnterExit() const { return m_state.NotifyOnRuleEnterExit; }
    void SetNotifyOnRuleEnterExit(bool on) { m_state.NotifyOnRuleEnterExit = on; }
    TColor RuleMarkColor() const { return m_ruleMarkColor; }
    void SetRuleMarkColor(TColor color); // recolours a shown mark
    bool AllowRuleCollapse() const { return m_allowRuleCollapse; }
    void SetAllowRuleCollapse(bool on); // off: every fold is opened
    // The active definition (not owned; may be null: no validation, and every
    // declaration name is coloured as a property). A definition with another
    // name brings its property names: only those are coloured as properties.
    const TqsStyleDefinition *StyleDefinition() const { return m_definition; }
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    // The main window says when the Style Inspector has the focus: while it
    // has, keys and clicks reaching the editor leave the rule mark in place.
    bool InspectorActive() const { return m_inspectorActive; }
    void SetInspectorActive(bool active) { m_inspectorActive = active; }
    // The shared auto-replace list (not owned) and its trigger characters.
    void SetAutoReplace(const TqsAutoReplaceStore *store, const QString &triggers);
    // Whether a property has help; null: every property counts as having it.
    void SetPropertyHelpTest(std::function<bool(const QString &)> test) { m_hasHelp = std::move(test); }

    // --- queries (false, outputs untouched, when not in a rule / nothing found) ---
    bool IsInRule() const;
    bool FindRule(int &ruleStart, int &ruleEnd, int mode, QString &text);
    bool GetRuleText(QString &text);
    bool SelectRule();
    void MarkRule();
    void ClearRuleMark();
    bool IsRuleMarked() const { return m_markFirst >= 0; }
    bool GetSelectorAtCaret(QString &selector) const;
    bool GetPropertyAtCaret(QString &property) const;
    bool GetValueAtCaret(QString &value, int &valueStart, int &valueEnd) const;
    bool GetDeclarationAtCaret(QString &property, QString &value, bool skipBack, int &declEnd) const;

    // --- commands ---
    bool NextDeclarationBlock();
    bool PrevDeclarationBlock();
    void FormatRule(bool multiline);
    void ToggleComment();
    void InsertRule(const QString &selector, const QString &declarations);
    bool FindSelector(const QString &selector, bool selectRule);
    void CollapseAll();
    void CheckRuleEnterExit();

    void SetText(const QString &value) override;
    // Moving the caret from code checks the rule at once (the editor's own
    // selection notices arrive only when it paints).
    void SetCaretOffset(int offset);
    void SetSelection(int start, int end);
    int Undo() override;
    int Redo() override;

    // The link a Ctrl+click at this offset would follow: a resolved address
    // (url() values and @import statements) or a property name. Empty: none.
    QString LinkUrlAt(int offset) const;
    QString LinkPropertyAt(int offset) const;

Q_SIGNALS:
    void OnEnterRule(skelmar::TqsStyleMemo *sender, int ruleStart, int ruleEnd);
    void OnExitRule(skelmar::TqsStyleMemo *sender);
    void OnRuleUpdated(skelmar::TqsStyleMemo *sender);
    void OnRulesChanged(skelmar::TqsStyleMemo *sender);
    void OnNewSelector(skelmar::TqsStyleMemo *sender, const QString &selector);
    void OnURLClick(skelmar::TqsStyleMemo *sender, const QString &url);
    void OnURLHover(skelmar::TqsStyleMemo *sender, const QString &url);
    void OnPropertyClick(skelmar::TqsStyleMemo *sender, const QString &property);
    void OnValidate(skelmar::TqsStyleMemo *sender, const QString &property, const QString &value,
                    const QString &errorText, bool validated);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // A tool edits the text in several steps: rule events are decided once,
    // when the outermost bracket ends. Opened and closed only by
    // TqsRuleAction (EditTransaction.h).
    friend class TqsRuleAction;
    void BeginRuleAction() { m_state.BeginAction(); }
    void EndRuleAction();

    TqsCaretState CaretBytes() const;
    void Raise(const TqsRuleEvents &events);
    void FollowDocument();
    void OnBeforeEdit(int pos, int type, int length);
    void ResolvePendingInsert();
    void AfterTyped(QChar ch);
    void CompleteBrace();
    void ApplyAutoReplace();
    void ValidateProperty();
    void ValidateDeclaration();
    bool FindRuleBytes(TqsRuleSpan &span) const;
    QString TokenTextAt(int pos, int &tokenStart) const; // UTF-8 byte position
    void ShowLink(int offset);
    void HideLink();
    void RemoveTransientMark();
    void LoadPropertyKeywords();

    TqsRuleSelectionState m_state; // positions in UTF-8 bytes of the document
    long m_document = 0;           // the document the state belongs to
    const TqsStyleDefinition *m_definition = nullptr;
    const TqsAutoReplaceStore *m_autoReplace = nullptr;
    QString m_triggers = QStringLiteral("\n\t ");
    std::function<bool(const QString &)> m_hasHelp;
    TColor m_ruleMarkColor = TColor(setting_default::RuleMarkColor);
    bool m_allowRuleCollapse = false;
    int m_markFirst = -1; // 0-based lines of the shown rule mark
    int m_markLast = -1;
    bool m_ctrlDown = false;
    bool m_flushQueued = false;
    qint64 m_lastDoubleClick = 0; // for the triple click, in ms since the epoch
    bool m_tripleClick = false;
    // The last insertion, reported before it happened: its text is read for
    // braces once it is in place (before the next edit or the next check).
    int m_insertPos = -1;
    int m_insertLength = 0;
    int m_linkStart = -1; // byte range of the link shown under the mouse
    int m_linkEnd = -1;
    bool m_inspectorActive = false;
    // The definition whose property names the colouring uses.
    bool m_keywordsLoaded = false;
    QString m_keywordsName;
    const TqsStyleDefinition *m_keywordsFrom = nullptr;
};

} // namespace skelmar
