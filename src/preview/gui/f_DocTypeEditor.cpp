/*
 * Two dialogs: one edits a single name/text pair, and the other keeps the whole DOCTYPE list in a
 * two-column tree. The list editor loads the saved list on construction and opens the item editor
 * modally for add and edit. It writes every row back with SaveDocTypes only when OK is pressed.
 * m_changed is set by every add, edit, remove or reset and is never cleared, and EditDocTypes
 * returns it after the modal run.
 */
#include "preview/gui/f_DocTypeEditor.h"

#include "base/UserPrompt.h"
#include "preview/PreviewTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

TfDocTypeItemEditor::TfDocTypeItemEditor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfDocTypeItemEditor"));
    setWindowTitle(previewtext::sDocTypeItemCaption.toString());
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    // Length caps of 255 for the name and 1024 for the text bound what can be typed; pasted text
    // is cut at the same limits.
    m_name->setMaxLength(255);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setMaxLength(1024);
    m_text->setMinimumWidth(420);
    auto *form = new QFormLayout;
    form->addRow(previewtext::sNameLabel.toString(), m_name);
    form->addRow(previewtext::sTextLabel.toString(), m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfDocTypeItemEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfDocTypeItemEditor::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TfDocTypeItemEditor::SetEntry(const TqsDocType &entry)
{
    m_name->setText(entry.Name);
    m_text->setText(entry.Text);
}

TqsDocType TfDocTypeItemEditor::Entry() const
{
    return {m_name->text().trimmed(), m_text->text().trimmed()};
}

void TfDocTypeItemEditor::accept()
{
    const TqsDocType entry = Entry();
    // Returning without QDialog::accept keeps the editor open until both trimmed fields hold text.
    if (entry.Name.isEmpty() || entry.Text.isEmpty())
        return;
    QDialog::accept();
}

TfDocTypeEditor::TfDocTypeEditor(IUserPrompt &prompt, QWidget *parent) : QDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfDocTypeEditor"));
    setWindowTitle(previewtext::sDocTypeEditorCaption.toString());
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwDTD"));
    m_list->setHeaderLabels({previewtext::sColumnName.toString(), previewtext::sColumnText.toString()});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnWidth(0, 200);
    m_list->setMinimumSize(560, 240);
    auto *add = new QPushButton(previewtext::sAdd.toString(), this);
    add->setObjectName(QStringLiteral("btnAdd"));
    m_edit = new QPushButton(previewtext::sEdit.toString(), this);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_remove = new QPushButton(previewtext::sRemove.toString(), this);
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    auto *defaults = new QPushButton(previewtext::sDefault.toString(), this);
    defaults->setObjectName(QStringLiteral("btnDefault"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(m_edit);
    row->addWidget(m_remove);
    row->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(defaults);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(row);
    layout->addLayout(bottom);

    connect(add, &QPushButton::clicked, this, [this] {
        // A stack dialog with this as parent: it is modal, and it is destroyed when the lambda
        // ends.
        TfDocTypeItemEditor item(this);
        if (item.exec() == QDialog::Accepted)
            AddRow(item.Entry());
    });
    connect(m_edit, &QPushButton::clicked, this, &TfDocTypeEditor::EditSelected);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TfDocTypeEditor::EditSelected);
    connect(m_remove, &QPushButton::clicked, this, &TfDocTypeEditor::RemoveSelected);
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Any answer other than No resets the list, so only an explicit No keeps it.
        if (m_prompt.Ask(MessageKind::Confirmation, previewtext::sResetDocTypes.toString(),
                         PromptButtons::YesNo) != PromptAnswer::No)
            ResetToDefaults();
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TfDocTypeEditor::UpdateButtons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfDocTypeEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfDocTypeEditor::reject);
    // Fill ends by calling UpdateButtons, so Edit and Remove start disabled because nothing is
    // selected yet.
    Fill(GetDocTypes());
}

void TfDocTypeEditor::Fill(const TqsDocTypeArray &list)
{
    // The old items are dropped before the new list goes in, so a reset replaces the rows instead
    // of appending to them.
    m_list->clear();
    for (const TqsDocType &d : list)
        m_list->addTopLevelItem(new QTreeWidgetItem({d.Name, d.Text}));
    UpdateButtons();
}

void TfDocTypeEditor::UpdateButtons()
{
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
}

TqsDocTypeArray TfDocTypeEditor::Rows() const
{
    TqsDocTypeArray rows;
    // Rows are read back in display order, column 0 as the name and column 1 as the text.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        rows.append({m_list->topLevelItem(i)->text(0), m_list->topLevelItem(i)->text(1)});
    return rows;
}

void TfDocTypeEditor::AddRow(const TqsDocType &entry)
{
    // Appended at the end with no check for a duplicate name.
    m_list->addTopLevelItem(new QTreeWidgetItem({entry.Name, entry.Text}));
    m_changed = true;
}

void TfDocTypeEditor::EditRow(int row, const TqsDocType &entry)
{
    QTreeWidgetItem *item = m_list->topLevelItem(row);
    // An out-of-range row gives a null item, and nothing is changed or marked.
    if (!item)
        return;
    item->setText(0, entry.Name);
    item->setText(1, entry.Text);
    m_changed = true;
}

void TfDocTypeEditor::EditSelected()
{
    // Acts on the current item, which both the Edit button and a double-click reach.
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    TfDocTypeItemEditor editor(this);
    editor.SetEntry({item->text(0), item->text(1)});
    if (editor.exec() == QDialog::Accepted)
        EditRow(m_list->indexOfTopLevelItem(item), editor.Entry());
}

void TfDocTypeEditor::RemoveSelected()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree.
    delete item;
    m_changed = true;
    // The selection may now be empty, so the buttons are refreshed.
    UpdateButtons();
}

void TfDocTypeEditor::ResetToDefaults()
{
    // The defaults replace the rows only in the dialog; nothing is stored until OK.
    Fill(GetDefaultDocTypes());
    m_changed = true;
}

void TfDocTypeEditor::accept()
{
    // The rows are saved and then the dialog closes. Cancel goes to reject and saves nothing,
    // though m_changed may already be true.
    SaveDocTypes(Rows());
    QDialog::accept();
}

bool EditDocTypes(IUserPrompt &prompt, QWidget *parent)
{
    // The editor lives on the stack, so Changed is read after exec returns and before it is
    // destroyed.
    TfDocTypeEditor editor(prompt, parent);
    editor.exec();
    return editor.Changed();
}

} // namespace skelmar
