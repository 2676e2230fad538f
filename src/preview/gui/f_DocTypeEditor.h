#pragma once

// The "!DOCTYPE Editor" (the list of named DOCTYPE declarations) and the
// "!DOCTYPE" dialog that edits one entry.

#include "preview/u_DocType.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace skelmar {

class IUserPrompt;

class TfDocTypeItemEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TfDocTypeItemEditor(QWidget *parent = nullptr);
    void SetEntry(const TqsDocType &entry);
    // Both trimmed.
    TqsDocType Entry() const;

public Q_SLOTS:
    // Closes only when both the name and the text are given.
    void accept() override;

private:
    QLineEdit *m_name;
    QLineEdit *m_text;
};

class TfDocTypeEditor : public QDialog
{
    Q_OBJECT
public:
    // prompt asks before the list goes back to the defaults; not owned.
    TfDocTypeEditor(IUserPrompt &prompt, QWidget *parent = nullptr);

    TqsDocTypeArray Rows() const;
    // Whether an add, edit, remove or reset was made (also when cancelled later).
    bool Changed() const { return m_changed; }

    void AddRow(const TqsDocType &entry);
    void EditRow(int row, const TqsDocType &entry);
    void RemoveSelected();
    void ResetToDefaults();

public Q_SLOTS:
    void accept() override;

private:
    void Fill(const TqsDocTypeArray &list);
    void UpdateButtons();
    void EditSelected();

    IUserPrompt &m_prompt;
    QTreeWidget *m_list;
    QPushButton *m_edit;
    QPushButton *m_remove;
    bool m_changed = false;
};

// Shows the editor modally; true when the list was changed in it.
bool EditDocTypes(IUserPrompt &prompt, QWidget *parent = nullptr);

} // namespace skelmar
