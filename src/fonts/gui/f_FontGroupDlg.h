#pragma once

// Edits the font groups file: order, text and which groups there are. Enter
// and Esc in a running in-place edit end the edit (the list's editor takes
// them) before they reach the dialog's buttons.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace skelmar {

class TfFontGroupDlg : public QDialog
{
    Q_OBJECT

public:
    // Lists the groups of the file in file order.
    explicit TfFontGroupDlg(const QString &groupsFile, QWidget *parent = nullptr);

    QStringList Groups() const;
    QListWidget *List() const { return m_list; }
    void MoveSelected(int by);
    void DeleteSelected();
    // Writes the list in its order; false with the reason.
    bool Save(QString *error) const;

private:
    void UpdateButtons();

    QString m_file;
    QListWidget *m_list = nullptr; // children of this
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace skelmar
