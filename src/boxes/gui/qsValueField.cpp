/*
 * Builds one editor field as an editable combo box. Length fields also get an up/down button pair
 * and a units button. The field turns focus, key, list and button activity into signals and tracks
 * whether the text was typed since it was last set or chosen. m_setting marks changes the program
 * makes itself, so they are not reported as typing. The owner fills the list with SetValues, sets
 * the text with SetText and reads it back with Text.
 */
#include "boxes/gui/qsValueField.h"

#include "boxes/BoxesTexts.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Turns a property into an object name: "margin-top" gives "cboMarginTop". Each dash is dropped
// and the next character is upper-cased, so an empty property gives just "cbo".
QString ControlName(const QString &property)
{
    QString name = QStringLiteral("cbo");
    bool upper = true;
    for (const QChar c : property) {
        if (c == u'-') {
            upper = true;
            continue;
        }
        name += upper ? c.toUpper() : c;
        upper = false;
    }
    return name;
}

// Auto-repeat makes holding the button emit clicked repeatedly. NoFocus keeps the focus in the
// combo, so clicking the button sends no FocusOut and no Left.
QToolButton *ArrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TqsValueField::TqsValueField(const QString &property, bool takesLengths, QWidget *parent)
    : QWidget(parent), m_property(property)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(ControlName(property));
    m_combo->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed text to the drop-down list.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // Suggestions below the field rather than completed in it: typing
    // "small" must not turn into "smaller".
    m_combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_combo->setToolTip(property);
    m_combo->setMinimumWidth(110);
    // The filter sits on both the combo and its line edit, because either one can hold the focus
    // or get the keys.
    m_combo->installEventFilter(this);
    m_combo->lineEdit()->installEventFilter(this);
    layout->addWidget(m_combo, 1);
    // A pick from the list counts as settled, so the dirty flag is cleared before Chosen goes out.
    connect(m_combo, &QComboBox::activated, this, [this] {
        m_dirty = false;
        emit Chosen(this);
    });
    connect(m_combo, &QComboBox::editTextChanged, this, [this] {
        // Changes made by SetText or SetValues set m_setting and so are neither marked dirty nor
        // reported as typing.
        if (m_setting)
            return;
        m_dirty = true;
        emit Typed(this);
    });
    // Non-length fields stop here with m_units left null; eventFilter uses that null to skip the
    // arrow-key spin.
    if (!takesLengths)
        return;
    auto *spin = new QWidget(this);
    auto *spinLayout = new QVBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    QToolButton *up = ArrowButton(Qt::UpArrow, spin);
    QToolButton *down = ArrowButton(Qt::DownArrow, spin);
    up->setObjectName(m_combo->objectName() + QStringLiteral("Up"));
    down->setObjectName(m_combo->objectName() + QStringLiteral("Down"));
    spinLayout->addWidget(up);
    spinLayout->addWidget(down);
    layout->addWidget(spin);
    connect(up, &QToolButton::clicked, this, [this] {
        // Entered goes first so the owner knows which field is active before it handles the spin
        // or the units click.
        emit Entered(this);
        emit Spun(this, 1);
    });
    connect(down, &QToolButton::clicked, this, [this] {
        emit Entered(this);
        emit Spun(this, -1);
    });
    m_units = new QToolButton(this);
    m_units->setObjectName(m_combo->objectName() + QStringLiteral("Units"));
    m_units->setText(QStringLiteral("\u2026"));
    m_units->setToolTip(texts::sUnitsButtonHint.toString());
    m_units->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_units);
    connect(m_units, &QToolButton::clicked, this, [this] {
        emit Entered(this);
        emit UnitsClicked(this);
    });
}

QString TqsValueField::Text() const
{
    return m_combo->currentText();
}

void TqsValueField::SetText(const QString &text)
{
    m_setting = true;
    m_combo->setEditText(text);
    // The flag is cleared before the dirty reset, so a programmatic set always leaves the field
    // clean.
    m_setting = false;
    m_dirty = false;
}

void TqsValueField::SetValues(const QStringList &values)
{
    // clear() would wipe the edit text, so it is saved and put back after the new list is loaded;
    // the dirty flag is left as it was.
    const QString text = Text();
    m_setting = true;
    {
        // The blocker silences every combo signal during the refill, including the index changes
        // that clear() and addItems() can cause.
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        m_combo->addItems(values);
        m_combo->setEditText(text);
    }
    m_setting = false;
}

bool TqsValueField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        emit Entered(this);
    } else if (event->type() == QEvent::FocusOut) {
        // Focus moving between the combo and its own line edit is not leaving the field, so Left
        // is sent only when neither of them has the focus.
        if (!m_combo->hasFocus() && !m_combo->lineEdit()->hasFocus())
            emit Left(this);
    } else if (event->type() == QEvent::KeyPress && m_units) {
        // Up and Down spin a length field, as its buttons do.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto modifiers = static_cast<QKeyEvent *>(event)->modifiers();
        // Alt+Up and Alt+Down still reach the combo, where they open and close the list. Returning
        // true swallows plain Up and Down, so they never move the list selection.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(modifiers & Qt::AltModifier)) {
            emit Spun(this, key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skelmar
