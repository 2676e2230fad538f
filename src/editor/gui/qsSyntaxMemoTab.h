#pragma once

// A pane of document tabs over one editor. Each tab shows a Document (its
// QScintilla document with text, undo stack and save point, and the view
// state kept while it is not on screen); the DocumentManager owns them.
// Switching tabs stores the editor's state in the old tab's document and shows
// the new tab's; files are never re-read on a switch.

#include "editor/gui/Document.h"
#include "editor/gui/qsSyntaxMemo.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QTabBar;
class QVBoxLayout;

namespace skelmar {

class DocumentManager;
class IUserPrompt;

class TqsSyntaxMemoTabBase : public QWidget
{
    Q_OBJECT
public:
    explicit TqsSyntaxMemoTabBase(QWidget *parent = nullptr);
    ~TqsSyntaxMemoTabBase() override;

    // Questions and messages (save failures, drag prompts) go through this.
    void SetPrompt(IUserPrompt *prompt) { m_prompt = prompt; }
    void SetColorParser(const TqsStyleMemoParser *parser) { m_parser = parser; }
    // Where the pane's documents come from (not owned; shared by the panes of
    // one window). Set before Initialize; without one the pane keeps its own.
    void SetDocumentManager(DocumentManager *manager) { m_manager = manager; }
    DocumentManager *Documents() const { return m_manager; }

    bool TrimWhiteSpace = setting_default::TrimWhiteSpace;
    // Follows EnableRuleCollapsing (ApplySettings).
    bool RetainCollapsedData = setting_default::EnableRuleCollapsing;
    // Follows CollapseRulesOnOpen (ApplySettings): a document folds its rules
    // when it is first shown, if its editor folds rules at all.
    bool CollapseRulesOnOpen = setting_default::CollapseRulesOnOpen;
    bool AllowTabDrag = true;

    void Initialize();
    virtual void ApplySettings(const TqsEditorSettings &settings);
    TqsSyntaxMemoBase *Editor() const { return m_editor; }

    bool OpenFile(const QString &fileName);
    bool NewDocument() { return OpenFile(QString()); }
    bool OpenFiles(const QStringList &fileNames, const QString &activeName);
    bool SaveDocument(int index, const QString &fileName);
    bool ReloadDocument();
    void CloseDocument(int index);
    void CloseActiveDocument() { CloseDocument(ActiveIndex()); }
    void CloseAll();
    void SelectTab(int index);
    void ShowDocument(int index);
    void StoreDocument(int index);
    int IndexOfFile(const QString &fileName) const;
    QString FileNameOf(int index) const;
    TqsFileCache *Cache(int index);
    Document *DocumentAt(int index) const;               // null outside the tabs
    int IndexOfDocument(const Document *document) const; // -1 when not in this pane
    int DocumentCount() const;
    int ActiveIndex() const;
    void NextDocument();
    void PrevDocument();
    static bool IsUntitledName(const QString &name);
    bool IsEmptyUntitled() const;
    QString NextUntitledName(int skipIndex = -1) const;
    void SetActivePane(bool active);
    bool IsActivePane() const { return m_activePane; }

    QString Caption(int index) const; // without the state markers
    void SetCaption(int index, const QString &caption);
    bool IsDocumentModified(int index) const;
    bool IsDocumentReadOnly(int index) const;
    void SetDocumentReadOnly(int index, bool readOnly);
    QString DocumentText(int index) const; // LF line breaks
    bool IsDocumentEmpty(int index) const;
    void MarkUnmodified(int index);
    void RepaintTabs();
    QTabBar *TabBar() const { return m_tabs; }

    // Moves a tab's document from another pane to this one (a tab dragged
    // across). Untitled documents are not moved; a modified one must be saved
    // first. When this pane already shows the file, that copy is activated
    // and left as it is. Returns true when the document moved.
    bool DropFromPane(TqsSyntaxMemoTabBase *source, int index);
    // Re-orders a tab inside this pane: the dragged document ends at `to` and is active.
    void MoveTab(int from, int to);

Q_SIGNALS:
    void OnEditorSelectionChanged(skelmar::TqsSyntaxMemoBase *editor);
    void OnEditorModifyChanged(skelmar::TqsSyntaxMemoBase *editor);
    void OnEditorTextChanged(skelmar::TqsSyntaxMemoBase *editor);
    void OnEditorUndoHitLastSave(skelmar::TqsSyntaxMemoTabBase *sender);
    void OnShowEditorPopup(skelmar::TqsSyntaxMemoTabBase *sender, QPoint globalPos);
    void OnChange(skelmar::TqsSyntaxMemoTabBase *sender);
    // The editor of this pane received the focus.
    void OnPaneActivated(skelmar::TqsSyntaxMemoTabBase *sender);

protected:
    virtual TqsSyntaxMemoBase *CreateEditor();
    // Editor events are not forwarded while documents open or close.
    bool ForwardingBlocked() const { return Busy(); }
    virtual void DocumentsOpened();
    bool ClosingDocuments() const { return m_closing || m_closingAll; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Busy() const { return m_opening || m_closing || m_closingAll; }
    void StoreInto(TqsFileCache &cache);
    void RestoreFrom(TqsFileCache &cache);
    int AddTab(Document *document);
    // Takes the document out of the tab list (the caller closes it).
    void RemoveTab(int index);
    void OnCurrentChanged(int index);
    void OnTabMoved(int from, int to);
    bool LoadInto(const QString &fileName, TqsDecodedDocument &doc) const;
    void ResetToUntitled(int index);
    void WithDocument(const TqsFileCache &cache, const std::function<void(QsciScintilla &)> &fn) const;

    QVBoxLayout *m_layout = nullptr;
    QTabBar *m_tabs = nullptr;
    TqsSyntaxMemoBase *m_editor = nullptr;
    // Reads and marks documents of tabs that are not shown; never visible.
    std::unique_ptr<QsciScintilla> m_reader;
    DocumentManager *m_manager = nullptr; // not owned, or a child of this pane
    std::vector<Document *> m_documents;  // parallel to the tabs; owned by m_manager
    IUserPrompt *m_prompt = nullptr;
    const TqsStyleMemoParser *m_parser = nullptr;
    int m_shownIndex = -1; // the tab whose document the editor shows
    bool m_opening = false;
    bool m_closing = false;
    bool m_closingAll = false;
    bool m_caching = false;
    bool m_dragging = false;
    bool m_activePane = true;
};

class TqsStyleMemo;

// The pane variant the program uses: its editor is a TqsStyleMemo whose rule
// events it forwards (qsStyleMemoTab.cpp); applies the editor settings.
class TqsStyleMemoTab : public TqsSyntaxMemoTabBase
{
    Q_OBJECT
public:
    using TqsSyntaxMemoTabBase::TqsSyntaxMemoTabBase;
    TqsStyleMemo *StyleMemo() const;

Q_SIGNALS:
    void OnEditorEnterRule(skelmar::TqsStyleMemo *editor, int ruleStart, int ruleEnd);
    void OnEditorExitRule(skelmar::TqsStyleMemo *editor);
    void OnEditorRuleUpdated(skelmar::TqsStyleMemo *editor);
    void OnEditorRulesChanged(skelmar::TqsStyleMemo *editor);
    void OnEditorNewSelector(skelmar::TqsStyleMemo *editor, const QString &selector);
    void OnEditorPropertyClick(skelmar::TqsStyleMemo *editor, const QString &property);
    void OnEditorURLClick(skelmar::TqsStyleMemo *editor, const QString &url);
    void OnEditorURLHover(skelmar::TqsStyleMemo *editor, const QString &url);
    void OnEditorValidate(skelmar::TqsStyleMemo *editor, const QString &property, const QString &value,
                          const QString &errorText, bool validated);

protected:
    TqsSyntaxMemoBase *CreateEditor() override;
    void DocumentsOpened() override;
};

} // namespace skelmar
