/*
 * Lists the sites stored under the sites folder as an icon grid and lets the user open, rename in
 * place or delete them. Fill makes one editable item per site name and keeps the name it was
 * loaded with under kNameRole, so an edited caption can be compared with it. UpdateButtons enables
 * OK and Delete only while there is a current item. Deleting goes through AskAndDeleteSite and
 * renaming through RenameItem. Both check m_current, the open site's name set by
 * SetCurrentSiteName, and call CloseCurrentSite before that site's folder is touched. SitesChanged
 * and CurrentSiteRenamed tell the caller what changed.
 */
#include "sites/gui/f_OpenSiteDlg.h"

#include "base/UserPrompt.h"
#include "sites/SitesTexts.h"
#include "sites/u_SkelmarSites.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The site name the item was loaded with, kept apart from its display text, which the user may
// edit; RenameItem compares the two.
constexpr int kNameRole = Qt::UserRole + 1;

} // namespace

bool AskAndDeleteSite(IUserPrompt &prompt, const QString &sitesFolder, const QString &name,
                      const QString &currentSite, const std::function<void()> &closeCurrent)
{
    // Case is ignored, so "Docs" counts as the open site "docs". An empty currentSite means no
    // site is open and matches nothing, not even an empty name.
    const bool current = !currentSite.isEmpty() && name.compare(currentSite, Qt::CaseInsensitive) == 0;
    const QString question = current ? sitetexts::sAskDeleteCurrentSite.toString()
                                     : sitetexts::sAskDeleteSite.toString().arg(name);
    // Any answer but Yes leaves the site alone and returns false.
    if (prompt.Ask(MessageKind::Confirmation, question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // closeCurrent runs only after the user confirms and before the folder is deleted, so the open
    // site is closed even when the deletion below then fails.
    if (current && closeCurrent)
        closeCurrent();
    QString error;
    if (!DeleteSite(sitesFolder, name, &error)) {
        prompt.ShowMessage(MessageKind::Error, error);
        return false;
    }
    return true;
}

TfOpenSiteDlg::TfOpenSiteDlg(IUserPrompt &prompt, const QString &sitesFolder, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_sitesFolder(sitesFolder)
{
    setObjectName(QStringLiteral("TfOpenSiteDlg"));
    setWindowTitle(sitetexts::sOpenSite.toString());
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvwSites"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(32, 32));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setGridSize(QSize(110, 70));
    m_list->setWordWrap(true);
    // Editing starts only from the edit key, not from clicks, so a double-click opens the site
    // instead of starting a rename.
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(this);
    m_delete = buttons->addButton(sitetexts::sDelete.toString(), QDialogButtonBox::ActionRole);
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    buttons->addButton(sitetexts::sClose.toString(), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfOpenSiteDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfOpenSiteDlg::reject);
    connect(m_delete, &QPushButton::clicked, this, &TfOpenSiteDlg::DeleteSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TfOpenSiteDlg::accept);
    connect(m_list, &QListWidget::currentItemChanged, this, &TfOpenSiteDlg::UpdateButtons);
    // itemChanged fires on any data change, including the setText and setData calls in Fill and
    // RenameItem; those run under a QSignalBlocker so they don't re-enter RenameItem.
    connect(m_list, &QListWidget::itemChanged, this, &TfOpenSiteDlg::RenameItem);
    // Open and Delete are disabled without a current item; Cancel has no slot and only closes the
    // menu.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        const bool selected = m_list->currentItem() != nullptr;
        QAction *open = menu.addAction(sitetexts::sOpen.toString(), this, &TfOpenSiteDlg::accept);
        open->setEnabled(selected);
        menu.setDefaultAction(open);
        menu.addAction(sitetexts::sDelete.toString(), this, &TfOpenSiteDlg::DeleteSelected)
            ->setEnabled(selected);
        menu.addSeparator();
        menu.addAction(sitetexts::sCancel.toString());
        menu.exec(m_list->viewport()->mapToGlobal(pos));
    });
    resize(460, 320);
    Fill();
}

void TfOpenSiteDlg::Fill()
{
    // Blocks itemChanged and currentItemChanged while items are built, so UpdateButtons is called
    // by hand at the end.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    const QIcon icon =
        QIcon::fromTheme(QStringLiteral("folder-html"), QIcon::fromTheme(QStringLiteral("folder")));
    for (const QString &name : SiteNames(m_sitesFolder)) {
        auto *item = new QListWidgetItem(icon, name, m_list);
        item->setData(kNameRole, name);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    UpdateButtons();
}

void TfOpenSiteDlg::SetCurrentSiteName(const QString &name)
{
    m_current = name;
    // The match ignores case. When no name matches, the current row stays as it was.
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(kNameRole).toString().compare(name, Qt::CaseInsensitive) == 0)
            m_list->setCurrentRow(i);
    }
}

QString TfOpenSiteDlg::SelectedSiteName() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(kNameRole).toString() : QString();
}

void TfOpenSiteDlg::UpdateButtons()
{
    const bool selected = m_list->currentItem() != nullptr;
    m_ok->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void TfOpenSiteDlg::DeleteSelected()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->data(kNameRole).toString();
    // This closeCurrent also clears m_current, so a later rename or delete no longer treats the
    // deleted site as open.
    if (!AskAndDeleteSite(m_prompt, m_sitesFolder, name, m_current, [this] {
            if (CloseCurrentSite)
                CloseCurrentSite();
            m_current.clear();
        }))
        return;
    // The item is removed only after the site's folder has been deleted.
    delete item;
    UpdateButtons();
    emit SitesChanged();
}

void TfOpenSiteDlg::RenameItem(QListWidgetItem *item)
{
    const QString oldName = item->data(kNameRole).toString();
    // The edited caption is trimmed before the comparison. The comparison is case-sensitive, so
    // changing only the case counts as a rename.
    const QString newName = item->text().trimmed();
    if (newName == oldName)
        return;
    // Keeps the setText and setData calls below from re-entering RenameItem through itemChanged.
    const QSignalBlocker blocker(m_list);
    // The open site is saved and closed first, so that it is not saved
    // again under its old name after its folder moved.
    const bool current = !m_current.isEmpty() && m_current.compare(oldName, Qt::CaseInsensitive) == 0;
    if (current && CloseCurrentSite)
        CloseCurrentSite();
    QString error;
    // An empty name fails without calling RenameSite. On failure the caption goes back to the old
    // name, and if the open site was closed for this rename, CurrentSiteRenamed asks the caller to
    // reopen it under its old name.
    if (newName.isEmpty() || !RenameSite(m_sitesFolder, oldName, newName, &error)) {
        m_prompt.ShowMessage(MessageKind::Information, sitetexts::sSiteRenameFailed.toString());
        item->setText(oldName);
        if (current)
            emit CurrentSiteRenamed(oldName);
        return;
    }
    // kNameRole takes the new name, so the next edit is compared with it.
    item->setData(kNameRole, newName);
    if (current) {
        m_current = newName;
        emit CurrentSiteRenamed(newName);
    }
    emit SitesChanged();
}

} // namespace skelmar
