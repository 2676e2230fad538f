#pragma once

// The user-agent list editor ("HTTP User Agents") and its one-entry dialog
// ("User Agent"). OK writes the whole list back to the user-agent file.

#include "web/u_UserAgents.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace skelmar {

class IUserPrompt;

class TfUserAgentEditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TfUserAgentEditDlg(QWidget *parent = nullptr);
    TqsUserAgentRec Agent() const;
    void SetAgent(const TqsUserAgentRec &agent);
    QLineEdit *NameField() const { return m_name; }
    QLineEdit *TextField() const { return m_text; }

private:
    QLineEdit *m_name;
    QLineEdit *m_text;
    QDialogButtonBox *m_buttons;
};

class TfUserAgentsDlg : public QDialog
{
    Q_OBJECT
public:
    // file: the user-agent file; prompt must outlive the dialog.
    TfUserAgentsDlg(const QString &file, IUserPrompt &prompt, QWidget *parent = nullptr);

    // Runs the entry dialog; true on OK. Tests answer it.
    std::function<bool(TfUserAgentEditDlg &)> runEditDialog;

    // The rows in list order.
    TqsUserAgentRecArray Agents() const;
    void AddAgent();
    void EditAgent();
    void RemoveAgent();
    // Writes the list; false (and says why) when the file could not be written.
    bool SaveAgents();

private:
    void AddRow(const TqsUserAgentRec &agent);
    void UpdateButtons();
    bool NameTaken(const QString &name) const;

    QString m_file;
    IUserPrompt &m_prompt;
    QTreeWidget *m_list;
    QPushButton *m_edit;
    QPushButton *m_remove;
};

} // namespace skelmar
