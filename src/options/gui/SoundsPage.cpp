/*
 * Shows a master sound switch and a two-column list of events and their files, with each row's
 * event number held in the event column's user-role data. Load rebuilds the list from the event
 * numbers that have a description. EditSelected changes only the row's file text, through the Edit
 * Sound dialog, and marks the page changed. Save writes every row's file back under its event
 * number, then asks the host to apply the sounds effect. The Edit button follows the selection,
 * and the page owns the sound player it lends to each dialog.
 */
#include "options/gui/SoundsPage.h"

#include "editor/gui/DocumentCommands.h"
#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPageFactory.h"
#include "preferences/EventSounds.h"
#include "preferences/SoundTexts.h"
#include "preferences/gui/SoundPlayer.h"
#include "preferences/gui/f_EditSoundDlg.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Column indexes of the tree; ColEvent also carries the event number as user data.
enum Column
{
    ColEvent,
    ColFile,
};

} // namespace

TqsSoundsPage::TqsSoundsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::Sounds, context, parent), m_player(CreateSoundPlayer())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_enable = new QCheckBox(texts::sEnableSounds.toString(), this);
    layout->addWidget(m_enable);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({texts::sSoundColumnEvent.toString(), texts::sSoundColumnFile.toString()});
    m_list->header()->setSectionResizeMode(ColEvent, QHeaderView::ResizeToContents);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list, 1);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_edit = new QPushButton(texts::sEditSoundButton.toString(), this);
    row->addWidget(m_edit);
    layout->addLayout(row);

    connect(m_edit, &QPushButton::clicked, this, &TqsSoundsPage::EditSelected);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TqsSoundsPage::UpdateButtons);
    UpdateButtons();
    WatchControls();
}

TqsSoundsPage::~TqsSoundsPage() = default;

int TqsSoundsPage::EventOfRow(int row, const QTreeWidget *list)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    // Gives -1 for a row with no item, such as a row number past the end.
    return item ? item->data(ColEvent, Qt::UserRole).toInt() : -1;
}

void TqsSoundsPage::Load()
{
    m_enable->setChecked(AppSettings().EnableSounds());
    m_list->clear();
    for (int number = 0; number <= sound::kLastEventNumber; ++number) {
        const QString description = SoundEventDescription(number);
        // Numbers without a description get no row, so row and event numbers can differ; for
        // example, if event 3 has no description, row 3 holds event 4.
        if (description.isEmpty())
            continue;
        auto *item = new QTreeWidgetItem(m_list, {description, GetSoundFile(number)});
        item->setData(ColEvent, Qt::UserRole, number);
    }
    UpdateButtons();
}

bool TqsSoundsPage::Save()
{
    AppSettings().SetEnableSounds(m_enable->isChecked());
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        SetSoundFile(EventOfRow(row, m_list), m_list->topLevelItem(row)->text(ColFile));
    Host().ApplyOptions(TqsOptionsEffect::Sounds);
    return true;
}

void TqsSoundsPage::EditSelected()
{
    QTreeWidgetItem *item = m_list->currentItem();
    // currentItem can stay set after the selection is cleared, so the selected state is checked
    // too.
    if (!item || !item->isSelected())
        return;
    IFileDialogs &dialogs = Context().fileDialogs;
    TfEditSoundDlg dialog(
        AppSettings(), Prompt(), *m_player,
        [&dialogs](const QString &folder, const QString &filter) {
            const QStringList chosen = dialogs.ChooseOpenFiles(QString(), folder, filter, false);
            // Only the first chosen file is used; choosing nothing gives an empty string.
            return chosen.isEmpty() ? QString() : chosen.first();
        },
        this);
    dialog.SetEvent(item->text(ColEvent), item->text(ColFile));
    // A cancelled dialog leaves the row and the page's changed state untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new file lives only in the row until Save writes it to the settings.
    item->setText(ColFile, dialog.FileName());
    MarkChanged();
}

void TqsSoundsPage::UpdateButtons()
{
    m_edit->setEnabled(!m_list->selectedItems().isEmpty());
}

TqsOptionsPage *CreateSoundsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    // Answers only for the Sounds page number; any other number gives null.
    if (pageNumber != optionspage::Sounds)
        return nullptr;
    return new TqsSoundsPage(context, parent);
}

} // namespace skelmar
