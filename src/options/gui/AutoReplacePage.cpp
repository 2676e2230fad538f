/*
 * Implements the Auto Replace page: a two-column tree of abbreviations and replacements backed by
 * the page's own m_items list. Load reads the auto-replace file into m_items. Add, Edit and Delete
 * change m_items and then rebuild the whole tree with ShowItems, so tree rows stay in step with
 * list indexes. Save refuses a read-only file, writes m_items back and then asks the host to apply
 * the auto-replace options. Editing goes through the replaceable EditItem function.
 */
#include "options/gui/AutoReplacePage.h"

#include "base/UserPrompt.h"
#include "options/OptionsEditorConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/EditorPagesTexts.h"
#include "options/gui/f_AutoReplaceItem.h"
#include "settings/Settings.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

namespace {

// A replacement of several lines shown on one row.
QString OneLine(const QString &replacement)
{
    // The argument is copied first so it stays unchanged. Only CRLF pairs are replaced: "a\r\nb"
    // shows as "a ¶ b", while a lone LF or CR stays as it is.
    return QString(replacement).replace(QStringLiteral("\r\n"), QStringLiteral(" \u00B6 "));
}

// A file the user marked read-only: its owner may not write it, or this
// user may not. The owner's mode bit counts even for a user whom modes do
// not bind, so the mark is honoured as the user set it.
bool IsReadOnlyFile(const QFileInfo &file)
{
    // A file that does not exist yet is not read-only, so the first save can create it.
    return file.exists() && (!file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner));
}

} // namespace

TqsAutoReplaceOptionsPage::TqsAutoReplaceOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::AutoReplace, context, parent)
{
    // The default editor is the item dialog, parented to this page.
    EditItem = [this](const TqsAutoReplaceItem &item) { return TfAutoReplaceItem::Edit(item, this); };

    auto *layout = new QHBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwAutoReplace"));
    m_list->setHeaderLabels({sAutoReplaceText.toString(), sAutoReplaceReplacement.toString()});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    // The abbreviation column starts 120 pixels wide.
    m_list->header()->resizeSection(0, 120);
    layout->addWidget(m_list, 1);

    auto *buttons = new QVBoxLayout;
    // Creates a named button, connects its click to the given member and returns it, so the
    // buttons that need enabling can be kept.
    const auto button = [this, buttons](QStringView text, const char *name,
                                        void (TqsAutoReplaceOptionsPage::*act)()) {
        auto *b = new QPushButton(text.toString(), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, act);
        buttons->addWidget(b);
        return b;
    };
    // Add stays enabled at all times, so its pointer is not kept.
    button(sAdd, "btnAdd", &TqsAutoReplaceOptionsPage::AddItem);
    m_edit = button(sEdit, "btnEdit", &TqsAutoReplaceOptionsPage::EditSelectedItem);
    m_delete = button(sDelete, "btnDelete", &TqsAutoReplaceOptionsPage::DeleteSelectedItem);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // EditSelectedItem ignores the clicked item and column that the signal passes, and acts on the
    // current item.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TqsAutoReplaceOptionsPage::EditSelectedItem);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TqsAutoReplaceOptionsPage::UpdateButtons);
    WatchControls();
}

void TqsAutoReplaceOptionsPage::Load()
{
    TqsAutoReplaceStore store;
    QString error;
    // A failed load shows the error but still takes whatever items the store holds.
    if (!store.Load(AppSettings().AutoReplaceFile(), &error))
        Prompt().ShowMessage(MessageKind::Error, error);
    m_items = store.Items();
    // Selects the first row, or nothing when the list is empty.
    ShowItems(m_items.isEmpty() ? -1 : 0);
}

bool TqsAutoReplaceOptionsPage::Save()
{
    const QString path = AppSettings().AutoReplaceFile();
    // Checked before writing, so the user sees a message that names the path.
    if (IsReadOnlyFile(QFileInfo(path))) {
        Prompt().ShowMessage(MessageKind::Error, sAutoReplaceReadOnly.toString().arg(path));
        return false;
    }
    TqsAutoReplaceStore store;
    store.SetItems(m_items);
    QString error;
    if (!store.Save(path, &error)) {
        Prompt().ShowMessage(MessageKind::Error, error);
        return false;
    }
    // Only reached after a successful write.
    Host().ApplyOptions(TqsOptionsEffect::AutoReplace);
    return true;
}

void TqsAutoReplaceOptionsPage::AddItem()
{
    // A blank item with editedRow -1 means "add"; a cancelled dialog adds nothing.
    if (const std::optional<TqsAutoReplaceItem> item = EditItem(TqsAutoReplaceItem{}))
        Put(*item, -1);
}

void TqsAutoReplaceOptionsPage::EditSelectedItem()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // A row of -1 means there is no current item.
    if (row < 0 || row >= m_items.size())
        return;
    if (const std::optional<TqsAutoReplaceItem> item = EditItem(m_items[row]))
        Put(*item, row);
}

void TqsAutoReplaceOptionsPage::DeleteSelectedItem()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_items.size())
        return;
    m_items.removeAt(row);
    // Keeps the selection at the same position, or on the new last row. With 3 items, deleting row
    // 2 selects min(2, 1) = 1. Deleting the only item gives -1, so nothing is selected.
    ShowItems(qMin(row, int(m_items.size()) - 1));
    MarkChanged();
}

void TqsAutoReplaceOptionsPage::Put(const TqsAutoReplaceItem &item, int editedRow)
{
    // An item with an empty abbreviation is dropped silently, and the page is not marked changed.
    if (item.abbreviation.isEmpty())
        return;
    // The index that PutAutoReplaceItem returns becomes the row selected after the rebuild.
    ShowItems(PutAutoReplaceItem(m_items, item, editedRow));
    m_list->setFocus();
    MarkChanged();
}

void TqsAutoReplaceOptionsPage::ShowItems(int selectRow)
{
    // clear() deletes the old rows; the new ones are built from m_items in order.
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    for (const TqsAutoReplaceItem &item : m_items)
        rows << new QTreeWidgetItem(QStringList{item.abbreviation, OneLine(item.replacement)});
    m_list->addTopLevelItems(rows);
    // An index out of range leaves no current item, so UpdateButtons disables Edit and Delete.
    if (selectRow >= 0 && selectRow < rows.size()) {
        m_list->setCurrentItem(rows[selectRow]);
        m_list->scrollToItem(rows[selectRow]);
    }
    UpdateButtons();
}

void TqsAutoReplaceOptionsPage::UpdateButtons()
{
    const bool selected = m_list->currentItem() != nullptr;
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

} // namespace skelmar
