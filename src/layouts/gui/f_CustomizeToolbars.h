#pragma once

// TfCustomizeToolbars: which tool bars the window shows. Each bar can also be
// moved with the mouse (unless the bars are locked); their places travel with
// the layout.

#include <QDialog>
#include <QList>

class QListWidget;
class QToolBar;

namespace skelmar {

class TfCustomizeToolbars : public QDialog
{
    Q_OBJECT
public:
    // The bars belong to the caller's window and outlive the dialog.
    explicit TfCustomizeToolbars(const QList<QToolBar *> &bars, QWidget *parent = nullptr);

    // Shows and hides the bars as ticked.
    void accept() override;

private:
    QList<QToolBar *> m_bars;
    QListWidget *m_list = nullptr;
};

} // namespace skelmar
