/*
 * Keeps a tree of a style sheet's selectors in step with an editor's text, and drives the editor
 * from it. Refresh parses the text into a selector list and rebuilds the nodes only when the text
 * or the list changed; between refreshes, a text-change connection marks the tree stale.
 * BuildNodes makes the nodes from the shape BuildSelectorTreeShape returns for the current
 * grouping: three heading rows, each holding selector nodes or group nodes with member selectors.
 * The m_busy flag marks the tree's own clear, build and focus steps so the selection handler does
 * not move the editor during them. Deletion runs inside the editor's undo group.
 */
#include "inspector/gui/qsSelectorTree.h"

#include "base/UserPrompt.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsStyleMemo.h"
#include "inspector/InspectorTexts.h"
#include "model/u_CssSelectors.h"

#include <QHeaderView>

namespace skelmar {

namespace {

constexpr int kDataRole = Qt::UserRole + 1;  // a selector's text as in the sheet, a group's key
constexpr int kGroupRole = Qt::UserRole + 2; // true for a group node

const QStringView kHeadingCaptions[kSelectorHeadingCount] = {texts::sHeadingElements, texts::sHeadingClasses,
                                                             texts::sHeadingIds};

QTreeWidgetItem *SelectorItem(QTreeWidgetItem *parent, const QString &selector)
{
    // The caption comes from SelectorCaption while the sheet's own text is kept under kDataRole;
    // SelectedSelector and deletion use the stored text, not the caption.
    auto *item = new QTreeWidgetItem(parent, {SelectorCaption(selector)});
    item->setData(0, kDataRole, selector);
    return item;
}

} // namespace

TqsSelectorTree::TqsSelectorTree(IUserPrompt *prompt, QWidget *parent) : QTreeWidget(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("tvSelectors"));
    setColumnCount(1);
    setHeaderLabels({texts::sSelectorColumn.toString()});
    header()->resizeSection(0, 130);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TqsSelectorTree::SelectionChanged);
}

void TqsSelectorTree::SetEditor(TqsStyleMemo *editor)
{
    if (editor == m_editor)
        return;
    // The previous editor's watch is dropped first, so text changes in an editor no longer served
    // do not mark this tree stale.
    disconnect(m_textWatch);
    m_editor = editor;
    if (editor)
        m_textWatch = connect(editor, &TqsSyntaxMemoBase::OnTextChanged, this, [this] { SetStale(true); });
    // A newly set editor makes the tree stale at once, since its nodes still reflect the earlier
    // text; clearing the editor clears the stale state.
    SetStale(editor != nullptr);
}

void TqsSelectorTree::SetStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    Q_EMIT StaleChanged(stale);
}

QTreeWidgetItem *TqsSelectorTree::Heading(TqsSelectorHeading heading) const
{
    // Headings are looked up by position only when the top level holds exactly the rows BuildNodes
    // makes; an empty tree gives null, so FocusSelector finds no match.
    return topLevelItemCount() == kSelectorHeadingCount ? topLevelItem(int(heading)) : nullptr;
}

void TqsSelectorTree::Refresh(const QString *focus, bool force)
{
    // Without an editor the text is empty, which clears the tree.
    RefreshFromText(m_editor ? m_editor->Text() : QString(), focus, force);
}

void TqsSelectorTree::RefreshFromText(const QString &text, const QString *focus, bool force)
{
    // Stale is cleared even when nothing is rebuilt, because the tree now matches the text it was
    // given.
    SetStale(false);
    // Two early returns: an unchanged text skips parsing, and after parsing an unchanged list
    // skips the rebuild, so edits inside rule bodies keep expansion and selection. force skips
    // both.
    if (!force && m_built && text == m_text)
        return;
    const QStringList list = SelectorListOf(text);
    m_text = text;
    if (list.isEmpty()) {
        m_selectors.clear();
        // clear() runs with m_busy set so its selection signal does not move the editor; m_built
        // is set so a repeated empty text returns early.
        const bool wasBusy = std::exchange(m_busy, true);
        clear();
        m_busy = wasBusy;
        m_built = true;
        return;
    }
    if (!force && m_built && list == m_selectors)
        return;
    m_selectors = list;
    // The selection is read before BuildNodes clears the nodes, so with no focus given the same
    // selector is selected again if it is still listed.
    const QString selected = SelectedSelector();
    BuildNodes(focus ? focus : &selected);
}

void TqsSelectorTree::BuildNodes(const QString *focus)
{
    const bool wasBusy = std::exchange(m_busy, true);
    setUpdatesEnabled(false);
    clear();
    // Counted once per rebuild, so a refresh of an unchanged text leaves BuildCount as it was.
    ++m_buildCount;
    const TqsSelectorTreeShape shape = BuildSelectorTreeShape(m_selectors, m_grouping);
    QFont bold = font();
    bold.setBold(true);
    for (int h = 0; h < kSelectorHeadingCount; ++h) {
        auto *heading = new QTreeWidgetItem(this, {kHeadingCaptions[h].toString()});
        heading->setFont(0, bold);
        for (const TqsSelectorTreeEntry &entry : shape.headings[h]) {
            if (!entry.IsGroup()) {
                SelectorItem(heading, entry.selector);
                continue;
            }
            // The key is kept intact under kDataRole; only the shown caption loses its commas.
            QString caption = entry.key;
            auto *group = new QTreeWidgetItem(heading, {caption.remove(u',')});
            group->setData(0, kDataRole, entry.key);
            group->setData(0, kGroupRole, true);
            for (const QString &member : entry.members)
                SelectorItem(group, member);
        }
        // Empty headings are still added, drawn in the disabled text colour, so Heading can index
        // all three by position.
        if (heading->childCount() == 0)
            heading->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
        heading->setExpanded(true);
    }
    m_built = true;
    setUpdatesEnabled(true);
    m_busy = wasBusy;
    // FocusSelector sets m_busy itself, so selecting the focus does not move the editor.
    if (focus && !focus->isEmpty())
        FocusSelector(*focus);
}

void TqsSelectorTree::SetGrouping(int mode)
{
    m_grouping = mode;
    if (m_built && !m_selectors.isEmpty()) {
        const QString selected = SelectedSelector();
        BuildNodes(&selected);
    }
}

void TqsSelectorTree::FocusSelector(const QString &selector)
{
    const bool wasBusy = std::exchange(m_busy, true);
    const QString wanted = selector.trimmed();
    QTreeWidgetItem *match = nullptr;
    if (!wanted.isEmpty()) {
        // The shape is recomputed from the same list and grouping BuildNodes used, so the spot's
        // heading, entry and member indexes address the nodes as built; a member of -1 means the
        // entry itself is the selector node.
        const TqsSelectorTreeShape shape = BuildSelectorTreeShape(m_selectors, m_grouping);
        const TqsSelectorTreeSpot spot = FindSelectorInShape(shape, wanted, m_grouping);
        QTreeWidgetItem *heading = spot.heading >= 0 ? Heading(TqsSelectorHeading(spot.heading)) : nullptr;
        QTreeWidgetItem *entry = heading ? heading->child(spot.entry) : nullptr;
        match = entry && spot.member >= 0 ? entry->child(spot.member) : entry;
    }
    if (match) {
        setCurrentItem(match);
        scrollToItem(match);
    } else {
        // With no match both selection and current item are cleared, so SelectedSelector returns
        // empty and the signal below disables delete.
        clearSelection();
        setCurrentItem(nullptr);
    }
    m_busy = wasBusy;
    Q_EMIT SelectorSelectionChanged(match != nullptr);
}

void TqsSelectorTree::AddSelector(const QString &selector)
{
    const QString s = selector.trimmed();
    // The duplicate check ignores case, so "P" is not added while "p" is listed.
    if (s.isEmpty() || m_selectors.contains(s, Qt::CaseInsensitive))
        return;
    AddSortedUnique(m_selectors, s);
    const QString selected = SelectedSelector();
    BuildNodes(&selected);
}

bool TqsSelectorTree::IsSelectorNode(const QTreeWidgetItem *item) const
{
    // Heading rows have no parent and group nodes carry kGroupRole, so only selectors under a
    // heading or group qualify.
    return item && item->parent() && !item->data(0, kGroupRole).toBool();
}

QString TqsSelectorTree::SelectedSelector() const
{
    const QTreeWidgetItem *item = currentItem();
    // A node that is current but unselected, as after clearSelection, yields an empty string.
    return IsSelectorNode(item) && item->isSelected() ? item->data(0, kDataRole).toString() : QString();
}

void TqsSelectorTree::SelectionChanged()
{
    const QString selector = SelectedSelector();
    Q_EMIT SelectorSelectionChanged(!selector.isEmpty());
    // The signal goes out even during the tree's own steps so the delete action stays right; only
    // moving the editor is suppressed.
    if (m_busy || selector.isEmpty() || !m_editor)
        return;
    m_editor->FindSelector(selector, false);
}

bool TqsSelectorTree::DeleteSelectedSelector()
{
    const QString selector = SelectedSelector();
    if (selector.isEmpty() || !m_editor || m_editor->isReadOnly())
        return false;
    if (m_prompt && m_prompt->Ask(MessageKind::Confirmation, texts::sConfirmDeleteSelector.toString(),
                                  PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // The tree may be older than the text: the selector must still be
    // there, and found, before anything is selected for deletion. Otherwise
    // the deletion would take whatever the editor had selected, or the
    // blanks before the caret.
    Refresh(&selector, false);
    TqsStyleMemo &editor = *m_editor;
    bool deleted = false;
    // This check is case-sensitive, unlike the one in AddSelector.
    if (m_selectors.contains(selector)) {
        // The update hold and rule action span the whole deletion, and the undo group opened after
        // ClearRuleMark makes both removals one undo step.
        const TqsUpdateHold hold(editor);
        const TqsRuleAction action(editor);
        if (editor.FindSelector(selector, true) && editor.hasSelectedText()) {
            editor.ClearRuleMark();
            const TqsUndoGroup group(editor, ugRuleEdit);
            // Removing the found selection leaves the caret where it began. The loop then walks
            // back over blanks: if the text before the caret ends in "}\n\n", start moves back two
            // places to just after the brace, and those two characters are removed as a second
            // edit.
            editor.InsertText(QString(), true);
            int start = editor.CaretOffset();
            const int end = start;
            while (start > 0 && editor.CharAt(start - 1).isSpace())
                --start;
            if (start < end) {
                editor.SetSelection(start, end);
                editor.InsertText(QString(), true);
            }
            deleted = true;
        }
    }
    if (!deleted) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Error, texts::sSelectorNotFound.toString().arg(selector));
        return false;
    }
    // The forced rebuild cannot refocus the deleted selector. SelectionChanged is run directly so
    // listeners learn the new selection state, even when the list became empty and no focus step
    // ran.
    Refresh(nullptr, true);
    SelectionChanged();
    return true;
}

} // namespace skelmar
