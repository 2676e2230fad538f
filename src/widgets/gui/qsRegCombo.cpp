/*
 * Keeps an editable combo's items in step with a list stored under m_registryLoc. Load replaces
 * the items with the stored list. Each change made here, through AddToHistory or the Delete key in
 * the open list, edits the items and then Save writes them all back. Each step restores the edit
 * text afterwards, because clear, removeItem and insertItem can change it.
 */
#include "widgets/gui/qsRegCombo.h"

#include "settings/u_RegProcs.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace skelmar {

TqsRegCombo::TqsRegCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // Pressing Enter adds nothing, so the list grows only through AddToHistory.
    setInsertPolicy(QComboBox::NoInsert);
    // The edit text is not completed from the history: what is typed is
    // what is searched for.
    setCompleter(nullptr);
    view()->installEventFilter(this);
}

void TqsRegCombo::SetRegistryLoc(const QString &key)
{
    m_registryLoc = key;
    Load();
}

void TqsRegCombo::SetMinimizePaths(bool on)
{
    m_minimizePaths = on;
    view()->setTextElideMode(on ? Qt::ElideMiddle : Qt::ElideRight);
}

void TqsRegCombo::Load()
{
    const QString text = currentText();
    clear();
    if (m_registryLoc.isEmpty())
        return;
    QStringList list;
    RegReadList(m_registryLoc, list);
    // AddToHistory does not cut the list: with 15 items a new entry makes 16 in the store, and the
    // next Load drops the last one.
    addItems(list.mid(0, m_maxItems));
    setEditText(text);
}

bool TqsRegCombo::Save()
{
    if (m_registryLoc.isEmpty())
        return true;
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return RegWriteList(m_registryLoc, list);
}

void TqsRegCombo::AddToHistory()
{
    AddToHistory(currentText());
}

void TqsRegCombo::AddToHistory(const QString &text)
{
    if (m_registryLoc.isEmpty() || text.isEmpty())
        return;
    const QString editText = currentText();
    for (int i = 0; i < count(); ++i) {
        // Only the first case-insensitive match is removed; the new text's own letter case is what
        // is kept.
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            removeItem(i);
            break;
        }
    }
    insertItem(0, text);
    Save();
    setEditText(editText);
}

bool TqsRegCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress && m_quickDelete &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && view()->currentIndex().isValid()) {
        QuickDelete();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TqsRegCombo::QuickDelete()
{
    const int row = view()->currentIndex().row();
    const QString editText = currentText();
    removeItem(row);
    Save();
    setEditText(editText);
    // The highlight moves to the row above: deleting row 3 highlights row 2, and deleting row 0
    // highlights the new row 0.
    const int next = row > 0 ? row - 1 : 0;
    if (count() > 0)
        view()->setCurrentIndex(model()->index(next, 0));
}

} // namespace skelmar
