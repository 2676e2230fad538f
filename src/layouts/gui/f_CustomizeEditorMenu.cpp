/*
 * A dialog that edits the editor's pop-up menu as a checkable list of every command. Each item
 * keeps the command name and its begin-group flag in user roles, and its tick means the command is
 * shown. The Up and Down buttons move the current item, and the check box edits the current item's
 * group flag. Items() reads the ticked entries back in list order.
 */
#include "layouts/gui/f_CustomizeEditorMenu.h"

#include "layouts/LayoutTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Custom item roles for the command name and for the begin-group flag.
constexpr int kNameRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;

} // namespace

TfCustomizeEditorMenu::TfCustomizeEditorMenu(const QList<TqsMenuCommand> &commands,
                                             const QList<TqsPopupItemRec> &menu, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfCustomizeEditorMenu"));
    setWindowTitle(layouttext::sCustomizeEditorMenu.toString());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstMenuItems"));
    const auto add = [this](const TqsMenuCommand &command, bool shown, bool beginGroup) {
        auto *item = new QListWidgetItem(command.icon, command.caption, m_list);
        item->setData(kNameRole, command.name);
        item->setData(kGroupRole, beginGroup);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    };
    QStringList listed;
    for (const TqsPopupItemRec &rec : menu) {
        for (const TqsMenuCommand &command : commands) {
            // A menu that names a command twice lists it once, and menu entries naming no known
            // command are dropped. An entry with visible false keeps its menu place but is
            // unticked.
            if (command.name == rec.itemName && !listed.contains(command.name)) {
                add(command, rec.visible, rec.beginGroup);
                listed << command.name;
            }
        }
    }
    // Commands the menu lacks go last, unticked and without a group.
    for (const TqsMenuCommand &command : commands) {
        if (!listed.contains(command.name))
            add(command, false, false);
    }

    auto *up = new QPushButton(layouttext::sMoveUp.toString(), this);
    up->setObjectName(QStringLiteral("btnUp"));
    auto *down = new QPushButton(layouttext::sMoveDown.toString(), this);
    down->setObjectName(QStringLiteral("btnDown"));
    m_beginGroup = new QCheckBox(layouttext::sBeginGroup.toString(), this);
    m_beginGroup->setObjectName(QStringLiteral("chkBeginGroup"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addWidget(m_beginGroup);
    side->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(up, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    // The check box follows the current item and is disabled when there is none.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        m_beginGroup->setEnabled(item != nullptr);
        m_beginGroup->setChecked(item && item->data(kGroupRole).toBool());
    });
    // clicked fires only for user clicks, not for the setChecked in the handler above, so syncing
    // the box never writes back to an item.
    connect(m_beginGroup, &QCheckBox::clicked, this, [this](bool on) {
        if (QListWidgetItem *item = m_list->currentItem())
            item->setData(kGroupRole, on);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Selecting row 0 fires currentItemChanged, which sets the check box for the first item.
    m_list->setCurrentRow(0);
    resize(420, 480);
}

void TfCustomizeEditorMenu::MoveCurrent(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // Moves past either end do nothing, as does a move with no current row.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Taking the item out and inserting it again keeps its roles and its tick. Setting the current
    // row keeps the moved item selected.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentRow(target);
}

QList<TqsPopupItemRec> TfCustomizeEditorMenu::Items() const
{
    QList<TqsPopupItemRec> items;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        // Unticked entries are left out altogether rather than returned as hidden.
        if (item->checkState() != Qt::Checked)
            continue;
        items.append({item->data(kNameRole).toString(), item->data(kGroupRole).toBool(), true});
    }
    return items;
}

} // namespace skelmar
