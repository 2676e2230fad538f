/*
 * Two small modal dialogs, one for a length (number and unit) and one for a percentage. Each has a
 * line edit that accepts only number characters, with an up and down button pair beside it; the Up
 * and Down keys step the number too, and both feed one Step method that rewrites the text through
 * the LengthValues helpers. Value() builds the result from the shown text, and OK closes the
 * dialog only when that result is not empty, so a caller reading Value() after acceptance gets
 * text.
 */
#include "boxes/gui/f_ValueDialogs.h"

#include "boxes/BoxesTexts.h"
#include "boxes/LengthValues.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace skelmar {

namespace {

// The field with its spin pair on the right.
QWidget *WithSpin(QLineEdit *field, const std::function<void(int)> &step, QWidget *parent)
{
    // No margins and 1-pixel spacing keep the buttons against the field.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(field, 1);
    auto *spin = new QWidget(row);
    auto *spinLayout = new QVBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    // The up button steps by 1 and the down button by -1; auto-repeat keeps stepping while a
    // button is held.
    for (const int delta : {1, -1}) {
        auto *button = new QToolButton(spin);
        button->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        // NoFocus leaves focus in the field, so typing goes on after a click.
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(delta > 0 ? QStringLiteral("updUp") : QStringLiteral("updDown"));
        // The step function and delta are copied into the slot, so step may be a temporary.
        QObject::connect(button, &QToolButton::clicked, row, [step, delta] { step(delta); });
        spinLayout->addWidget(button);
    }
    layout->addWidget(spin);
    return row;
}

QDialogButtonBox *OkCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Up and Down step the field.
bool IsStepKey(QEvent *event, int &delta)
{
    // Only a key press of Up or Down counts; delta is written only when true is returned.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    delta = key == Qt::Key_Up ? 1 : -1;
    return true;
}

} // namespace

TfLengthDlg::TfLengthDlg(const QStringList &units, const QString &defaultUnit, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfLengthDlg"));
    setWindowTitle(texts::sLengthCaption.toString());
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("txtLength"));
    // Digits, signs and dots only; the unit goes in the combo.
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+\\-.]*")), m_number));
    m_number->installEventFilter(this);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("cboUnit"));
    m_unit->setEditable(true);
    // The units go in the reverse of the list's order.
    for (auto it = units.crbegin(); it != units.crend(); ++it)
        m_unit->addItem(*it);
    // The default unit is set as the edit text, so it shows even when it is not in the list.
    m_unit->setEditText(defaultUnit);
    auto *form = new QFormLayout;
    auto *numberLabel = new QLabel(texts::sLengthValue.toString(), this);
    numberLabel->setBuddy(m_number);
    form->addRow(numberLabel, WithSpin(
                                  m_number, [this](int delta) { Step(delta); }, this));
    auto *unitLabel = new QLabel(texts::sLengthUnit.toString(), this);
    unitLabel->setBuddy(m_unit);
    form->addRow(unitLabel, m_unit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void TfLengthDlg::SetValue(const QString &value)
{
    QString number;
    QString unit;
    // A value that does not split into number and unit leaves both fields as they were.
    if (!SplitLengthValue(value, number, unit))
        return;
    m_number->setText(number);
    m_unit->setEditText(unit);
}

QString TfLengthDlg::Value() const
{
    return LengthResult(m_number->text(), m_unit->currentText());
}

void TfLengthDlg::Step(int delta)
{
    m_number->setText(StepNumberText(m_number->text(), delta));
}

void TfLengthDlg::accept()
{
    // An empty result keeps the dialog open, so OK does nothing.
    if (!Value().isEmpty())
        QDialog::accept();
}

bool TfLengthDlg::eventFilter(QObject *watched, QEvent *event)
{
    int delta = 0;
    // Up and Down on the number field are consumed and step it instead of reaching the line edit.
    if (watched == m_number && IsStepKey(event, delta)) {
        Step(delta);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TfPercentageDlg::TfPercentageDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPercentageDlg"));
    setWindowTitle(texts::sPercentageCaption.toString());
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("txtValue"));
    m_value->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+\\-.%]*")), m_value));
    m_value->installEventFilter(this);
    auto *form = new QFormLayout;
    auto *label = new QLabel(texts::sPercentageValue.toString(), this);
    label->setBuddy(m_value);
    form->addRow(label, WithSpin(
                            m_value, [this](int delta) { Step(delta); }, this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void TfPercentageDlg::SetValue(const QString &value)
{
    // The text shown comes from PercentageShownText, and Value() builds the result back from it
    // with PercentageResult.
    m_value->setText(PercentageShownText(value));
}

QString TfPercentageDlg::Value() const
{
    return PercentageResult(m_value->text());
}

void TfPercentageDlg::Step(int delta)
{
    m_value->setText(StepPercentageText(m_value->text(), delta));
}

void TfPercentageDlg::accept()
{
    // OK is refused while the result is empty, as in the length dialog.
    if (!Value().isEmpty())
        QDialog::accept();
}

bool TfPercentageDlg::eventFilter(QObject *watched, QEvent *event)
{
    int delta = 0;
    // Only the value field's Up and Down are taken; all other events go on to QDialog.
    if (watched == m_value && IsStepKey(event, delta)) {
        Step(delta);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace skelmar
