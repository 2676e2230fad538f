/*
 * Adds a row of favourite folders under the controls of Qt's own file dialog, for the program's
 * open and save dialogs. The base dialog builds the row once in its constructor. Choosing an entry
 * goes through JumpToFavorite, and the button beside it goes through EditFavoriteList; after
 * either one changes the shared list, the combo is reloaded from it. Questions to the user go
 * through Prompt(), which uses the caller's prompt or makes its own on first need. The two
 * subclasses differ only in accept mode.
 */
#include "preferences/gui/qsFileDialogs.h"

#include "base/UserPrompt.h"
#include "preferences/FavoriteFolders.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/gui/f_FavoriteFolders.h"
#include "widgets/gui/QtUserPrompt.h"
#include "widgets/gui/qsRegCombo.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace skelmar {

TqsFavoritesFileDialog::TqsFavoritesFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &filter, IUserPrompt *prompt)
    : QFileDialog(parent, caption, folder, filter), m_prompt(prompt)
{
    // The strip needs Qt's own dialog: the desktop's cannot take widgets.
    setOption(QFileDialog::DontUseNativeDialog);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("FavoritesStrip"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(texts::sFavoritesLabel.toString(), strip);
    m_favorites = new TqsRegCombo(strip);
    m_favorites->setObjectName(QStringLiteral("cbFavorites"));
    m_favorites->setEditable(false);
    m_favorites->SetMinimizePaths(true);
    m_favorites->SetRegistryLoc(texts::sFavoritesKey.toString());
    // Starts with no entry chosen, so the box does not show a folder the dialog is not in.
    m_favorites->setCurrentIndex(-1);
    label->setBuddy(m_favorites);
    auto *edit = new QToolButton(strip);
    edit->setObjectName(QStringLiteral("btnEditFavorites"));
    edit->setToolTip(texts::sEditFavoritesHint.toString());
    edit->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    edit->setFixedWidth(26);
    row->addWidget(label);
    row->addWidget(m_favorites, 1);
    row->addWidget(edit);

    // Qt's own dialog lays out its controls in a grid, so the strip takes a new bottom row
    // spanning every column. Any other layout just gets the strip appended.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(strip, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(strip);

    // The chosen item's text is the folder path passed on.
    connect(m_favorites, &QComboBox::activated, this,
            [this](int index) { JumpToFavorite(m_favorites->itemText(index)); });
    connect(edit, &QToolButton::clicked, this, &TqsFavoritesFileDialog::EditFavoriteList);
}

// Defined here, where the prompt type is complete, so the unique_ptr can delete it.
TqsFavoritesFileDialog::~TqsFavoritesFileDialog() = default;

IUserPrompt &TqsFavoritesFileDialog::Prompt()
{
    // A caller's prompt wins. Otherwise one message-box prompt is made on first use and kept until
    // the dialog goes.
    if (m_prompt)
        return *m_prompt;
    if (!m_ownPrompt)
        m_ownPrompt = std::make_unique<QtUserPrompt>(this);
    return *m_ownPrompt;
}

void TqsFavoritesFileDialog::JumpToFavorite(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // A folder that exists is opened at once; anything else (deleted, renamed, or a plain file)
    // leads to the question.
    if (QFileInfo(folder).isDir()) {
        setDirectory(folder);
        return;
    }
    // On No the entry stays and nothing changes.
    if (Prompt().Ask(MessageKind::Confirmation, texts::sFavoriteGone.toString().arg(folder),
                     PromptButtons::YesNo) == PromptAnswer::Yes) {
        // Removal is from the shared list, so every dialog loses the entry; the combo is then
        // reloaded and left with nothing chosen.
        RemoveFavorite(folder);
        m_favorites->Reload();
        m_favorites->setCurrentIndex(-1);
    }
}

void TqsFavoritesFileDialog::EditFavoriteList()
{
    // Reloads only when the editor reports a change.
    if (EditFavorites(Prompt(), this)) {
        m_favorites->Reload();
        m_favorites->setCurrentIndex(-1);
    }
}

TqsOpenDialog::TqsOpenDialog(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter, IUserPrompt *prompt)
    : TqsFavoritesFileDialog(parent, caption, folder, filter, prompt)
{
    setAcceptMode(QFileDialog::AcceptOpen);
}

TqsSaveDialog::TqsSaveDialog(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter, IUserPrompt *prompt)
    : TqsFavoritesFileDialog(parent, caption, folder, filter, prompt)
{
    setAcceptMode(QFileDialog::AcceptSave);
}

} // namespace skelmar
