/*
 * Builds the question dialog for dropped HTML documents: a wrapped label filled with the document
 * count and the style sheet name, a check box, and Yes and No buttons. The caller reads the check
 * box through RemoveExistingLinks.
 */
#include "app/gui/f_DroppedHtml.h"

#include "app/gui/MainWindowTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

TfDroppedHtmlDlg::TfDroppedHtmlDlg(int documentCount, const QString &styleSheetName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfDroppedHtmlDlg"));
    setWindowTitle(texts::sDroppedHtmlTitle.toString());
    // Chained arg fills the lowest-numbered marker first, so documentCount fills the first marker
    // and styleSheetName the next one, for example 3 and main.css.
    auto *question =
        new QLabel(texts::sDroppedHtmlQuestion.toString().arg(documentCount).arg(styleSheetName), this);
    question->setWordWrap(true);
    m_removeLinks = new QCheckBox(texts::sDroppedHtmlRemoveLinks.toString(), this);
    m_removeLinks->setObjectName(QStringLiteral("chkRemoveLinks"));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *yes = buttons->addButton(texts::sYes.toString(), QDialogButtonBox::YesRole);
    QPushButton *no = buttons->addButton(texts::sNo.toString(), QDialogButtonBox::NoRole);
    yes->setObjectName(QStringLiteral("btnYes"));
    no->setObjectName(QStringLiteral("btnNo"));
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_removeLinks);
    layout->addWidget(buttons);
}

// This is valid whenever the dialog exists, because the constructor creates the box. It reports
// the box's state whichever button was pressed.
bool TfDroppedHtmlDlg::RemoveExistingLinks() const
{
    return m_removeLinks->isChecked();
}

} // namespace skelmar
