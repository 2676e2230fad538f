/*
 * Dialog that edits the font groups of one file. The constructor loads the file into an editable
 * list. The buttons swap, edit and delete rows in that list only. Nothing is written until the
 * caller calls Save after the dialog is accepted; Save then writes Groups in list order through
 * SaveFontGroups.
 */
#include "fonts/gui/f_FontGroupDlg.h"

#include "fonts/FontGroups.h"
#include "fonts/FontsTexts.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace skelmar {

TfFontGroupDlg::TfFontGroupDlg(const QString &groupsFile, QWidget *parent)
    : QDialog(parent), m_file(groupsFile)
{
    setObjectName(QStringLiteral("TfFontGroupDlg"));
    setWindowTitle(texts::sFontGroupsCaption.toString());
    auto *layout = new QGridLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvwGroups"));
    m_list->setToolTip(texts::sFontGroupColumn.toString());
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    QStringList groups;
    // A missing or empty file gives an empty list, not an error.
    LoadFontGroups(m_file, groups);
    for (const QString &group : std::as_const(groups)) {
        auto *item = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("font")), group, m_list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    layout->addWidget(m_list, 0, 0, 5, 1);
    const auto button = [this](QStringView text, const char *name) {
        auto *b = new QPushButton(text.toString(), this);
        b->setObjectName(QLatin1String(name));
        // No button becomes default when it gets the focus, so Enter goes to OK, the only default
        // button, or to a running in-place edit.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *up = button(texts::sMoveUp, "btnMoveUp");
    up->setToolTip(texts::sMoveUp.toString());
    up->setFlat(true);
    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    QPushButton *down = button(texts::sMoveDown, "btnMoveDown");
    down->setToolTip(texts::sMoveDown.toString());
    down->setFlat(true);
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    m_edit = button(texts::sEditGroup, "btnEdit");
    connect(m_edit, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem *item = m_list->currentItem())
            m_list->editItem(item);
    });
    m_delete = button(texts::sDeleteGroup, "btnDelete");
    connect(m_delete, &QPushButton::clicked, this, &TfFontGroupDlg::DeleteSelected);
    layout->addWidget(up, 0, 1);
    layout->addWidget(down, 1, 1);
    layout->addWidget(m_edit, 2, 1);
    layout->addWidget(m_delete, 3, 1);
    auto *ok = button(texts::sFontOK, "btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = button(texts::sFontCancel, "btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(ok, 5, 0, Qt::AlignRight);
    layout->addWidget(cancel, 5, 1);
    // Edit and Delete follow the current row, so they stay disabled until some row is current.
    connect(m_list, &QListWidget::currentRowChanged, this, &TfFontGroupDlg::UpdateButtons);
    UpdateButtons();
}

// The texts as shown now, edits included, blank ones too; SaveFontGroups drops the blank ones.
QStringList TfFontGroupDlg::Groups() const
{
    QStringList groups;
    for (int i = 0; i < m_list->count(); ++i)
        groups << m_list->item(i)->text();
    return groups;
}

void TfFontGroupDlg::MoveSelected(int by)
{
    // by is -1 for Move Up and 1 for Move Down: row 2 moved up swaps with row 1. At either end, or
    // with no current row, nothing happens.
    const int row = m_list->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Only the texts are swapped; the items stay in place, and the current row follows the moved
    // text.
    QListWidgetItem *a = m_list->item(row);
    QListWidgetItem *b = m_list->item(target);
    const QString text = a->text();
    a->setText(b->text());
    b->setText(text);
    m_list->setCurrentRow(target);
}

void TfFontGroupDlg::DeleteSelected()
{
    // With no current row, takeItem(-1) returns no item and the list stays unchanged.
    delete m_list->takeItem(m_list->currentRow());
    UpdateButtons();
}

bool TfFontGroupDlg::Save(QString *error) const
{
    return SaveFontGroups(m_file, Groups(), error);
}

void TfFontGroupDlg::UpdateButtons()
{
    const bool selected = m_list->currentRow() >= 0;
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

} // namespace skelmar
