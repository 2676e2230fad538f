#pragma once

// TqsOpenDialog and TqsSaveDialog: the program's file dialogs, Qt's own
// (not the desktop's) with a strip of favourite folders under the file
// controls: picking a favourite changes the dialog to that folder, the
// button beside it edits the list. The favourites are one list for every
// dialog (FavoriteFolders.h).

#include <QFileDialog>

#include <memory>

namespace skelmar {

class IUserPrompt;
class TqsRegCombo;

class TqsFavoritesFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    // prompt asks whether to drop a favourite that no longer exists; null:
    // message boxes over this dialog. Not owned.
    TqsFavoritesFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter, IUserPrompt *prompt = nullptr);
    ~TqsFavoritesFileDialog() override;

    TqsRegCombo *FavoritesCombo() const { return m_favorites; }
    // Goes to the folder, or offers to remove it from the list when it is
    // gone.
    void JumpToFavorite(const QString &folder);
    void EditFavoriteList();

private:
    IUserPrompt &Prompt();

    TqsRegCombo *m_favorites = nullptr;
    IUserPrompt *m_prompt = nullptr;
    std::unique_ptr<IUserPrompt> m_ownPrompt;
};

class TqsOpenDialog : public TqsFavoritesFileDialog
{
    Q_OBJECT
public:
    TqsOpenDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                  IUserPrompt *prompt = nullptr);
};

class TqsSaveDialog : public TqsFavoritesFileDialog
{
    Q_OBJECT
public:
    TqsSaveDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                  IUserPrompt *prompt = nullptr);
};

} // namespace skelmar
