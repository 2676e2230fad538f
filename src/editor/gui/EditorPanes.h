#pragma once

// One or two document panes: single, stacked (second pane below) or side by
// side (second pane at the right), split evenly with a 3-pixel handle. The
// main window embeds this widget; exactly one pane is current.

#include "editor/gui/qsSyntaxMemoTab.h"

#include <QWidget>

class QSplitter;

namespace skelmar {

class DocumentManager;

class TqsEditorPanes : public QWidget
{
    Q_OBJECT
public:
    enum SplitMode
    {
        smSingle = 0,
        smStacked = 1,
        smSideBySide = 2
    };

    explicit TqsEditorPanes(IUserPrompt *prompt, QWidget *parent = nullptr);

    TqsStyleMemoTab *Pane(int index) const; // pane 1 is null until first split
    int PaneCount() const;                  // 1 or 2 shown
    TqsStyleMemoTab *CurrentPane() const { return m_current; }
    int CurrentPaneIndex() const { return m_current == m_panes[1] ? 1 : 0; }
    void SetCurrentPane(int index);
    int SplitModeValue() const { return m_mode; }
    // Shows the second pane stacked or side by side. Going back to single is
    // the owner's (its documents may need closing first): HideSecondPane.
    void SetSplitMode(SplitMode mode);
    void HideSecondPane();

    // The documents of both panes.
    DocumentManager *Documents() const { return m_documents; }
    // The shown pane whose tabs hold the document, or null.
    TqsStyleMemoTab *PaneOf(const Document *document) const;

    TqsStyleMemoParser &ColorParser() { return m_parser; }
    void ApplySettings(const TqsEditorSettings &settings);
    const TqsEditorSettings &Settings() const { return m_settings; }

Q_SIGNALS:
    void OnCurrentPaneChanged(skelmar::TqsStyleMemoTab *pane);
    // A pane was created; the owner wires its events.
    void OnPaneCreated(skelmar::TqsStyleMemoTab *pane);

private:
    TqsStyleMemoTab *MakePane();

    TqsStyleMemoParser m_parser; // shared by both panes' editors; outlives them
    TqsEditorSettings m_settings;
    IUserPrompt *m_prompt;
    // Created before the splitter, so the documents are released while the
    // editors that showed them still exist: QScintilla frees a document it no
    // longer shows through a live editor. The panes touch no document when
    // they are destroyed.
    DocumentManager *m_documents;
    QSplitter *m_splitter;
    TqsStyleMemoTab *m_panes[2] = {nullptr, nullptr};
    TqsStyleMemoTab *m_current = nullptr;
    SplitMode m_mode = smSingle;
};

} // namespace skelmar
