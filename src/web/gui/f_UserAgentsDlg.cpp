/*
 * Builds two dialogs: a one-entry editor with a name and a text field, and a list editor that
 * loads the user-agent file into a sortable two-column tree. The list editor adds, edits and
 * removes rows through the entry editor, and on OK writes the rows back to the same file. The tree
 * is the only copy of the list while the dialog is open: Agents reads it back row by row, so the
 * tree's current order is the order written. A failed save keeps the dialog open and reports the
 * reason through the prompt.
 */
#include "web/gui/f_UserAgentsDlg.h"

#include "base/UserPrompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {
// Only the friendly name is capped; the text field is left without a length limit.
constexpr int kMaxNameLength = 255;
}

TfUserAgentEditDlg::TfUserAgentEditDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfUserAgentEditDlg"));
    setWindowTitle(tr("User Agent"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setMaxLength(kMaxNameLength);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtText"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Friendly Name:"), m_name);
    form->addRow(tr("&Text:"), m_text);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK depends only on the name being non-empty: a name of one space passes, and an empty text
    // is allowed.
    const auto updateOk = [this] {
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_name->text().isEmpty());
    };
    connect(m_name, &QLineEdit::textChanged, this, updateOk);
    // Called once here so a fresh, empty dialog opens with OK already disabled rather than waiting
    // for the first keystroke.
    updateOk();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    // The width is fixed at 480 while the height follows the layout, so the dialog is no taller
    // than its two rows and buttons.
    resize(480, sizeHint().height());
}

TqsUserAgentRec TfUserAgentEditDlg::Agent() const
{
    // Returns the fields exactly as typed, with no trimming, so surrounding spaces reach the list
    // and the file.
    return {m_name->text(), m_text->text()};
}

void TfUserAgentEditDlg::SetAgent(const TqsUserAgentRec &agent)
{
    // setText emits textChanged, so the OK state is refreshed for the given name without a
    // separate call.
    m_name->setText(agent.Name);
    m_text->setText(agent.Text);
}

TfUserAgentsDlg::TfUserAgentsDlg(const QString &file, IUserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_file(file), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfUserAgentsDlg"));
    setWindowTitle(tr("HTTP User Agents"));
    // The default blocks in a modal exec; AddAgent and EditAgent reach the entry dialog only
    // through this member, so replacing it changes how both run.
    runEditDialog = [](TfUserAgentEditDlg &dialog) { return dialog.exec() == QDialog::Accepted; };
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwAgents"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Friendly Name"), tr("Text")});
    m_list->setColumnWidth(0, 150);
    m_list->setColumnWidth(1, 370);
    // With sorting on and column 1 chosen, rows show in ascending order of their Text, not in file
    // order, and rows added later move to their sorted place.
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(1, Qt::AscendingOrder);
    TqsUserAgentRecArray agents;
    GetUserAgents(m_file, agents);
    for (const TqsUserAgentRec &agent : std::as_const(agents))
        AddRow(agent);

    auto *add = new QPushButton(tr("&Add..."), this);
    add->setObjectName(QStringLiteral("btnAdd"));
    m_edit = new QPushButton(tr("&Edit..."), this);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_remove = new QPushButton(tr("&Remove"), this);
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    connect(add, &QPushButton::clicked, this, &TfUserAgentsDlg::AddAgent);
    connect(m_edit, &QPushButton::clicked, this, &TfUserAgentsDlg::EditAgent);
    connect(m_remove, &QPushButton::clicked, this, &TfUserAgentsDlg::RemoveAgent);
    // Double-clicking a row opens the same editor as the Edit button.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TfUserAgentsDlg::EditAgent);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TfUserAgentsDlg::UpdateButtons);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The dialog closes only after a successful write; on failure it stays open with the rows
        // intact, so the user can retry or cancel.
        if (SaveAgents())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(m_edit);
    side->addWidget(m_remove);
    side->addStretch();
    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(680, 360);
    // Sets Edit and Remove to match the selection before the dialog is shown.
    UpdateButtons();
}

TqsUserAgentRecArray TfUserAgentsDlg::Agents() const
{
    TqsUserAgentRecArray agents;
    // topLevelItem follows the sorted order, so the list returned, and the file written from it,
    // is ordered by the Text column.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_list->topLevelItem(i);
        agents.append({item->text(0), item->text(1)});
    }
    return agents;
}

void TfUserAgentsDlg::AddRow(const TqsUserAgentRec &agent)
{
    // Giving m_list as parent inserts the item into the tree, which then owns it.
    auto *item = new QTreeWidgetItem(m_list);
    item->setText(0, agent.Name);
    item->setText(1, agent.Text);
}

bool TfUserAgentsDlg::NameTaken(const QString &name) const
{
    // Rebuilds the whole list on each call and compares without case, so "Lynx" and "lynx" count
    // as the same name.
    for (const TqsUserAgentRec &agent : Agents()) {
        if (agent.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TfUserAgentsDlg::AddAgent()
{
    TfUserAgentEditDlg dialog(this);
    if (!runEditDialog(dialog))
        return;
    const TqsUserAgentRec agent = dialog.Agent();
    // A refused entry is dropped after the message; the entry dialog is not reopened with it.
    if (NameTaken(agent.Name)) {
        m_prompt.ShowMessage(MessageKind::Information, tr("A user agent with this name already exists."));
        return;
    }
    AddRow(agent);
}

void TfUserAgentsDlg::EditAgent()
{
    QTreeWidgetItem *item = m_list->currentItem();
    // The current item can outlive the selection, so a row must be both current and selected
    // before it is edited.
    if (!item || !item->isSelected())
        return;
    TfUserAgentEditDlg dialog(this);
    // The entry dialog opens with the row's current values; cancelling leaves the row as it was.
    dialog.SetAgent({item->text(0), item->text(1)});
    if (!runEditDialog(dialog))
        return;
    const TqsUserAgentRec agent = dialog.Agent();
    item->setText(0, agent.Name);
    item->setText(1, agent.Text);
}

void TfUserAgentsDlg::RemoveAgent()
{
    QTreeWidgetItem *item = m_list->currentItem();
    // Deleting the item takes it out of the tree; the button states are refreshed afterwards in
    // any case.
    if (item && item->isSelected())
        delete item;
    UpdateButtons();
}

bool TfUserAgentsDlg::SaveAgents()
{
    QString reason;
    // On failure SaveUserAgents leaves its reason in reason, which is shown as an error.
    if (SaveUserAgents(m_file, Agents(), &reason))
        return true;
    m_prompt.ShowMessage(MessageKind::Error, reason);
    return false;
}

void TfUserAgentsDlg::UpdateButtons()
{
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
}

} // namespace skelmar
