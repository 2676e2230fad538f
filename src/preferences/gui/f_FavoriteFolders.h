#pragma once

// TfFavoriteFoldersDlg: the "Favorite Folders" editor. The list is edited in
// the dialog; OK writes it whole, Cancel forgets the changes.

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace skelmar {

class IUserPrompt;

class TfFavoriteFoldersDlg : public QDialog
{
    Q_OBJECT
public:
    // prompt outlives the dialog.
    TfFavoriteFoldersDlg(IUserPrompt &prompt, QWidget *parent = nullptr);

    // Asks for the folder to add; empty when cancelled. The folder browser
    // unless a caller (a test) answers instead.
    std::function<QString()> ChooseFolder;

    QStringList Folders() const;
    QListWidget *List() const { return m_list; }

    void AddFolder();
    void RemoveSelected();
    void MoveSelected(int step);
    void accept() override;

private:
    void UpdateButtons();

    IUserPrompt &m_prompt;
    QListWidget *m_list = nullptr;
    QPushButton *m_remove = nullptr;
};

// Shows the dialog modally; true when it was closed with OK.
bool EditFavorites(IUserPrompt &prompt, QWidget *parent);

} // namespace skelmar
