#pragma once

// TfCustomizeEditorMenu: which commands the editor's pop-up menu shows, in
// which order, and where a group begins. Every command is listed: the menu's
// own first, in menu order and ticked, then the others.

#include "layouts/EditorPopupStore.h"

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QListWidget;

namespace skelmar {

struct TqsMenuCommand
{
    QString name;    // the action's objectName
    QString caption; // as the menu shows it
    QIcon icon;
};

class TfCustomizeEditorMenu : public QDialog
{
    Q_OBJECT
public:
    TfCustomizeEditorMenu(const QList<TqsMenuCommand> &commands, const QList<TqsPopupItemRec> &menu,
                          QWidget *parent = nullptr);

    // The menu as the user left it: the ticked entries in list order.
    QList<TqsPopupItemRec> Items() const;

    void MoveCurrent(int step);

private:
    QListWidget *m_list = nullptr;
    QCheckBox *m_beginGroup = nullptr;
};

} // namespace skelmar
