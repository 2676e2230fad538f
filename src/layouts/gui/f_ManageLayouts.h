#pragma once

// TfManageLayouts: the list of layouts with Open, Delete and Save Current
// Layout. Open closes the dialog with OK and the caller loads ChosenLayout().
// In the open-only mode (no layout could be loaded at start) Delete and Save
// are hidden.

#include <QDialog>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace skelmar {

class IUserPrompt;
class TqsLayoutStore;

class TfManageLayouts : public QDialog
{
    Q_OBJECT
public:
    // Saves the window's present layout under a name; false when it could
    // not (the callee has said why).
    using SaveCurrent = std::function<bool(const QString &name)>;
    // Asks for a layout name; nullopt when the user cancels.
    using AskName = std::function<std::optional<QString>()>;

    // store and prompt outlive the dialog. selected: the entry to select,
    // else the first.
    TfManageLayouts(const TqsLayoutStore &store, IUserPrompt &prompt, SaveCurrent saveCurrent, bool openOnly,
                    const QString &selected = QString(), QWidget *parent = nullptr);

    // Replaces the input box (tests answer it).
    void SetNameAsker(AskName ask) { m_askName = std::move(ask); }

    QString ChosenLayout() const;

    void DeleteSelected();
    void SaveCurrentLayout();

private:
    void Fill(const QString &selected);
    void UpdateButtons();

    const TqsLayoutStore &m_store;
    IUserPrompt &m_prompt;
    SaveCurrent m_saveCurrent;
    AskName m_askName;
    QListWidget *m_list = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace skelmar
