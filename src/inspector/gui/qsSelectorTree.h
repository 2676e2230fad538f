#pragma once

// TqsSelectorTree: the selectors of the active style sheet under three
// headings, "Elements", "Classes" and "IDs", optionally grouped. Selecting a
// selector moves the editor to its rule and marks it; the selected selector
// can be deleted with its rule.
//
// The tree is rebuilt only when the text's selector list changed, so a
// refresh after every burst of edits keeps the expansion state.

#include "editor/gui/qsStyleMemo.h"
#include "inspector/SelectorTreeBuild.h"

#include <QPointer>
#include <QTreeWidget>

namespace skelmar {

class IUserPrompt;

class TqsSelectorTree : public QTreeWidget
{
    Q_OBJECT
public:
    // The prompt asks before a deletion and reports a selector not found;
    // not owned, it must outlive the tree.
    explicit TqsSelectorTree(IUserPrompt *prompt, QWidget *parent = nullptr);

    // The editor the tree serves (not owned; may be null).
    void SetEditor(TqsStyleMemo *editor);
    TqsStyleMemo *Editor() const { return m_editor; }

    // Rebuilds from the editor's text when its selectors changed (always
    // with force). focus: the selector to select afterwards; null keeps the
    // selected one.
    void Refresh(const QString *focus = nullptr, bool force = false);
    // The same for a given style sheet text.
    void RefreshFromText(const QString &text, const QString *focus = nullptr, bool force = false);
    int Grouping() const { return m_grouping; }
    void SetGrouping(int mode);
    // Selects the node of a selector without moving the editor; empty
    // removes the selection.
    void FocusSelector(const QString &selector);
    // Adds a selector the editor just made, keeping the rest of the tree.
    void AddSelector(const QString &selector);
    QString SelectedSelector() const;
    bool IsSelectorNode(const QTreeWidgetItem *item) const;
    // Asks, then deletes the selected selector with its rule and the blanks
    // before it, as one undo step. False when nothing was deleted.
    bool DeleteSelectedSelector();
    // How many times the nodes were made (tests: a refresh of an unchanged
    // text makes none).
    int BuildCount() const { return m_buildCount; }
    const QStringList &Selectors() const { return m_selectors; }
    // The editor's text changed since the tree was filled.
    bool IsStale() const { return m_stale; }

Q_SIGNALS:
    // A selector node was selected or unselected.
    void SelectorSelectionChanged(bool selectorNode);
    // The tree became older than the text, or was filled again.
    void StaleChanged(bool stale);

private:
    void BuildNodes(const QString *focus);
    void SetStale(bool stale);
    void SelectionChanged();
    QTreeWidgetItem *Heading(TqsSelectorHeading heading) const;

    IUserPrompt *m_prompt;
    QPointer<TqsStyleMemo> m_editor;
    int m_grouping = sgNone;
    QString m_text;
    QStringList m_selectors;
    bool m_built = false;
    bool m_busy = false;
    bool m_stale = false;
    QMetaObject::Connection m_textWatch;
    int m_buildCount = 0;
};

} // namespace skelmar
