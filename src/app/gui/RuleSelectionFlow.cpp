/*
 * Keeps the status bar, the edit and rule commands and the side panels in step with whichever
 * style editor is current. Each pane's editor signals arrive in the Editor slots, most of which
 * act only for the current editor. Quick updates such as the caret status and command states
 * happen at once, while panel work is OR-ed into a bit set by Schedule and done together by
 * FlushPanels after a short single-shot timer. Inspector edits come back through
 * InspectorPropertyUpdated, which rewrites the rule's declarations in one undo group. Options are
 * copied into each editor when its pane is attached.
 */
#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/EditTransaction.h"

#include "app/gui/MainWindowTexts.h"
#include "base/UserPrompt.h"
#include "editor/StyleMemoLinks.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "model/u_CssColors.h"
#include "model/u_CssRule.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace skelmar {

namespace {

// Long enough to gather the events of one keystroke or command, short enough
// that the panels seem to follow at once.
constexpr int kPanelDelayMs = 120;

} // namespace

// The message label stretches across the bar; the rule, caret and site labels are permanent
// widgets at its right, in that order.
TqsRuleSelectionFlow::TqsRuleSelectionFlow(QStatusBar *statusBar,
                                           std::function<void(Cmd, bool)> enableCommand, IUserPrompt *prompt,
                                           IDocumentOpener *opener, QObject *parent)
    : QObject(parent), m_statusBar(statusBar), m_enableCommand(std::move(enableCommand)), m_prompt(prompt),
      m_opener(opener)
{
    m_message = new QLabel(statusBar);
    m_message->setObjectName(QStringLiteral("pnlStatusMessage"));
    m_message->setAutoFillBackground(true);
    m_caret = new QLabel(statusBar);
    m_caret->setObjectName(QStringLiteral("pnlStatusCaret"));
    m_rule = new QLabel(statusBar);
    m_rule->setObjectName(QStringLiteral("pnlStatusRule"));
    m_site = new QLabel(statusBar);
    m_site->setObjectName(QStringLiteral("pnlStatusSite"));
    statusBar->addWidget(m_message, 1);
    statusBar->addPermanentWidget(m_rule);
    statusBar->addPermanentWidget(m_caret);
    statusBar->addPermanentWidget(m_site);

    // When this single-shot timer fires, a status message that was given a lifetime is cleared and
    // its colour set back to normal.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(QStringLiteral("tmrStatus"));
    m_statusTimer->setSingleShot(true);
    connect(m_statusTimer, &QTimer::timeout, this, [this] { SetStatusText({}, 0, StatusColor::Normal); });

    // Schedule restarts this timer, so events that come closer together than kPanelDelayMs share
    // one FlushPanels: three events 50 ms apart flush once, 120 ms after the last.
    m_panelTimer = new QTimer(this);
    m_panelTimer->setSingleShot(true);
    m_panelTimer->setInterval(kPanelDelayMs);
    connect(m_panelTimer, &QTimer::timeout, this, &TqsRuleSelectionFlow::FlushPanels);
    // Text copied in another program makes Paste available at once.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (WindowReady())
            UpdateEditCommands();
    });
}

TqsRuleSelectionFlow::~TqsRuleSelectionFlow() = default;

void TqsRuleSelectionFlow::AttachPanes(TqsEditorPanes *panes)
{
    m_panes = panes;
    // Both panes, at indexes 0 and 1, are attached if they already exist; a pane made later is
    // attached through OnPaneCreated.
    for (int i = 0; i < 2; ++i) {
        if (TqsStyleMemoTab *pane = panes->Pane(i))
            AttachPane(pane);
    }
    connect(panes, &TqsEditorPanes::OnPaneCreated, this, &TqsRuleSelectionFlow::AttachPane);
    connect(panes, &TqsEditorPanes::OnCurrentPaneChanged, this, [this](TqsStyleMemoTab *) {
        if (!WindowReady())
            return;
        UpdateEditCommands();
        UpdateCaretStatus();
        FollowCurrentRule();
        Schedule(pInspector | pSelectorRebuild | pPreview | pPaletteAll);
    });
}

void TqsRuleSelectionFlow::AttachPane(TqsStyleMemoTab *pane)
{
    using F = TqsRuleSelectionFlow;
    using P = TqsStyleMemoTab;
    connect(pane, &P::OnEditorEnterRule, this, &F::EditorEnterRule);
    connect(pane, &P::OnEditorExitRule, this, &F::EditorExitRule);
    connect(pane, &P::OnEditorRuleUpdated, this, &F::EditorRuleUpdated);
    connect(pane, &P::OnEditorRulesChanged, this, &F::EditorRulesChanged);
    connect(pane, &P::OnEditorNewSelector, this, &F::EditorNewSelector);
    connect(pane, &P::OnEditorSelectionChanged, this, &F::EditorSelectionChanged);
    connect(pane, &P::OnEditorModifyChanged, this, &F::EditorModifyChanged);
    connect(pane, &P::OnEditorTextChanged, this, &F::EditorTextChanged);
    connect(pane, &P::OnEditorUndoHitLastSave, this, &F::EditorUndoHitLastSave);
    connect(pane, &P::OnEditorPropertyClick, this, &F::EditorPropertyClick);
    connect(pane, &P::OnEditorURLClick, this, &F::EditorURLClick);
    connect(pane, &P::OnEditorValidate, this, &F::EditorValidate);
    // OnChange comes when the pane shows another document: selectors queued for the old document's
    // tree are dropped before the full refresh.
    connect(pane, &P::OnChange, this, [this](TqsSyntaxMemoTabBase *) {
        if (!WindowReady())
            return;
        m_selectorsToAdd.clear();
        RefreshAfterDocumentSwitch();
    });
    // The editor takes the formatting, validation and completion options as they stand when its
    // pane is attached.
    if (TqsStyleMemo *memo = pane->StyleMemo()) {
        memo->RuleFormat = Options.Format;
        memo->AutoValidate = Options.AutoValidate;
        memo->AutoCompleteBraces = Options.AutoCompleteBraces;
        memo->AutoCompleteBraceStr = Options.AutoCompleteBraceStr;
        memo->TripleClickSelectsRule = Options.TripleClickRule;
        memo->SetAllowRuleCollapse(Options.EnableRuleCollapsing);
        memo->SetRuleMarkColor(Options.RuleMarkColor);
        memo->SetStyleDefinition(m_definition);
        memo->SetAutoReplace(&m_autoReplace, m_autoReplaceTriggers);
        // m_lastEditor is kept only while no panes object is attached, as the fallback that
        // CurrentEditor returns.
        if (!m_panes)
            m_lastEditor = memo;
    }
}

void TqsRuleSelectionFlow::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    // The pointer is kept: it goes to each later ShowRule and to editors attached afterwards.
    m_definition = definition;
    for (int i = 0; m_panes && i < 2; ++i) {
        if (TqsStyleMemoTab *pane = m_panes->Pane(i); pane && pane->StyleMemo())
            pane->StyleMemo()->SetStyleDefinition(definition);
    }
    if (m_lastEditor)
        m_lastEditor->SetStyleDefinition(definition);
}

bool TqsRuleSelectionFlow::LoadAutoReplace(const QString &path, const QString &triggers,
                                           QString *errorMessage)
{
    // The triggers are parsed first and kept even when loading fails; an empty path clears the
    // table and counts as success, and both panes get the table again either way.
    m_autoReplaceTriggers = ParseAutoReplaceTriggers(triggers);
    const bool ok = path.isEmpty() ? (m_autoReplace.Clear(), true) : m_autoReplace.Load(path, errorMessage);
    for (int i = 0; m_panes && i < 2; ++i) {
        if (TqsStyleMemoTab *pane = m_panes->Pane(i); pane && pane->StyleMemo())
            pane->StyleMemo()->SetAutoReplace(&m_autoReplace, m_autoReplaceTriggers);
    }
    return ok;
}

TqsStyleMemo *TqsRuleSelectionFlow::CurrentEditor() const
{
    // The current pane's editor, or m_lastEditor when no pane is current; either may be null.
    if (m_panes && m_panes->CurrentPane())
        return m_panes->CurrentPane()->StyleMemo();
    return m_lastEditor;
}

bool TqsRuleSelectionFlow::IsCurrent(const TqsSyntaxMemoBase *editor) const
{
    return editor && editor == CurrentEditor();
}

QString TqsRuleSelectionFlow::DocumentText() const
{
    const TqsStyleMemo *editor = CurrentEditor();
    return editor ? editor->Text() : QString();
}

// --- status bar ---

void TqsRuleSelectionFlow::SetStatusText(const QString &text, int seconds, StatusColor color)
{
    // The timer stops first, so an earlier message's timeout cannot clear this one.
    m_statusTimer->stop();
    m_statusError = color == StatusColor::Error;
    // Normal text takes the status bar's own palette, which removes an earlier error's red.
    QPalette palette = m_statusBar->palette();
    if (m_statusError) {
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    m_message->setPalette(palette);
    QString shown = text;
    // Only a text that starts with '/' and is longer than one character is treated as a path; the
    // elided width is the label's width less two, never below zero.
    if (shown.size() > 1 && shown.startsWith(u'/')) {
        // A path is shortened in its middle to fit the panel.
        shown =
            m_message->fontMetrics().elidedText(shown, Qt::ElideMiddle, std::max(0, m_message->width() - 2));
    }
    // The shown text gets a leading space, which StatusText strips again; the unelided text
    // decides whether the label is cleared.
    m_message->setText(text.isEmpty() ? QString() : u' ' + shown);
    // seconds becomes milliseconds, so 5 gives 5000; zero or less keeps the message until the next
    // one.
    if (seconds > 0)
        m_statusTimer->start(seconds * 1000);
}

QString TqsRuleSelectionFlow::StatusText() const
{
    const QString text = m_message->text();
    return text.startsWith(u' ') ? text.mid(1) : text;
}

QString TqsRuleSelectionFlow::RuleStatusText() const
{
    return m_rule->text();
}

QString TqsRuleSelectionFlow::CaretStatusText() const
{
    return m_caret->text();
}

void TqsRuleSelectionFlow::UpdateCaretStatus()
{
    const TqsStyleMemo *editor = CurrentEditor();
    if (!editor) {
        m_caret->clear();
        return;
    }
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    m_caret->setText(texts::sCaretStatus.toString().arg(line + 1).arg(column + 1));
}

// --- commands ---

void TqsRuleSelectionFlow::UpdateEditCommands()
{
    const TqsStyleMemo *editor = CurrentEditor();
    // Every command for the current editor is off outside the edit view or without an editor.
    const bool on = editor && InEditView();
    m_enableCommand(Cmd::actEditUndo, on && editor->CanUndo());
    m_enableCommand(Cmd::actEditRedo, on && editor->CanRedo());
    const bool selected = on && editor->hasSelectedText();
    m_enableCommand(Cmd::actEditCut, selected && !editor->isReadOnly());
    m_enableCommand(Cmd::actEditCopy, selected);
    m_enableCommand(Cmd::actEditPaste, on && editor->CanPaste());
    m_enableCommand(Cmd::actFileSave, on && editor->IsModified());
    // Save All has work only while some document differs from its file, and
    // the document switches only while the pane holds another document.
    bool anyModified = false;
    // The loops stop at the first modified document in either pane.
    for (int p = 0; m_panes && p < 2 && !anyModified; ++p) {
        const TqsStyleMemoTab *pane = m_panes->Pane(p);
        for (int i = 0; pane && i < pane->DocumentCount() && !anyModified; ++i)
            anyModified = pane->IsDocumentModified(i);
    }
    // The current editor's own modified state counts as well, even outside the edit view.
    m_enableCommand(Cmd::actFileSaveAll, anyModified || (editor && editor->IsModified()));
    const TqsStyleMemoTab *current = m_panes ? m_panes->CurrentPane() : nullptr;
    const bool others = on && current && current->DocumentCount() > 1;
    m_enableCommand(Cmd::actViewNextDoc, others);
    m_enableCommand(Cmd::actViewPrevDoc, others);
}

void TqsRuleSelectionFlow::UpdateRuleCommands(bool inRule)
{
    // Every command flagged InRuleOnly follows inRule; the colour commands, which also need a
    // colour at the caret, come after.
    for (int i = 0; i < kCommandCount; ++i) {
        if (CommandOf(Cmd(i)).Has(command_flag::InRuleOnly))
            m_enableCommand(Cmd(i), inRule);
    }
    UpdateColorCommands(inRule);
}

// --- panels ---

void TqsRuleSelectionFlow::Schedule(unsigned what)
{
    // Bits build up until the flush, and each restart of the timer pushes the flush back.
    m_pending |= what;
    m_panelTimer->start();
}

bool TqsRuleSelectionFlow::PanelsPending() const
{
    // Queued selector additions count as pending even with no bits set, because EditorNewSelector
    // queues them without calling Schedule.
    return m_pending != 0 || !m_selectorsToAdd.isEmpty();
}

void TqsRuleSelectionFlow::FlushPanels()
{
    m_panelTimer->stop();
    // Both queues are taken and emptied before the window check, so work scheduled while the
    // window is not ready is dropped rather than kept.
    const unsigned pending = std::exchange(m_pending, 0u);
    const QStringList adds = std::exchange(m_selectorsToAdd, {});
    if (!WindowReady())
        return;
    ISelectorTreePanel *tree = m_panels.Selectors;
    const bool treeShown = tree && tree->IsPanelVisible();
    // A rebuild comes first, the queued selectors are added to the rebuilt tree, and only then is
    // the selector at the caret marked, so a newly added one can be marked; a hidden tree gets
    // none of this.
    if (treeShown && (pending & pSelectorRebuild))
        tree->Rebuild(DocumentText());
    if (treeShown) {
        for (const QString &selector : adds)
            tree->AddSelector(selector);
    }
    if (treeShown && (pending & pSelectorMark))
        tree->MarkSelector(m_selectorToMark);
    if (pending & pInspector)
        RefreshInspector();
    // The second argument is true only for a rule-only reread: pPaletteRule alone gives true,
    // pPaletteRule with pPaletteAll gives false.
    if (m_panels.Palette && (pending & (pPaletteRule | pPaletteAll)))
        m_panels.Palette->Reread(DocumentText(), !(pending & pPaletteAll));
    if (m_panels.Preview && (pending & pPreview))
        m_panels.Preview->UpdatePreview();
}

void TqsRuleSelectionFlow::RefreshInspector()
{
    IStyleInspectorPanel *inspector = m_panels.Inspector;
    if (!inspector || !inspector->IsPanelVisible())
        return;
    // m_inspectorUpdating stays set while ShowRule or ClearInspector runs. A hidden inspector
    // returns before this and keeps m_textChanged, so InspectorEntered refreshes it later.
    m_inspectorUpdating = true;
    QString text;
    TqsStyleMemo *editor = CurrentEditor();
    // Without rule text at the caret the inspector is cleared instead.
    if (editor && editor->GetRuleText(text)) {
        TqsCssRule rule;
        rule.Parse(text);
        inspector->ShowRule(rule, m_definition);
    } else {
        ClearInspector();
    }
    m_textChanged = false;
    m_inspectorUpdating = false;
}

void TqsRuleSelectionFlow::ClearInspector()
{
    IStyleInspectorPanel *inspector = m_panels.Inspector;
    if (!inspector || !inspector->IsPanelVisible())
        return;
    inspector->ClearRule();
    // The property help is cleared together with the inspector.
    if (m_panels.PropertyHelp)
        m_panels.PropertyHelp->ShowProperty({});
    m_textChanged = false;
}

void TqsRuleSelectionFlow::RefreshAfterDocumentSwitch()
{
    if (!WindowReady())
        return;
    UpdateCaretStatus();
    UpdateEditCommands();
    FollowCurrentRule();
    // Every panel bit is set, since the whole document changed.
    Schedule(pPaletteAll | pPreview | pInspector | pSelectorRebuild | pSelectorMark);
}

// A document shown in place of another raises no rule event (its editor
// state is swapped in quietly), so the rule commands and the selector beside
// the caret are taken from the new document's caret.
void TqsRuleSelectionFlow::FollowCurrentRule()
{
    TqsStyleMemo *editor = CurrentEditor();
    QString selector;
    const bool inRule = editor && editor->IsInRule();
    if (inRule)
        editor->GetSelectorAtCaret(selector);
    UpdateRuleCommands(inRule);
    m_selectorToMark = selector;
    m_rule->setText(selector.simplified());
}

// --- editor events ---

void TqsRuleSelectionFlow::EditorEnterRule(TqsStyleMemo *editor, int ruleStart, int)
{
    if (!IsCurrent(editor))
        return;
    // A collapsed rule is opened when the caret enters it; ruleStart + 1 lies inside the rule.
    if (editor->AllowRuleCollapse())
        editor->ExpandAt(ruleStart + 1);
    UpdateRuleCommands(true);
    QString selector;
    editor->GetSelectorAtCaret(selector);
    m_selectorToMark = selector;
    m_rule->setText(selector.simplified());
    // The marked selector and the inspector wait for the panel timer, while the rule commands and
    // the rule label change at once.
    Schedule(pInspector | pSelectorMark);
}

void TqsRuleSelectionFlow::EditorExitRule(TqsStyleMemo *editor)
{
    if (!IsCurrent(editor))
        return;
    UpdateRuleCommands(false);
    m_selectorToMark.clear();
    m_rule->clear();
    Schedule(pInspector | pSelectorMark);
}

void TqsRuleSelectionFlow::EditorRuleUpdated(TqsStyleMemo *editor)
{
    if (!IsCurrent(editor))
        return;
    // A rule change rereads only that rule's colours; the preview follows only with
    // AutoUpdatePreview on.
    Schedule(pInspector | pPaletteRule | (Options.AutoUpdatePreview ? pPreview : 0u));
}

void TqsRuleSelectionFlow::EditorRulesChanged(TqsStyleMemo *editor)
{
    if (!IsCurrent(editor) || !WindowReady())
        return;
    Schedule(pSelectorRebuild | pPreview | pPaletteAll);
}

void TqsRuleSelectionFlow::EditorNewSelector(TqsStyleMemo *editor, const QString &selector)
{
    if (!IsCurrent(editor))
        return;
    // The selector is queued and the timer restarted without scheduling a rebuild, so FlushPanels
    // adds it to the tree as it stands.
    m_selectorsToAdd.append(selector);
    m_panelTimer->start();
}

void TqsRuleSelectionFlow::EditorSelectionChanged(TqsSyntaxMemoBase *editor)
{
    if (!IsCurrent(editor))
        return;
    UpdateCaretStatus();
    UpdateEditCommands();
    // A caret moved to another value of the same rule raises no rule event,
    // but the colour commands must follow it: the box would otherwise offer
    // the hue of the colour it came from.
    UpdateColorCommands(CurrentEditor()->IsInRule());
}

void TqsRuleSelectionFlow::EditorModifyChanged(TqsSyntaxMemoBase *editor)
{
    if (IsCurrent(editor))
        UpdateEditCommands();
}

void TqsRuleSelectionFlow::EditorTextChanged(TqsSyntaxMemoBase *editor)
{
    // Typing alone does not refresh the inspector: the rule events do.
    if (IsCurrent(editor))
        m_textChanged = true;
}

void TqsRuleSelectionFlow::EditorUndoHitLastSave(TqsSyntaxMemoTabBase *)
{
    // Raised for any pane, current or not.
    Q_EMIT SoundRequested(QStringLiteral("UndoHitSave"));
}

void TqsRuleSelectionFlow::EditorPropertyClick(TqsStyleMemo *, const QString &property)
{
    if (m_panels.PropertyHelp)
        m_panels.PropertyHelp->OpenReference(property);
}

void TqsRuleSelectionFlow::EditorURLClick(TqsStyleMemo *, const QString &url)
{
    // The local path, if there is one, is checked for an existing file before the link is
    // classified, so a missing file gets its own case; Options.Types also takes part in the
    // choice.
    const QString local = LinkLocalPath(url);
    const bool exists = !local.isEmpty() && QFileInfo(local).isFile();
    switch (ClassifyLink(url, Options.Types, exists)) {
    case TqsLinkAction::None:
        break;
    case TqsLinkAction::MissingFile:
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Error, texts::sLinkFileMissing.toString().arg(local));
        break;
    case TqsLinkAction::OpenStyleSheet:
        Q_EMIT OpenDocumentRequested(local);
        break;
    case TqsLinkAction::OpenHtml:
        if (m_opener)
            m_opener->OpenInHtmlEditor(local);
        break;
    case TqsLinkAction::OpenImage:
        if (m_opener)
            m_opener->OpenWithSystem(local);
        break;
    case TqsLinkAction::OpenWebStyleSheet:
        Q_EMIT OpenWebAddressRequested(url);
        break;
    case TqsLinkAction::OpenWebPage:
        if (m_opener)
            m_opener->OpenWithSystem(url);
        break;
    case TqsLinkAction::AskFirst: {
        // Asking needs both the prompt and the opener; the local path is offered when there is
        // one, otherwise the link itself.
        const QString target = local.isEmpty() ? url : local;
        if (m_prompt && m_opener &&
            m_prompt->Ask(MessageKind::Confirmation, texts::sOpenUnknownLink.toString().arg(target),
                          PromptButtons::YesNo) == PromptAnswer::Yes)
            m_opener->OpenWithSystem(target);
        break;
    }
    }
}

void TqsRuleSelectionFlow::EditorValidate(TqsStyleMemo *, const QString &property, const QString &value,
                                          const QString &errorText, bool validated)
{
    InspectorValidate(property, value, errorText, validated);
}

// --- inspector events ---

void TqsRuleSelectionFlow::InspectorValidate(const QString &, const QString &, const QString &errorText,
                                             bool validated)
{
    // With AutoValidate off, validation results leave the status bar alone.
    if (!Options.AutoValidate)
        return;
    if (validated) {
        SetStatusText({}, 0, StatusColor::Normal);
        return;
    }
    Q_EMIT SoundRequested(QStringLiteral("StyleCheckErr"));
    // After the error sound is requested, the error shows in red for five seconds.
    SetStatusText(errorText, 5, StatusColor::Error);
}

bool TqsRuleSelectionFlow::WriteDeclaration(TqsStyleMemo &editor, const QString &property,
                                            const QString &value, int caret) const
{
    // SelectRule selects the whole rule text; without a rule nothing is written.
    if (!editor.SelectRule())
        return false;
    const int start = editor.SelStart();
    QString block = editor.selectedText();
    const QString before = block;
    // SetPropertyValue rewrites the block in the configured format; an unchanged block puts the
    // caret back where it was and returns false, so no empty edit is made.
    SetPropertyValue(property, value, block, Options.Format);
    if (block == before) {
        editor.SetCaretOffset(caret);
        return false;
    }
    editor.InsertText(block, true);
    // The caret goes to the start of the rewritten rule.
    editor.SetCaretOffset(start);
    return true;
}

void TqsRuleSelectionFlow::InspectorPropertyUpdated(const QString &property, const QString &value)
{
    TqsStyleMemo *editor = CurrentEditor();
    if (!editor)
        return;
    // A read-only editor refuses the edit; the refresh puts the text's value back into the
    // inspector.
    if (editor->isReadOnly()) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Error, texts::sReadOnlyStyleSheet.toString());
        // The inspector took the value already: it shows the text again.
        RefreshInspector();
        return;
    }
    // The caret before the edit, put back when nothing changes.
    const int caret = editor->CaretOffset();
    bool changed = false;
    {
        // One undo step; the rule is marked again before its events are decided.
        const TqsUpdateHold hold(*editor);
        const TqsRuleAction action(*editor);
        {
            const TqsUndoGroup group(*editor, ugRuleEdit);
            changed = WriteDeclaration(*editor, property, value, caret);
        }
        // MarkRule runs after the undo group closes but while the rule action and the update hold
        // are still open.
        editor->MarkRule();
    }
    UpdateEditCommands();
    // The panels are refreshed only when the text actually changed.
    if (changed)
        Schedule(pInspector | pPaletteRule | (Options.AutoUpdatePreview ? pPreview : 0u));
    IStyleInspectorPanel *inspector = m_panels.Inspector;
    // Focus goes back to the inspector when it shows its rule preview but does not have focus.
    if (inspector && !inspector->HasFocus() && inspector->RulePreviewShown())
        inspector->ShowAndFocus();
}

void TqsRuleSelectionFlow::InspectorEntered()
{
    // Typing since the last refresh is caught up when the inspector is entered.
    if (m_textChanged)
        RefreshInspector();
    // The editor keeps the rule marked while the inspector edits it.
    if (TqsStyleMemo *editor = CurrentEditor())
        editor->SetInspectorActive(true);
}

void TqsRuleSelectionFlow::InspectorExited()
{
    if (TqsStyleMemo *editor = CurrentEditor())
        editor->SetInspectorActive(false);
}

void TqsRuleSelectionFlow::InspectorPropertySelected(const QString &property)
{
    if (m_panels.PropertyHelp)
        m_panels.PropertyHelp->ShowProperty(property);
}

} // namespace skelmar
