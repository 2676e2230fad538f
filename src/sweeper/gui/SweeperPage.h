#pragma once

// The list of saved sweepers: add, edit, copy, rename and remove them, make
// one the default (ActiveSweeper) and choose whether a sweep asks first
// (ConfirmStyleSweep). Built as a page so that the Options dialog can hold
// it; until then the main window shows it in a dialog of its own.

#include "sweeper/SweeperSettings.h"

#include <QDialog>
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

    void AddSweeper();
    void EditSweeper();
    void CopySweeper();
    void RenameSweeper();
    void RemoveSweeper();
    void SetDefaultSweeper();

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

    QCheckBox *chkConfirmSweep = nullptr;
    QListWidget *lstSweepers = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnDefault = nullptr;
    QPushButton *btnCopy = nullptr;
    QPushButton *btnRename = nullptr;
};

// The page in a dialog with a Close button ("Style Sweeper").
class TfSweeperOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    TfSweeperOptionsDlg(Settings &settings, const QStringList &definitions, IUserPrompt *prompt,
                        QWidget *parent = nullptr);
    TfSweeperPage *Page() const { return m_page; }

private:
    TfSweeperPage *m_page = nullptr;
};

} // namespace skelmar
