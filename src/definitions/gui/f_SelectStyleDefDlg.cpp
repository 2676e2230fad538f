#include "definitions/gui/f_SelectStyleDefDlg.h"

#include "definitions/DefinitionTexts.h"
#include "definitions/gui/qsStyleDefPickers.h"

#include <QKeyEvent>
#include <QScreen>

namespace skelmar {

TfSelectStyleDefDlg::TfSelectStyleDefDlg(TqsStyleDefCatalogue *catalogue, QWidget *parent)
    : QDialog(parent, Qt::Tool), qsStyleDefList(new TqsStyleDefListBox(catalogue, this))
{
    setObjectName(QStringLiteral("TfSelectStyleDefDlg"));
    setWindowTitle(deftext::sSelectDefinitionTitle.toString());
    setFixedSize(230, 180);
    qsStyleDefList->setObjectName(QStringLiteral("qsStyleDefList"));
    qsStyleDefList->setGeometry(4, 2, 222, 175);
    qsStyleDefList->installEventFilter(this);
    qsStyleDefList->FillDefinitions();
    connect(qsStyleDefList, &QListWidget::itemDoubleClicked, this, &TfSelectStyleDefDlg::AcceptWhenSelected);
}

// Centred on the screen, not on the window that opened it.
void TfSelectStyleDefDlg::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfSelectStyleDefDlg::SelectFile(const QString &path)
{
    qsStyleDefList->SelectFile(path);
}

QString TfSelectStyleDefDlg::SelectedFile() const
{
    return qsStyleDefList->SelectedFile();
}

void TfSelectStyleDefDlg::AcceptWhenSelected()
{
    if (!qsStyleDefList->SelectedName().isEmpty())
        accept();
}

// The form sees Enter and Esc before the list does.
bool TfSelectStyleDefDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qsStyleDefList && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfSelectStyleDefDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AcceptWhenSelected(); // with nothing selected the dialog stays open
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace skelmar
