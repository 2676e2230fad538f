#pragma once

// TfRenameClassDlg: picks a class selector of the document and its new name.
// Both names come back trimmed and with their leading ".".

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace skelmar {

class IUserPrompt;

class TfRenameClassDlg : public QDialog
{
    Q_OBJECT
public:
    // classes: the document's class selectors with their "."; prompt
    // outlives the dialog.
    TfRenameClassDlg(const QStringList &classes, IUserPrompt &prompt, QWidget *parent = nullptr);

    QString ExistingClass() const;
    QString NewClass() const;

    // "." in front and trimmed; empty when nothing but "." is left.
    static QString NormalizedClassName(const QString &name);

    void accept() override;

private:
    IUserPrompt &m_prompt;
    QStringList m_classes;
    QComboBox *m_existing = nullptr;
    QLineEdit *m_newClass = nullptr;
};

} // namespace skelmar
