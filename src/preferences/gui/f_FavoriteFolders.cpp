/*
 * Dialog for editing the favorite folders list. The constructor loads the saved list into a
 * QListWidget. Add, Remove and the move buttons change only the widget's items, and Folders reads
 * their texts in display order. accept writes that list with SaveFavorites before closing, so
 * Cancel drops every edit. ChooseFolder is set to a folder browser here and may be replaced before
 * AddFolder runs; EditFavorites shows the dialog modally.
 */
#include "preferences/gui/f_FavoriteFolders.h"

#include "base/UserPrompt.h"
#include "preferences/FavoriteFolders.h"
#include "preferences/PreferencesTexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace skelmar {

TfFavoriteFoldersDlg::TfFavoriteFoldersDlg(IUserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfFavoriteFoldersDlg"));
    setWindowTitle(texts::sFavoriteFoldersCaption.toString());
    auto *layout = new QHBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstFavorites"));
    const QIcon glyph = style()->standardIcon(QStyle::SP_DirLinkIcon);
    for (const QString &folder : LoadFavorites())
        new QListWidgetItem(glyph, folder, m_list);
    // Making the first row current lets Remove and the move buttons act without a click first.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    layout->addWidget(m_list, 1);

    auto *side = new QVBoxLayout;
    auto *add = new QPushButton(texts::sAddFavorite.toString(), this);
    add->setObjectName(QStringLiteral("btnAdd"));
    m_remove = new QPushButton(texts::sRemoveFavorite.toString(), this);
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    auto *up = new QPushButton(texts::sMoveFavoriteUp.toString(), this);
    up->setObjectName(QStringLiteral("btnMoveUp"));
    auto *down = new QPushButton(texts::sMoveFavoriteDown.toString(), this);
    down->setObjectName(QStringLiteral("btnMoveDown"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    for (QWidget *w : std::initializer_list<QWidget *>{add, m_remove, up, down})
        side->addWidget(w);
    side->addStretch();
    side->addWidget(buttons);
    layout->addLayout(side);

    // Set inside the constructor, so a caller can replace it only after construction.
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, texts::sAddFavoriteTitle.toString());
    };
    connect(add, &QPushButton::clicked, this, &TfFavoriteFoldersDlg::AddFolder);
    connect(m_remove, &QPushButton::clicked, this, &TfFavoriteFoldersDlg::RemoveSelected);
    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfFavoriteFoldersDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfFavoriteFoldersDlg::reject);
    UpdateButtons();
}

QStringList TfFavoriteFoldersDlg::Folders() const
{
    QStringList list;
    for (int i = 0; i < m_list->count(); ++i)
        list << m_list->item(i)->text();
    return list;
}

void TfFavoriteFoldersDlg::AddFolder()
{
    const QString chosen = ChooseFolder ? ChooseFolder() : QString();
    if (chosen.isEmpty())
        return;
    // The check runs against the dialog's current rows, including unsaved additions; a duplicate
    // adds nothing.
    if (ContainsFavorite(Folders(), chosen)) {
        m_prompt.ShowMessage(MessageKind::Warning, texts::sFavoriteExists.toString());
        return;
    }
    // The new row is appended and becomes current.
    new QListWidgetItem(style()->standardIcon(QStyle::SP_DirLinkIcon), StripFavoriteSeparator(chosen),
                        m_list);
    m_list->setCurrentRow(m_list->count() - 1);
    UpdateButtons();
}

void TfFavoriteFoldersDlg::RemoveSelected()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item back without freeing it, so it is deleted here.
    delete m_list->takeItem(row);
    if (m_list->count() > 0)
        m_list->setCurrentRow(row < m_list->count() ? row : 0);
    UpdateButtons();
}

void TfFavoriteFoldersDlg::MoveSelected(int step)
{
    const int row = m_list->currentRow();
    const int to = row + step;
    // Moves past either end do nothing: from row 0 with step -1, to is -1.
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    // The same item object is reinserted, and the current row moves with it.
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void TfFavoriteFoldersDlg::UpdateButtons()
{
    // Up and Down stay enabled; MoveSelected ignores them when there is nothing to move.
    m_remove->setEnabled(m_list->count() > 0);
}

void TfFavoriteFoldersDlg::accept()
{
    // The whole list is written in display order, replacing the saved one.
    SaveFavorites(Folders());
    QDialog::accept();
}

bool EditFavorites(IUserPrompt &prompt, QWidget *parent)
{
    TfFavoriteFoldersDlg dialog(prompt, parent);
    // True only after OK, when accept has already saved the list.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace skelmar
