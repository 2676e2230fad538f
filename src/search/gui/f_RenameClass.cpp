/*
 * Collects an existing class name from a combo box and a new one from a line edit. Both are read
 * back through NormalizedClassName. The dialog closes on OK only when both names are non-empty
 * and, if the new name is already listed under a different class, the user answers Yes to the
 * warning.
 */
#include "search/gui/f_RenameClass.h"

#include "base/UserPrompt.h"
#include "search/SearchTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace skelmar {

namespace st = searchtext;

TfRenameClassDlg::TfRenameClassDlg(const QStringList &classes, IUserPrompt &prompt, QWidget *parent)
    : QDialog(parent), m_prompt(prompt), m_classes(classes)
{
    setObjectName(QStringLiteral("TfRenameClassDlg"));
    setWindowTitle(st::sRenameClassCaption.toString());
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(st::sRenameClassLabel.toString(), this);
    label->setTextFormat(Qt::RichText);
    layout->addWidget(label);
    auto *form = new QFormLayout;
    m_existing = new QComboBox(this);
    m_existing->setObjectName(QStringLiteral("cbExistingClass"));
    m_existing->addItems(classes);
    m_newClass = new QLineEdit(this);
    m_newClass->setObjectName(QStringLiteral("edNewClass"));
    m_newClass->setMaxLength(255);
    form->addRow(st::sExistingClass.toString(), m_existing);
    form->addRow(st::sNewClass.toString(), m_newClass);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfRenameClassDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfRenameClassDlg::reject);
    // What is typed always starts with ".".
    connect(m_newClass, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('.'))) {
            m_newClass->setText(QLatin1Char('.') + text);
            m_newClass->end(false);
        }
    });
}

QString TfRenameClassDlg::NormalizedClassName(const QString &name)
{
    QString result = name.trimmed();
    if (!result.startsWith(QLatin1Char('.')))
        result.prepend(QLatin1Char('.'));
    // "  foo " becomes ".foo"; "  " trims to "", gains "." and so comes back empty, as does "."
    // itself.
    return result == QLatin1String(".") ? QString() : result;
}

QString TfRenameClassDlg::ExistingClass() const
{
    return NormalizedClassName(m_existing->currentText());
}

QString TfRenameClassDlg::NewClass() const
{
    return NormalizedClassName(m_newClass->text());
}

void TfRenameClassDlg::accept()
{
    const QString existing = ExistingClass();
    const QString newName = NewClass();
    // An empty name keeps the dialog open and shows no message.
    if (existing.isEmpty() || newName.isEmpty())
        return;
    // Both tests ignore case, so renaming ".Foo" to ".foo" is not asked about, while a new name
    // equal to another listed class is; answering anything but Yes keeps the dialog open.
    const bool listed = m_classes.contains(newName, Qt::CaseInsensitive);
    const bool sameApartFromCase = existing.compare(newName, Qt::CaseInsensitive) == 0;
    if (listed && !sameApartFromCase &&
        m_prompt.Ask(MessageKind::Warning, st::sClassExists.toString(), PromptButtons::YesNo) !=
            PromptAnswer::Yes)
        return;
    QDialog::accept();
}

} // namespace skelmar
