#pragma once

// The list of saved sweepers: add, edit, copy, rename and remove them, make
// one the default (ActiveSweeper) and choose whether a sweep asks first
// (ConfirmStyleSweep). The Options dialog holds it as a page.
//
// The sweeper files change at once (each button is its own file operation);
// the default and the confirmation switch are kept by the page until
// SaveSettings(), so that cancelling the dialog leaves them as they were.

#include "sweeper/SweeperSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace skelmar {

class IUserPrompt;
class Settings;
class TfStyleSweeperDlg;

class TfSweeperPage : public QWidget
{
    Q_OBJECT
public:
    // `definitions`: display names for the configuration dialog's group
    // order. `settings` and `prompt` must outlive the page.
    TfSweeperPage(Settings &settings, const QStringList &definitions, IUserPrompt *prompt,
                  QWidget *parent = nullptr);

    // Runs the configuration dialog; true when it saved. Tests answer it.
    std::function<bool(TfStyleSweeperDlg &)> runConfigDialog;
    // Asks for a sweeper's name; an empty answer cancels. Tests answer it.
    std::function<QString(const QString &title, const QString &proposal)> askName;

    // The names as listed, and the selected one.
    QStringList Names() const { return m_names; }
    QString SelectedName() const;
    void SelectName(const QString &name);

    // The default sweeper and the confirmation switch: read from the
    // settings, and written back.
    void LoadSettings();
    void SaveSettings();
    // The default as the page shows it (saved or not).
    QString DefaultName() const { return m_default; }

    void AddSweeper();
    void EditSweeper();
    void CopySweeper();
    void RenameSweeper();
    void RemoveSweeper();
    void SetDefaultSweeper();

signals:
    // The default or the confirmation switch changed on the page.
    void Changed();

private:
    void Reload(const QString &select);
    void UpdateButtons();
    bool IsUserSweeper(const QString &name) const;
    // A new name for a copy or rename of `name`; empty when cancelled or taken.
    QString AskNewName(const QString &title, const QString &proposal);

    Settings &m_settings;
    SweeperFolders m_folders;
    QStringList m_definitions;
    IUserPrompt *m_prompt;
    QStringList m_names;
    QString m_default;

    QCheckBox *chkConfirmSweep = nullptr;
    QListWidget *lstSweepers = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnDefault = nullptr;
    QPushButton *btnCopy = nullptr;
    QPushButton *btnRename = nullptr;
};

} // namespace skelmar
