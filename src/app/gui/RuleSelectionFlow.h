#pragma once

// The main window's side of the rule-selection flow: it listens to the
// editor panes' rule events and keeps the tools in step with the rule under
// the caret. The Style Inspector shows the rule's declarations and writes
// edits back into the text; the selector tree marks the rule's selector; the
// preview and the Style Palette follow rule changes; property help follows
// the property in hand; the status bar shows the caret, messages and
// validation errors; rule commands are enabled only inside a rule.
//
// Panels are refreshed once after a burst of events (a short single-shot
// timer collects them), not once per keystroke; the caret status and the
// commands follow at once.

#include "app/gui/ToolPanels.h"
#include "editor/AutoReplaceStore.h"
#include "editor/FileTypes.h"
#include "model/u_CssColors.h"
#include "model/u_CssProcs.h"
#include "preferences/CommandTable.h"
#include "settings/SettingDefaults.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QStatusBar;
class QTimer;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsBarHSLSpinEdit;
class TqsEditorPanes;
class TqsStyleDefinition;
class TqsStyleMemo;
class TqsStyleMemoTab;
class TqsSyntaxMemoBase;
class TqsSyntaxMemoTabBase;

// What the flow follows of the settings (RuleFlowOptionsFromSettings fills
// it); until then the settings' defaults.
struct TqsRuleFlowOptions
{
    bool AutoValidate = setting_default::AutoValidate;
    bool AutoUpdatePreview = setting_default::AutoUpdatePreview;
    TqsFileTypeSettings Types;
    TqsRuleFormat Format;
    // Given to every style memo of the panes.
    bool AutoCompleteBraces = setting_default::AutoCompleteBraces;
    QString AutoCompleteBraceStr = setting_default::AutoCompleteBraceStr.toString();
    bool TripleClickRule = setting_default::TripleClickRule;
    bool EnableRuleCollapsing = setting_default::EnableRuleCollapsing;
    quint32 RuleMarkColor = quint32(setting_default::RuleMarkColor);
    // How a rewritten colour is written when its old text had no notation
    // of its own (ColorFormat, UseColorNames, LCaseColorNames, LCaseColorHex).
    TqsColorOptions Colors;
};

TqsRuleFlowOptions RuleFlowOptionsFromSettings(const Settings &settings);

// The colour value under the caret as a rewrite sees it.
struct TqsCaretColor
{
    QString text;           // the colour as written, without "!important"
    int start = -1;         // the editor range a rewrite replaces; -1: none
    int end = -1;           // (a comment inside the value leaves none)
    bool important = false; // the range holds "!important", to be written back
};

class TqsRuleSelectionFlow : public QObject
{
    Q_OBJECT
public:
    // The command enabler turns a command on or off; the status bar
    // gets the message, caret and site panels. prompt and opener are not
    // owned and must outlive the flow.
    TqsRuleSelectionFlow(QStatusBar *statusBar, std::function<void(Cmd, bool)> enableCommand,
                         IUserPrompt *prompt, IDocumentOpener *opener, QObject *parent = nullptr);
    ~TqsRuleSelectionFlow() override;

    TqsRuleFlowOptions Options;
    // Whether the window is created and not closing: tools are touched only then.
    std::function<bool()> WindowReady = [] { return true; };
    // Whether the current document is shown in the edit view.
    std::function<bool()> InEditView = [] { return true; };

    void SetToolPanels(const TqsToolPanels &panels) { m_panels = panels; }
    const TqsToolPanels &ToolPanels() const { return m_panels; }
    // Reads the auto-replace list both panes share (a missing file is an
    // empty list); triggers in the settings' escaped form ("\\n\\t\\s").
    bool LoadAutoReplace(const QString &path, const QString &triggers, QString *errorMessage = nullptr);
    const TqsAutoReplaceStore &AutoReplace() const { return m_autoReplace; }
    // The active definition, given to the inspector and every style memo.
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    // Wires every pane the pane set has and will create.
    void AttachPanes(TqsEditorPanes *panes);
    void AttachPane(TqsStyleMemoTab *pane);
    TqsStyleMemo *CurrentEditor() const;

    // --- main-window operations ---
    enum class StatusColor
    {
        Normal,
        Error
    };
    void SetStatusText(const QString &text, int seconds, StatusColor color);
    QString StatusText() const;
    bool StatusIsError() const { return m_statusError; }
    QString CaretStatusText() const;
    // The selector of the rule under the caret, shown beside the caret.
    QString RuleStatusText() const;
    void UpdateCaretStatus();
    void UpdateEditCommands();
    void UpdateRuleCommands(bool inRule);

    // --- the luminosity box (RuleColorEdit.cpp) ---
    // The box of the edit tool bar and the action that shows it there (not
    // owned; either may be null). The box is shown only for a colour value
    // under the caret that it can rewrite.
    void SetLuminosityBox(TqsBarHSLSpinEdit *box, QAction *boxAction = nullptr);
    bool LuminosityBoxShown() const;
    // The colour value under the caret: the declaration's value without
    // "!important", or, when that is no colour but has blanks, the word at
    // the caret. False when neither is a colour.
    bool FindColorAtCaret(TqsCaretColor &found) const;
    // The box's number changed: the colour under the caret is rewritten in
    // its own notation as one undo step, and the caret goes before it.
    void LuminosityChanged();
    // Rewrites the colour value under the caret as `color`, in the value's
    // own notation where it has one, as one undo step; the caret goes before
    // it. False when there is no colour to rewrite or nothing changed.
    bool ReplaceColorAtCaret(TColor color);
    // Leaving the box ends a colour edit: the box follows the text again.
    void EndColorEdit();
    bool ColorEdited() const { return m_colorEdited; }
    // The colour commands work only while the edit view is shown: another
    // view hides the luminosity box whatever the caret of the hidden editor.
    void SetEditViewActive(bool active);
    void RefreshInspector();
    void ClearInspector();
    // The refresh after a document switch, open, close or save.
    void RefreshAfterDocumentSwitch();

    // Panel refreshes collected since the last burst, done now.
    void FlushPanels();
    bool PanelsPending() const;

    // --- inspector events ---
    void InspectorPropertyUpdated(const QString &property, const QString &value);
    void InspectorEntered();
    void InspectorExited();
    void InspectorValidate(const QString &property, const QString &value, const QString &errorText,
                           bool validated);
    void InspectorPropertySelected(const QString &property);

    // --- editor events (public for the panes' connections and tests) ---
    void EditorEnterRule(TqsStyleMemo *editor, int ruleStart, int ruleEnd);
    void EditorExitRule(TqsStyleMemo *editor);
    void EditorRuleUpdated(TqsStyleMemo *editor);
    void EditorRulesChanged(TqsStyleMemo *editor);
    void EditorNewSelector(TqsStyleMemo *editor, const QString &selector);
    void EditorSelectionChanged(TqsSyntaxMemoBase *editor);
    void EditorModifyChanged(TqsSyntaxMemoBase *editor);
    void EditorTextChanged(TqsSyntaxMemoBase *editor);
    void EditorUndoHitLastSave(TqsSyntaxMemoTabBase *pane);
    void EditorPropertyClick(TqsStyleMemo *editor, const QString &property);
    void EditorURLClick(TqsStyleMemo *editor, const QString &url);
    void EditorValidate(TqsStyleMemo *editor, const QString &property, const QString &value,
                        const QString &errorText, bool validated);

    bool TextChangedSinceRefresh() const { return m_textChanged; }

Q_SIGNALS:
    // Requests the main window carries out.
    void OpenDocumentRequested(const QString &fileName);
    void OpenWebAddressRequested(const QString &address);
    void SoundRequested(const QString &eventName); // UndoHitSave, StyleCheckErr

private:
    enum Pending : unsigned
    {
        pInspector = 1,
        pSelectorMark = 2,
        pSelectorRebuild = 4,
        pPreview = 8,
        pPaletteRule = 16,
        pPaletteAll = 32,
    };
    void Schedule(unsigned what);
    bool IsCurrent(const TqsSyntaxMemoBase *editor) const;
    QString DocumentText() const;
    // "Edit color value..." and the luminosity box, from the value at the caret.
    void UpdateColorCommands(bool inRule);
    void FollowCurrentRule();
    void UpdateLuminosityBox(const TqsCaretColor *color);
    // Writes property: value into the rule under the caret (selected for
    // it); true when the text changed. The caret goes before the rule then,
    // else back to caret.
    bool WriteDeclaration(TqsStyleMemo &editor, const QString &property, const QString &value,
                          int caret) const;

    QStatusBar *m_statusBar;
    QLabel *m_message = nullptr; // panel 0
    QLabel *m_caret = nullptr;   // panel 1
    QLabel *m_rule = nullptr;    // beside the caret: the rule under it
    QLabel *m_site = nullptr;    // panel 2
    QTimer *m_statusTimer = nullptr;
    QTimer *m_panelTimer = nullptr;
    std::function<void(Cmd, bool)> m_enableCommand;
    IUserPrompt *m_prompt;
    IDocumentOpener *m_opener;
    TqsToolPanels m_panels;
    const TqsStyleDefinition *m_definition = nullptr;
    TqsAutoReplaceStore m_autoReplace; // shared by the memos of both panes
    QString m_autoReplaceTriggers = QStringLiteral("\n\t ");
    QPointer<TqsEditorPanes> m_panes;
    QPointer<TqsStyleMemo> m_lastEditor; // used when no pane set is attached
    unsigned m_pending = 0;
    QString m_selectorToMark;
    QStringList m_selectorsToAdd;
    bool m_textChanged = false;
    bool m_inspectorUpdating = false;
    bool m_statusError = false;
    QPointer<TqsBarHSLSpinEdit> m_luminosityBox;
    QPointer<QAction> m_luminosityAction;
    // Set by a rewrite from the box, cleared when the box is left: while it
    // is set the box keeps its own hue and saturation (a colour spun to
    // white must come back with its hue when spun down again).
    bool m_colorEdited = false;
    bool m_editViewActive = true;
};

} // namespace skelmar

namespace skelmar {

// Opens documents and addresses with the desktop's default programs; HTML
// documents go to the hand-over the main window sets (the user's HTML
// editor), or to the default program while there is none.
class TqsDesktopOpener : public IDocumentOpener
{
public:
    void OpenWithSystem(const QString &pathOrAddress) override;
    void OpenInHtmlEditor(const QString &path) override
    {
        if (HtmlEditor)
            HtmlEditor(path);
        else
            OpenWithSystem(path);
    }
    std::function<void(const QString &)> HtmlEditor;
};

} // namespace skelmar
