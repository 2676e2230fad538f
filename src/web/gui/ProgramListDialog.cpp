/*
 * Implements the shared list dialog: a flat QTreeWidget of program rows beside Add, Edit, Remove
 * and up/down arrows, with OK and Cancel below. The rows live only in the tree widget. Each row
 * keeps its command line in column 0's Qt::UserRole data, so the command line survives even when
 * its column is hidden, and Rows() reads the rows back in display order. Each change made through
 * the buttons sets the changed flag, and accept() saves only then, through the subclass's
 * SaveRows. MakeEditDialog and ConfirmRemove let the subclasses choose the edit dialog and the
 * remove question.
 */
#include "web/gui/ProgramListDialog.h"

#include "base/UserPrompt.h"
#include "web/WebTexts.h"
#include "web/gui/f_AppEditDlg.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The object name lets code find the button with findChild.
QPushButton *Button(QStringView text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text.toString(), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// An auto-raised tool button draws only its arrow until the mouse is over it.
QToolButton *Arrow(Qt::ArrowType arrow, const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TqsProgramListDlg::TqsProgramListDlg(IUserPrompt &prompt, bool withCommandLine, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_withCommandLine(withCommandLine)
{
    // The rows are flat, so the tree's expand decoration is hidden.
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    QStringList headers{webtext::sColName.toString(), webtext::sColPath.toString()};
    if (withCommandLine)
        headers << webtext::sColCommandLine.toString();
    m_list->setHeaderLabels(headers);
    // With the command-line column, 100 plus 200 pixels leave room inside the 520-pixel minimum
    // for the third column; without it, 150 plus 230 fill most of 420.
    m_list->setColumnWidth(0, withCommandLine ? 100 : 150);
    m_list->setColumnWidth(1, withCommandLine ? 200 : 230);
    m_list->setMinimumWidth(withCommandLine ? 520 : 420);

    auto *add = Button(webtext::sBtnAdd, "btnAdd", this);
    m_edit = Button(webtext::sBtnEdit, "btnEdit", this);
    m_remove = Button(webtext::sBtnRemove, "btnRemove", this);
    m_up = Arrow(Qt::UpArrow, "btnUp", this);
    m_down = Arrow(Qt::DownArrow, "btnDown", this);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    arrows->addStretch();
    auto *side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(m_edit);
    side->addWidget(m_remove);
    side->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_grid = new QGridLayout(this);
    // The list spans grid rows 0 and 1. Column 2 of row 1 is left free for a subclass; the
    // browsers dialog puts Auto-Detect there.
    m_grid->addWidget(m_list, 0, 0, 2, 1);
    m_grid->addLayout(arrows, 0, 1, 2, 1);
    m_grid->addLayout(side, 0, 2);
    m_grid->addWidget(buttons, 2, 0, 1, 3);

    connect(add, &QPushButton::clicked, this, &TqsProgramListDlg::AddClicked);
    connect(m_edit, &QPushButton::clicked, this, &TqsProgramListDlg::EditClicked);
    // A double-click also edits; EditClicked ignores the signal's item and acts on the current
    // item.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TqsProgramListDlg::EditClicked);
    connect(m_remove, &QPushButton::clicked, this, &TqsProgramListDlg::RemoveClicked);
    connect(m_up, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Move(1); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TqsProgramListDlg::UpdateButtons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TqsProgramListDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TqsProgramListDlg::reject);
    // By default the edit dialog runs modally, and only Accepted counts. Replacing this function
    // changes how Add and Edit get their answer.
    RunEditDialog = [](TfAppEditDlg &dialog) { return dialog.exec() == QDialog::Accepted; };
    // With the list still empty, this leaves Edit, Remove and both arrows disabled.
    UpdateButtons();
}

void TqsProgramListDlg::ShowRow(QTreeWidgetItem *item, const TqsAppRec &app)
{
    item->setText(0, app.Name);
    item->setText(1, app.Path);
    if (m_withCommandLine)
        item->setText(2, app.CmdLine);
    // Kept even when column 2 is absent, so RowOf can return the command line in either mode.
    item->setData(0, Qt::UserRole, app.CmdLine);
    const QFileInfo info(app.Path);
    // A path naming an existing file gets that file's icon; any other path gets the themed
    // executable icon.
    item->setIcon(0, info.isFile() ? QFileIconProvider().icon(info)
                                   : QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

TqsAppRec TqsProgramListDlg::RowOf(const QTreeWidgetItem *item) const
{
    // The order name, path, command line must match the member order of TqsAppRec for this brace
    // initialisation.
    return {item->text(0), item->text(1), item->data(0, Qt::UserRole).toString()};
}

void TqsProgramListDlg::AddRow(const TqsAppRec &app)
{
    // The new item is appended at the end and owned by the tree.
    ShowRow(new QTreeWidgetItem(m_list), app);
}

void TqsProgramListDlg::SetRows(const TqsAppRecArray &apps)
{
    // Loading rows does not mark the list changed, so OK without edits still closes as if
    // cancelled.
    m_list->clear();
    for (const TqsAppRec &app : apps)
        AddRow(app);
    UpdateButtons();
}

TqsAppRecArray TqsProgramListDlg::Rows() const
{
    TqsAppRecArray rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        rows.append(RowOf(m_list->topLevelItem(i)));
    return rows;
}

void TqsProgramListDlg::UpdateButtons()
{
    QTreeWidgetItem *item = m_list->currentItem();
    // The current item can persist without being selected, so both are required before anything
    // counts as selected.
    const bool selected = item && item->isSelected();
    const int row = selected ? m_list->indexOfTopLevelItem(item) : -1;
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
    m_up->setEnabled(selected && row > 0);
    // Example: with 3 rows and row 2 selected, 2 + 1 < 3 is false, so Down is disabled.
    m_down->setEnabled(selected && row + 1 < m_list->topLevelItemCount());
}

void TqsProgramListDlg::AddClicked()
{
    // The unique_ptr deletes the dialog on every return. Without it, each Add would leave a hidden
    // child dialog alive until the list dialog closes.
    std::unique_ptr<TfAppEditDlg> dialog(MakeEditDialog());
    if (!RunEditDialog(*dialog))
        return;
    auto *item = new QTreeWidgetItem(m_list);
    ShowRow(item, dialog->App());
    // Making the new row current moves the selection, which runs UpdateButtons through
    // itemSelectionChanged.
    m_list->setCurrentItem(item);
    MarkChanged();
}

void TqsProgramListDlg::EditClicked()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    std::unique_ptr<TfAppEditDlg> dialog(MakeEditDialog());
    dialog->SetApp(RowOf(item));
    if (!RunEditDialog(*dialog))
        return;
    ShowRow(item, dialog->App());
    MarkChanged();
}

void TqsProgramListDlg::RemoveClicked()
{
    QTreeWidgetItem *item = m_list->currentItem();
    // A removal that is not confirmed changes nothing.
    if (!item || !ConfirmRemove(RowOf(item)))
        return;
    delete item;
    MarkChanged();
    // Removing the item changes the row count and the current item, so the buttons are recomputed.
    UpdateButtons();
}

void TqsProgramListDlg::Move(int step)
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const int row = m_list->indexOfTopLevelItem(item);
    const int target = row + step;
    // Example: the first row with step -1 gives a target of -1, so the list is left as it is.
    if (target < 0 || target >= m_list->topLevelItemCount())
        return;
    // Taking out one row and reinserting it at the target swaps it with its neighbour in either
    // direction. For example, row 1 with step +1 shrinks the list to rows 0 and 1, and inserting
    // at 2 puts the moved row last.
    m_list->takeTopLevelItem(row);
    m_list->insertTopLevelItem(target, item);
    // Taking the item out clears its current state, so it is made current again and the list keeps
    // keyboard focus.
    m_list->setCurrentItem(item);
    m_list->setFocus();
    MarkChanged();
    UpdateButtons();
}

void TqsProgramListDlg::accept()
{
    if (!m_changed) {
        // Without changes, the dialog closes as Rejected and nothing is written.
        QDialog::reject();
        return;
    }
    QString error;
    if (!SaveRows(Rows(), &error)) {
        // When saving fails, the reason is shown and the dialog stays open with the user's rows
        // intact.
        m_prompt.ShowMessage(MessageKind::Error, error);
        return;
    }
    QDialog::accept();
}

} // namespace skelmar
