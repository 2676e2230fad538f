#pragma once

// What the "External Browsers" and "External Programs" dialogs share: a
// list of programs with their icons, buttons to add, edit, remove and move
// rows, and OK that validates the whole list before anything is written.

#include "web/u_ExternalBrowsers.h"

#include <QDialog>

class QGridLayout;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class IUserPrompt;
class TfAppEditDlg;

class TqsProgramListDlg : public QDialog
{
    Q_OBJECT
public:
    // The rows as they stand in the dialog.
    TqsAppRecArray Rows() const;
    bool IsChanged() const { return m_changed; }
    QTreeWidget *List() const { return m_list; }

    // The edit dialog opened by Add and Edit; tests answer it.
    std::function<bool(TfAppEditDlg &)> RunEditDialog;

public Q_SLOTS:
    // With changes: validates and saves, and stays open with the reason when
    // the list is refused. Without changes: closes as if cancelled.
    void accept() override;

protected:
    // prompt: not owned, outlives the dialog.
    TqsProgramListDlg(IUserPrompt &prompt, bool withCommandLine, QWidget *parent);

    void AddRow(const TqsAppRec &app);
    void SetRows(const TqsAppRecArray &apps);
    void MarkChanged() { m_changed = true; }
    QGridLayout *Grid() const { return m_grid; }
    IUserPrompt &Prompt() const { return m_prompt; }

    virtual TfAppEditDlg *MakeEditDialog() = 0;
    // Whether the selected row may go (the programs' list asks).
    virtual bool ConfirmRemove(const TqsAppRec &) { return true; }
    // Validates and writes the rows; false with the reason.
    virtual bool SaveRows(const TqsAppRecArray &rows, QString *errorMessage) = 0;

private:
    void AddClicked();
    void EditClicked();
    void RemoveClicked();
    void Move(int step);
    void UpdateButtons();
    void ShowRow(QTreeWidgetItem *item, const TqsAppRec &app);
    TqsAppRec RowOf(const QTreeWidgetItem *item) const;

    IUserPrompt &m_prompt;
    bool m_withCommandLine;
    QTreeWidget *m_list;
    QGridLayout *m_grid;
    QPushButton *m_edit;
    QPushButton *m_remove;
    QToolButton *m_up;
    QToolButton *m_down;
    bool m_changed = false;
};

} // namespace skelmar
