/*
 * Builds the Keyboard Shortcuts page: a sorted list of every command not flagged Fixed, showing
 * its caption and shortcut, plus a key field and Assign and Reset buttons. The page edits its own
 * copy of the ShortcutSet. Selecting a row loads that command's value into the key field. Assign
 * passes the field's value through AssignShortcut and then writes the shortcut file; Reset goes
 * through ResetShortcuts. After either succeeds, the list is rebuilt from the set and
 * ShortcutsChanged carries the whole new set.
 */
#include "preferences/gui/ShortcutsPage.h"

#include "base/UserPrompt.h"
#include "preferences/PreferencesTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The value stored here is the command's index into Commands() and into the set, so a row still
// finds its command after sorting moves it.
constexpr int kCommandRole = Qt::UserRole; // the command's row

// Rows compare their texts byte by byte, as the list always has.
class ShortcutRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Compares the UTF-8 bytes of the sort column, so case counts: "B" (0x42) sorts before "a"
    // (0x61), unlike a locale-aware comparison.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // An item not yet in a tree sorts by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).toUtf8() < other.text(column).toUtf8();
    }
};

// A value that ShortcutToKey cannot map shows as an empty cell; NativeText gives the platform's
// own spelling of the key.
QString ShortcutText(ShortcutValue value)
{
    const auto key = ShortcutToKey(value);
    return key ? QKeySequence(*key).toString(QKeySequence::NativeText) : QString();
}

} // namespace

// m_set is a copy of current, so the caller sees changes only through ShortcutsChanged or
// Shortcuts().
TfShortcutsPage::TfShortcutsPage(const ShortcutSet &current, const QString &shortcutFile,
                                 const QString &defaultShortcutFile, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_set(current), m_file(shortcutFile), m_defaultFile(defaultShortcutFile),
      m_prompt(prompt)
{
    setObjectName(QStringLiteral("pgShortcuts"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwShortcuts"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {texts::sShortcutColumnCommand.toString(), texts::sShortcutColumnShortcut.toString()});
    // With sorting on, each row is placed in caption order as RebuildList inserts it.
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_hotKey = new QKeySequenceEdit(this);
    m_hotKey->setObjectName(QStringLiteral("hkShortcut"));
    auto *assign = new QPushButton(texts::sShortcutAssign.toString(), this);
    assign->setObjectName(QStringLiteral("btnAssign"));
    auto *reset = new QPushButton(texts::sShortcutReset.toString(), this);
    reset->setObjectName(QStringLiteral("btnReset"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_hotKey, 1);
    row->addWidget(assign);
    row->addWidget(reset);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);

    // Connected before RebuildList, so the selection that RebuildList makes at its end already
    // fills the key field.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TfShortcutsPage::OnRowSelected);
    connect(assign, &QPushButton::clicked, this, &TfShortcutsPage::Assign);
    connect(reset, &QPushButton::clicked, this, &TfShortcutsPage::Reset);
    RebuildList();
}

void TfShortcutsPage::RebuildList()
{
    // Remembers the current row by its caption because clear() deletes every item. Afterwards the
    // first exact caption match is selected again, or else the top row; an empty list leaves
    // nothing current.
    const QTreeWidgetItem *before = m_list->currentItem();
    const QString selectedText = before ? before->text(0) : QString();
    m_list->clear();
    const auto commands = Commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        // Fixed commands get no row, so this page never changes their values in the set.
        if (commands[i].Has(command_flag::Fixed))
            continue;
        auto *item = new ShortcutRow(m_list);
        item->setText(0, PlainCaption(commands[i]));
        item->setText(1, ShortcutText(m_set.At(int(i))));
        item->setData(0, kCommandRole, int(i));
    }
    QTreeWidgetItem *select = nullptr;
    if (!selectedText.isEmpty()) {
        const auto found = m_list->findItems(selectedText, Qt::MatchExactly, 0);
        select = found.isEmpty() ? nullptr : found.first();
    }
    if (!select)
        select = m_list->topLevelItem(0);
    m_list->setCurrentItem(select);
}

int TfShortcutsPage::SelectedCommand() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // -1 when no row is current, for example when the list is empty; Assign then does nothing.
    return item ? item->data(0, kCommandRole).toInt() : -1;
}

void TfShortcutsPage::OnRowSelected()
{
    // Only fills the field; the set changes on Assign.
    const int command = SelectedCommand();
    if (command >= 0)
        SetHotKey(m_set.At(command));
}

ShortcutValue TfShortcutsPage::HotKey() const
{
    const QKeySequence sequence = m_hotKey->keySequence();
    // Only the first key of the sequence counts: for Ctrl+K, Ctrl+C the value is Ctrl+K's. An
    // empty field gives 0, meaning no shortcut.
    return sequence.isEmpty() ? 0 : KeyToShortcut(sequence[0]);
}

void TfShortcutsPage::SetHotKey(ShortcutValue value)
{
    const auto key = ShortcutToKey(value);
    // A value with no Qt key clears the field.
    m_hotKey->setKeySequence(key ? QKeySequence(*key) : QKeySequence());
}

void TfShortcutsPage::Assign()
{
    const int command = SelectedCommand();
    // A key the shortcut file has no number for is not taken for "none".
    if (command < 0 || (!m_hotKey->keySequence().isEmpty() && HotKey() == 0))
        return;
    switch (AssignShortcut(m_set, command, HotKey(), m_prompt)) {
    case AssignResult::Reserved:
        // F1 was refused; clearing the field keeps it from still showing the refused key.
        m_hotKey->clear();
        return;
    case AssignResult::Declined:
    case AssignResult::Unchanged:
        return;
    case AssignResult::Assigned:
        break;
    }
    QString error;
    // A failed save is only reported: the new value stays in the set and is still announced.
    if (!SaveShortcutFile(m_file, m_set, &error))
        m_prompt.ShowMessage(MessageKind::Error, error);
    RebuildList();
    emit ShortcutsChanged(m_set);
}

void TfShortcutsPage::Reset()
{
    QString error;
    if (!ResetShortcuts(m_defaultFile, m_file, m_set, m_prompt, &error)) {
        // Declining gives no message to show; an error box appears only when error was filled in.
        if (!error.isEmpty())
            m_prompt.ShowMessage(MessageKind::Error, error);
        return;
    }
    RebuildList();
    emit ShortcutsChanged(m_set);
}

} // namespace skelmar
