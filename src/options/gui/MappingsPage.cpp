/*
 * Edits the preview mappings, which are ordered pairs of source folder and address, and the switch
 * that enables them. While the page is open, the rows live only in the tree widget: Load fills it
 * from GetMappings, and Mappings() reads it back in row order for Save and for clash checks. Add
 * and Edit both go through AskMapping, which runs the dialog through the replaceable
 * runMappingDialog and turns away empty or clashing entries; SetRow then writes the row. List
 * edits call MarkChanged themselves, and UpdateButtons enables edit, delete and move only where
 * they apply to the current row.
 */
#include "options/gui/MappingsPage.h"

#include "base/UserPrompt.h"
#include "options/OptionsMappingList.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/OptionsControls.h"
#include "preview/gui/f_AddMappingDlg.h"
#include "preview/u_Mappings.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

TqsMappingsPage::TqsMappingsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::Mappings, context, parent)
{
    setObjectName(QStringLiteral("pnlMappings"));
    // By default the dialog runs modally, and the answer counts as confirmed only when the dialog
    // is accepted.
    runMappingDialog = [](TfAddMappingDlg &dialog) { return dialog.exec() == QDialog::Accepted; };

    auto *layout = new QVBoxLayout(this);
    chkUseMappings = new QCheckBox(ot::sUseMappings.toString(), this);
    chkUseMappings->setObjectName(QStringLiteral("chkUseMappings"));
    layout->addWidget(chkUseMappings);
    auto *row = new QHBoxLayout;
    lvwMappings = new QTreeWidget(this);
    lvwMappings->setObjectName(QStringLiteral("lvwMappings"));
    lvwMappings->setRootIsDecorated(false);
    lvwMappings->setHeaderLabels({ot::sMapFromColumn.toString(), ot::sMapToColumn.toString()});
    // Both columns stretch to share the width of the list.
    lvwMappings->header()->setSectionResizeMode(QHeaderView::Stretch);
    row->addWidget(lvwMappings, 1);
    auto *buttons = new QVBoxLayout;
    QPushButton *add = AddButton(buttons, this, "btnAddMapping", ot::sAddDots);
    btnEdit = AddButton(buttons, this, "btnEditMapping", ot::sEditDots);
    btnDelete = AddButton(buttons, this, "btnDeleteMapping", ot::sDelete);
    btnUp = AddButton(buttons, this, "btnMappingUp", ot::sMoveUp);
    btnDown = AddButton(buttons, this, "btnMappingDown", ot::sMoveDown);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    connect(add, &QPushButton::clicked, this, &TqsMappingsPage::AddMapping);
    connect(btnEdit, &QPushButton::clicked, this, &TqsMappingsPage::EditMapping);
    connect(btnDelete, &QPushButton::clicked, this, &TqsMappingsPage::DeleteMapping);
    connect(btnUp, &QPushButton::clicked, this, [this] { MoveMapping(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { MoveMapping(1); });
    connect(lvwMappings, &QTreeWidget::itemDoubleClicked, this, &TqsMappingsPage::EditMapping);
    connect(lvwMappings, &QTreeWidget::currentItemChanged, this, &TqsMappingsPage::UpdateButtons);
    // Connected after every control exists. Only the current model's dataChanged is watched, so
    // row inserts, removals and moves report their change through MarkChanged instead.
    WatchControls();
    UpdateButtons();
}

void TqsMappingsPage::Load()
{
    chkUseMappings->setChecked(AppSettings().UseMappings());
    QStringList froms;
    QStringList tos;
    GetMappings(froms, tos);
    lvwMappings->clear();
    // Pairs are matched by index, and surplus entries of the longer list are dropped; for example,
    // 3 sources with 2 addresses give 2 rows.
    for (int i = 0; i < froms.size() && i < tos.size(); ++i)
        new QTreeWidgetItem(lvwMappings, {froms.at(i), tos.at(i)});
    // This selects the first row, or nothing when the list is empty, because topLevelItem(0) is
    // then null.
    lvwMappings->setCurrentItem(lvwMappings->topLevelItem(0));
    UpdateButtons();
}

bool TqsMappingsPage::Save()
{
    QStringList froms;
    QStringList tos;
    // The rows are read back top to bottom, so the on-screen order becomes the stored order.
    for (const TqsMappingRec &mapping : Mappings()) {
        froms << mapping.MapFrom;
        tos << mapping.MapTo;
    }
    QString error;
    // A failed store shows the reason and returns before the switch is saved or the host is told.
    if (!SaveMappings(froms, tos, &error)) {
        Prompt().ShowMessage(MessageKind::Error, error);
        return false;
    }
    AppSettings().SetUseMappings(chkUseMappings->isChecked());
    // What the preview shows may go through a server now, or no longer.
    Host().ApplyOptions(TqsOptionsEffect::PreviewFiles);
    return true;
}

QList<TqsMappingRec> TqsMappingsPage::Mappings() const
{
    QList<TqsMappingRec> list;
    for (int row = 0; row < lvwMappings->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = lvwMappings->topLevelItem(row);
        list.append({item->text(0), item->text(1)});
    }
    return list;
}

bool TqsMappingsPage::AskMapping(int row, TqsMappingRec &mapping)
{
    TfAddMappingDlg dialog(this);
    // Only an edit pre-fills the dialog; a new mapping starts with an empty dialog.
    if (row >= 0)
        dialog.SetMapping(mapping);
    if (!runMappingDialog(dialog))
        return false;
    mapping = dialog.Mapping();
    // A mapping with either side empty is dropped silently, the same as a cancel.
    if (mapping.MapFrom.isEmpty() || mapping.MapTo.isEmpty())
        return false;
    int clash = -1;
    // The check is given every current row and the row being filled, and `clash` receives the
    // index of the conflicting row.
    switch (FindMappingClash(Mappings(), mapping, row, &clash)) {
    case TqsMappingClash::None:
        return true;
    case TqsMappingClash::SameMapping:
        Prompt().ShowMessage(MessageKind::Warning, ot::sMappingExists.toString());
        break;
    case TqsMappingClash::SameFolder:
        Prompt().ShowMessage(MessageKind::Warning,
                             ot::sFolderMapped.toString().arg(lvwMappings->topLevelItem(clash)->text(1)));
        break;
    }
    // Reached only on a clash: the conflicting row is selected so the user can see it, and nothing
    // is written.
    lvwMappings->setCurrentItem(lvwMappings->topLevelItem(clash));
    return false;
}

void TqsMappingsPage::SetRow(int row, const TqsMappingRec &mapping)
{
    // A row of -1 appends a new item at the end; otherwise the existing item is overwritten in
    // place.
    QTreeWidgetItem *item = row < 0 ? new QTreeWidgetItem(lvwMappings) : lvwMappings->topLevelItem(row);
    item->setText(0, mapping.MapFrom);
    item->setText(1, mapping.MapTo);
    lvwMappings->setCurrentItem(item);
    MarkChanged();
}

void TqsMappingsPage::AddMapping()
{
    TqsMappingRec mapping;
    if (AskMapping(-1, mapping))
        SetRow(-1, mapping);
}

void TqsMappingsPage::EditMapping()
{
    const int row = lvwMappings->indexOfTopLevelItem(lvwMappings->currentItem());
    if (row < 0)
        return;
    // The dialog receives a copy of the row's current values, and the row changes only if SetRow
    // runs.
    TqsMappingRec mapping = Mappings().at(row);
    if (AskMapping(row, mapping))
        SetRow(row, mapping);
}

void TqsMappingsPage::DeleteMapping()
{
    const int row = lvwMappings->indexOfTopLevelItem(lvwMappings->currentItem());
    if (row < 0)
        return;
    delete lvwMappings->takeTopLevelItem(row);
    // The selection moves to the row that took the deleted row's place, or to the new last row.
    // For example, deleting row 2 of 3 selects row 1. Deleting the only row gives qMin(0, -1) =
    // -1, so nothing is selected.
    lvwMappings->setCurrentItem(lvwMappings->topLevelItem(qMin(row, lvwMappings->topLevelItemCount() - 1)));
    MarkChanged();
    UpdateButtons();
}

void TqsMappingsPage::MoveMapping(int step)
{
    const int row = lvwMappings->indexOfTopLevelItem(lvwMappings->currentItem());
    const int target = row + step;
    // Moves past either end are ignored; for example, step -1 at row 0 gives target -1.
    if (row < 0 || target < 0 || target >= lvwMappings->topLevelItemCount())
        return;
    // Taking the item shifts the rows below it up by one, so inserting at row+1 lands the item
    // after its old neighbour: A B C with A moved down becomes B A C.
    lvwMappings->insertTopLevelItem(target, lvwMappings->takeTopLevelItem(row));
    // The moved item stays current, so repeated clicks keep moving the same entry.
    lvwMappings->setCurrentItem(lvwMappings->topLevelItem(target));
    MarkChanged();
}

void TqsMappingsPage::UpdateButtons()
{
    const int row = lvwMappings->indexOfTopLevelItem(lvwMappings->currentItem());
    // Row -1 (no selection) disables edit and delete. Up needs a row above the current one, and
    // Down needs a row below it.
    btnEdit->setEnabled(row >= 0);
    btnDelete->setEnabled(row >= 0);
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row + 1 < lvwMappings->topLevelItemCount());
}

} // namespace skelmar
