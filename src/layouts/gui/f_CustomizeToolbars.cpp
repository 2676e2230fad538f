/*
 * A dialog that lists the given tool bars by title, each ticked when it is not hidden. On OK,
 * accept() shows or hides each bar to match its tick; Cancel leaves the bars as they were.
 */
#include "layouts/gui/f_CustomizeToolbars.h"

#include "layouts/LayoutTexts.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace skelmar {

TfCustomizeToolbars::TfCustomizeToolbars(const QList<QToolBar *> &bars, QWidget *parent)
    : QDialog(parent), m_bars(bars)
{
    setObjectName(QStringLiteral("TfCustomizeToolbars"));
    setWindowTitle(layouttext::sCustomizeToolbars.toString());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstToolbars"));
    // List rows match m_bars one to one, which accept() relies on when it reads the ticks by
    // index.
    for (QToolBar *bar : m_bars) {
        auto *item = new QListWidgetItem(bar->windowTitle(), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TfCustomizeToolbars::accept()
{
    // Visibility changes only on OK, by the row with the same index as the bar.
    for (int i = 0; i < m_bars.size(); ++i)
        m_bars[i]->setVisible(m_list->item(i)->checkState() == Qt::Checked);
    QDialog::accept();
}

} // namespace skelmar
