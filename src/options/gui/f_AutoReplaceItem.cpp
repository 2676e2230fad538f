/*
 * Edits one auto-replace item in a modal dialog, with a line edit for the abbreviation, a
 * plain-text box for the replacement, and OK and Cancel buttons. Edit builds the dialog on the
 * stack, runs exec, and reads Item() only when the dialog was accepted. The item is copied into
 * m_item, so fields other than abbreviation and replacement come back unchanged. Replacement line
 * breaks are shown as LF and returned as CR LF.
 */
#include "options/gui/f_AutoReplaceItem.h"

#include "options/gui/EditorPagesTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

TfAutoReplaceItem::TfAutoReplaceItem(const TqsAutoReplaceItem &item, QWidget *parent)
    : QDialog(parent), m_item(item)
{
    setObjectName(QStringLiteral("AutoReplaceItem"));
    setWindowTitle(sAutoReplaceItemCaption.toString());
    auto *layout = new QVBoxLayout(this);
    auto *textLabel = new QLabel(sItemText.toString(), this);
    m_text = new QLineEdit(item.abbreviation, this);
    m_text->setObjectName(QStringLiteral("edtText"));
    textLabel->setBuddy(m_text);
    layout->addWidget(textLabel);
    layout->addWidget(m_text);
    auto *replacementLabel = new QLabel(sItemReplacement.toString(), this);
    m_replacement = new QPlainTextEdit(this);
    m_replacement->setObjectName(QStringLiteral("edtReplacement"));
    // Only CR LF pairs become LF for editing; Item() turns every LF back into CR LF.
    m_replacement->setPlainText(
        QString(item.replacement).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    replacementLabel->setBuddy(m_replacement);
    layout->addWidget(replacementLabel);
    layout->addWidget(m_replacement, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_text, &QLineEdit::textChanged, this, &TfAutoReplaceItem::UpdateOk);
    // Sets OK's first state from the starting text, so a blank item opens with OK disabled.
    UpdateOk();
    resize(360, 240);
}

TqsAutoReplaceItem TfAutoReplaceItem::Item() const
{
    TqsAutoReplaceItem item = m_item;
    // Trimmed like the test in UpdateOk, so "  btw " is returned as "btw".
    item.abbreviation = m_text->text().trimmed();
    item.replacement = m_replacement->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return item;
}

std::optional<TqsAutoReplaceItem> TfAutoReplaceItem::Edit(const TqsAutoReplaceItem &item, QWidget *parent)
{
    TfAutoReplaceItem dialog(item, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Item();
}

void TfAutoReplaceItem::UpdateOk()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_text->text().trimmed().isEmpty());
}

} // namespace skelmar
