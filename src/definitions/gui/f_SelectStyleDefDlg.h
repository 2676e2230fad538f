#pragma once

// "Select Active Style Definition": a small tool window holding only the
// list of definitions. The caller selects the current definition with
// SelectFile() and reads the choice with SelectedFile() after OK.

#include <QDialog>

namespace skelmar {

class TqsStyleDefCatalogue;
class TqsStyleDefListBox;

class TfSelectStyleDefDlg : public QDialog
{
    Q_OBJECT
public:
    // `catalogue` is not owned and must outlive the dialog.
    TfSelectStyleDefDlg(TqsStyleDefCatalogue *catalogue, QWidget *parent = nullptr);

    void SelectFile(const QString &path);
    QString SelectedFile() const;
    TqsStyleDefListBox *List() const { return qsStyleDefList; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void AcceptWhenSelected();

    TqsStyleDefListBox *qsStyleDefList;
};

} // namespace skelmar
