#pragma once

// TqsSyntaxMemoBase: the program's editor control over QScintilla.
//
// Positions: every offset this class takes or returns is an editor offset:
// 0-based, counted in UTF-16 code units of the text with each line break as
// one character. QScintilla stores UTF-8 bytes; OffsetToPos and PosToOffset
// are the only places that convert. The document held by QScintilla always
// uses LF line breaks; the file's own line-break mode is kept beside it.

#include "editor/gui/InsightHook.h"
#include "editor/qsStyleMemoParser.h"
#include "settings/SettingDefaults.h"

#include <QPointer>
#include <Qsci/qsciscintilla.h>

#include <vector>

class QsciPrinter;

namespace skelmar {

class TqsCssLexer;

// Kinds of grouped undo steps. Only their distinctness matters.
enum TqsUndoGroupKind : int
{
    ugNone = 0, // a plain edit
    ugSaveMarker = 1,
    ugRuleEdit = 2, // a tool rewrote a rule
    ugFormat = 3,   // a rule or sheet was reformatted
    ugInsert = 4,   // a tool inserted text
};

// One folded region of a document (editor offsets; End is one past the region).
struct TCTRListItem
{
    int Start = 0;
    int End = 0;
    bool Collapsed = false;
};

// Folded regions in re-creation order: inner regions before the regions that
// enclose them, earlier regions before later ones.
class TCTRList : public std::vector<TCTRListItem>
{
public:
    void SortForRestore();
};

// Editor settings a pane applies (EditorSettingsFromSettings fills them);
// until then the settings' defaults.
struct TqsEditorSettings
{
    QString FontName = setting_default::FontName.toString();
    int FontSize = setting_default::FontSize.toInt();
    TColor ForeColor = TColor(setting_default::ForeColor);
    TColor BackColor = TColor(setting_default::BackColor);
    TColor HighlightColor = TColor(setting_default::HighlightColor);
    TColor HighlightTextColor = TColor(setting_default::HighlightTextColor);
    int TabWidth = setting_default::TabWidth;
    bool UseTabs = setting_default::UseTabs;
    bool AutoIndent = setting_default::AutoIndent;
    bool LineNumbers = setting_default::LineNumbers;
    bool ShowGutter = setting_default::ShowGutter;
    bool WordWrap = setting_default::WordWrap;
    bool ShowHidden = setting_default::ShowHidden;
    bool SyntaxHighlight = setting_default::SyntaxHighlight;
    bool AllowUndoAfterSave = setting_default::UndoAfterSave;
    bool IgnoreWheelEvents = setting_default::IgnoreWheelEvents;
    bool EnableRuleCollapsing = setting_default::EnableRuleCollapsing;
    bool CursorAfterEOL = setting_default::CursorAfterEOL;
    bool CollapseRulesOnOpen = setting_default::CollapseRulesOnOpen;
};

class TqsSyntaxMemoBase : public QsciScintilla
{
    Q_OBJECT
public:
    explicit TqsSyntaxMemoBase(QWidget *parent = nullptr);
    ~TqsSyntaxMemoBase() override;

    // --- offsets (the one place that converts) ---
    int OffsetToPos(int offset) const; // editor offset -> UTF-8 byte position
    int PosToOffset(int pos) const;    // UTF-8 byte position -> editor offset
    int TextLength() const;            // in editor offsets

    // --- properties ---
    QString Filename() const { return m_fileName; }
    void SetFilename(const QString &name) { m_fileName = name; }
    qint64 LastSaved() const { return m_lastSaved; }
    void SetLastSaved(qint64 stamp) { m_lastSaved = stamp; }
    bool AllowUndoAfterSave() const { return m_allowUndoAfterSave; }
    void SetAllowUndoAfterSave(bool on) { m_allowUndoAfterSave = on; }
    bool IgnoreWheelEvents() const { return m_ignoreWheel; }
    void SetIgnoreWheelEvents(bool on) { m_ignoreWheel = on; }
    bool SettingText() const { return m_settingText; }
    QString FoldPlaceholder() const { return m_foldPlaceholder; }
    void SetFoldPlaceholder(const QString &text) { m_foldPlaceholder = text; }

    // --- text ---
    virtual void SetText(const QString &value); // any line breaks
    QString Text() const;                       // CR LF line breaks
    QString LfText() const { return text(); }
    QString GetTextRange(int start, int length) const;
    QChar CharAt(int offset) const;
    QChar CharAtCaret() const { return CharAt(CaretOffset()); }
    QChar CharBeforeCaret() const { return CharAt(CaretOffset() - 1); }
    QChar CharAfterCaret() const { return CharAt(CaretOffset() + 1); }
    void InsertText(const QString &text, bool replaceSelection);
    // Indents (or unindents) every line the selection touches, or the caret's
    // line, by one indentation step, as one undo step; the lines stay selected.
    void IndentLines(bool indent);

    // --- caret, selection, lines ---
    int CaretOffset() const;
    void SetCaretOffset(int offset);
    int SelStart() const;
    int SelEnd() const;
    void SetSelection(int start, int end); // caret at start when start > end
    int LineOfOffset(int offset) const;
    int OffsetOfLine(int line) const;
    void GotoLine(int line);
    void SetTopLine(int line);
    int TopLine() const;

    // --- scanners ---
    bool NextNonBlank(bool forward, int &position, QChar &ch) const;
    bool FindCharBackward(const QString &chars, int &position) const;
    void WordAt(int position, int &start, QString &word, int &endPos) const;
    static bool IsBlank(QChar c);
    static bool IsDelimiter(QChar c);

    // --- undo ---
    void ResetUndo();
    void MarkSavePoint();
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanPaste() const;
    virtual int Undo();
    virtual int Redo();
    QString GetUndoText() const { return m_lastUndoText; }
    QString GetRedoText() const { return m_lastRedoText; }
    bool IsModified() const;

    // Swaps in another document (text, undo stack and save point); the old one lives on in the caller's copy.
    void AttachDocument(const QsciDocument &document);

    // --- search ---
    enum FindOption : int
    {
        foProgrammatic = 0x08,
        foMatchCase = 0x10,
        foRegExp = 0x20,
        foWholeWords = 0x40,
        foBackward = 0x80,
    };
    bool FindText(const QString &text, int &position, int options);

    // --- temporary highlights ---
    void AddHighlight(int start, int end, bool clearFirst);
    void ClearHighlights();
    bool ShowHighlight(int index, bool select);
    bool HighlightExists(int index) const;

    // --- folded rule regions ---
    void SaveCollapsedRanges(TCTRList &list) const;
    void RestoreCollapsedRanges(const TCTRList &list);
    void CollapseLine(int line); // folds the rule block headed by the line
    void ExpandAt(int offset);
    void ExpandAll();
    // Where the placeholder of the folded rule headed by the line is drawn
    // (viewport coordinates); empty when the line heads no folded rule.
    QRect FoldPlaceholderRect(int line) const;
    // The line whose fold placeholder is under the point, or -1.
    int FoldPlaceholderLineAt(const QPoint &point) const;

    // --- look ---
    void SetColorParser(const TqsStyleMemoParser *parser);
    void SetEditorSettings(const TqsEditorSettings &settings);
    const TqsEditorSettings &EditorSettings() const { return m_settings; }
    void ApplySettings();

    // --- completion list ---
    // The list attached to this editor (not owned; null: none).
    IEditorInsight *Insight() const { return m_insight; }
    void SetInsight(IEditorInsight *insight) { m_insight = insight; }
    bool InsightEnabled() const { return m_insightEnabled; }
    void SetInsightEnabled(bool on) { m_insightEnabled = on; }
    // Opens the completion list at the caret (Ctrl+Space).
    virtual void ShowInsight();
    // Where a list of this size goes: below the caret's line, or above it
    // when there is no room below; kept inside the screen (global coordinates).
    QPoint GetInsightPosition(QSize listSize) const;
    // Inserts an accepted entry at the caret as one undo step.
    void InsertCompletion(const QString &text);

    // --- printing ---
    // Prints all lines, or the lines of the selection, to the printer (a
    // QsciPrinter may print to a PDF file). Returns false when nothing printed.
    bool PrintDocument(QsciPrinter &printer, bool selectionOnly, bool inColor);

    // QScintilla's own undo entry points go through ours.
    void undo() override { Undo(); }
    void redo() override { Redo(); }

Q_SIGNALS:
    void OnModifyChanged(skelmar::TqsSyntaxMemoBase *sender);
    void OnSelectionChanged(skelmar::TqsSyntaxMemoBase *sender);
    void OnTextChanged(skelmar::TqsSyntaxMemoBase *sender);
    void OnUndoHitLastSave(skelmar::TqsSyntaxMemoBase *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A double click on a fold placeholder unfolds its rule.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Gives a key to the completion list first; true when the list used it.
    bool OfferKeyToInsight(QKeyEvent *event);
    void HideInsight();

    TqsCssLexer &CssLexer() const { return *m_lexer; }
    // The hand over a fold placeholder, the text cursor again once the mouse
    // leaves it. Call after the editor has set its own cursor for the move.
    void UpdatePlaceholderCursor(const QPoint &point);
    bool MouseOverPlaceholder() const { return m_overPlaceholder; }

private:
    // Opened and closed only by the scoped brackets of EditTransaction.h, so
    // no path can leave painting held or an undo group open.
    friend class TqsUpdateHold;
    friend class TqsUndoGroup;
    void BeginUpdate();
    void EndUpdate();
    void BeginUndoGroup(int kind);
    void EndUndoGroup();

    struct Highlight
    {
        int startPos; // UTF-8 byte positions, kept up to date on every edit
        int endPos;
        bool alive;
    };

    void PrepareDocument();
    void ClearShadowingKeys();
    void SetUpFoldMargin();
    // The line-number margin is as wide as the line count's digits (at least
    // five). Edits only queue the check: Scintilla reports them before the
    // text changes, when the new line count is not known yet.
    void UpdateLineNumberMargin();
    void QueueLineNumberMarginCheck();
    void OnScintillaModified(int pos, int type, const char *text, int length, int token);
    void ReportModified();
    void PaintHighlight(const Highlight &h, bool on);
    void AdjustHighlights(int pos, int delta);
    QString LineText(int line) const;
    void FoldWithPlaceholder(int line);
    int StepUndo(bool redo);

    static constexpr int kHighlightIndicator = 8;

    IEditorInsight *m_insight = nullptr; // not owned
    bool m_insightEnabled = true;
    TqsCssLexer *m_lexer = nullptr;               // owned by this editor (a lexer serves one editor)
    const TqsStyleMemoParser *m_parser = nullptr; // shared, owned by the pane set
    TqsStyleMemoParser m_ownParser;               // used until a shared parser is given
    TqsEditorSettings m_settings;
    QString m_fileName;
    QString m_foldPlaceholder = QStringLiteral("{ + }");
    qint64 m_lastSaved = 0;
    bool m_allowUndoAfterSave = false;
    bool m_ignoreWheel = false;
    bool m_settingText = false;
    bool m_overPlaceholder = false; // the mouse cursor shows the hand for a placeholder
    bool m_lastModified = false;
    bool m_inUndoRedo = false;
    bool m_undoWentPastSave = false;
    int m_lineNumberDigits = 0; // digits the line-number margin is sized for; 0: hidden
    bool m_lineNumberCheckQueued = false;
    int m_updateCount = 0;
    int m_groupNesting = 0;
    int m_groupKindToAdd = ugNone; // the open group's kind until its first change
    int m_stepKind = ugNone;       // group kind of the step being undone or redone
    QString m_lastUndoText;
    QString m_lastRedoText;
    QString m_capture; // text changed during the running undo or redo
    std::vector<Highlight> m_highlights;
    // The last line read by CharAt, so scans that step one character at a
    // time do not decode the line again for every step.
    mutable int m_lineCache = -1;
    mutable QString m_lineCacheText;
};

} // namespace skelmar
