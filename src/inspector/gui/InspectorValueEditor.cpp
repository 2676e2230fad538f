/*
 * Builds the in-place value editor: an editable combo box with a pick list, two stacked spin
 * buttons and an edit button. The buttons stay hidden until the inspector shows them. The editor
 * reports a pick-list choice as EntryChosen, a spin step of +1 or -1 as SpinStepped, and
 * edit-button clicks through EditButtonClicked. Value reads back whatever text the combo box
 * holds. PickListCombo tells a choice made from the dropped list apart from an activation caused
 * by typing.
 */
#include "inspector/gui/InspectorValueEditor.h"

#include "inspector/InspectorTexts.h"
#include "model/u_CssColors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// A colour entry's swatch: the colour number framed black, white when the
// entry carries no number.
QIcon SwatchIcon(const QString &data)
{
    bool ok = false;
    const uint number = data.toUInt(&ok);
    // The number goes through ColorToRgb before its red, green and blue parts are taken.
    const TColor color = ok ? ColorToRgb(TColor(number)) : TColor(0xFFFFFF);
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

QToolButton *SmallButton(QWidget *parent, const char *name, Qt::ArrowType arrow, const QStringView hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setToolTip(hint.toString());
    // With no focus policy, a click leaves the keyboard focus in the combo box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

// The pick list notes when its list was closed: QComboBox also says
// "activated" when typing ends on the text of an entry, and only a choice
// from the list counts as one.
class PickListCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Returns whether the list was just closed and resets the flag, so one closing counts for at
    // most one activation.
    bool TakeChoice() { return std::exchange(m_listClosed, false); }
    void showPopup() override
    {
        // Opening the list clears any earlier closing.
        m_listClosed = false;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        m_listClosed = true;
        // An activation follows at once or not at all.
        QTimer::singleShot(0, this, [this] { m_listClosed = false; });
    }

private:
    bool m_listClosed = false;
};

} // namespace

TqsInspectorValueEditor::TqsInspectorValueEditor(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    m_combo = new PickListCombo(this);
    m_combo->setObjectName(QStringLiteral("cbxInspectorValue"));
    m_combo->setEditable(true);
    // NoInsert keeps typed text from being added to the pick list as a new entry.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setFrame(false);
    m_combo->setMaxVisibleItems(16);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Focus given to the editor goes on to the combo box.
    setFocusProxy(m_combo);

    m_up = SmallButton(this, "btnInspectorSpinUp", Qt::UpArrow, texts::sInspectorSpinUpHint);
    m_down = SmallButton(this, "btnInspectorSpinDown", Qt::DownArrow, texts::sInspectorSpinDownHint);
    // The two 10-pixel buttons stacked are 20 pixels high, which fits within the 22-pixel minimum
    // row height the delegate gives.
    m_up->setFixedSize(16, 10);
    m_down->setFixedSize(16, 10);
    m_edit = new QToolButton(this);
    m_edit->setObjectName(QStringLiteral("btnInspectorEdit"));
    m_edit->setText(QStringLiteral("..."));
    m_edit->setToolTip(texts::sInspectorEditButtonHint.toString());
    m_edit->setFocusPolicy(Qt::NoFocus);
    m_edit->setFixedWidth(23);

    auto *spin = new QVBoxLayout;
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    spin->addWidget(m_up);
    spin->addWidget(m_down);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_combo, 1);
    row->addLayout(spin);
    row->addWidget(m_edit);
    SetSpinVisible(false);
    SetEditButtonVisible(false);

    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        // Activations caused by typing are dropped. A choice is reported as an index into
        // m_entries, which lines up with the combo box rows as SetPickList fills them.
        if (!static_cast<PickListCombo *>(m_combo)->TakeChoice())
            return;
        if (index >= 0 && index < m_entries.size())
            Q_EMIT EntryChosen(index);
    });
    connect(m_up, &QToolButton::clicked, this, [this] { Q_EMIT SpinStepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Q_EMIT SpinStepped(-1); });
    connect(m_edit, &QToolButton::clicked, this, &TqsInspectorValueEditor::EditButtonClicked);
    // Holding a spin button down repeats the step.
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
}

void TqsInspectorValueEditor::SetPickList(const TqsCssDisplayValueArray &entries, const QString &initial)
{
    m_entries = entries;
    // Signals are blocked while the list is refilled, and the typed text is saved so that it
    // survives clear().
    const QSignalBlocker block(m_combo);
    const QString text = m_combo->currentText();
    m_combo->clear();
    const QColor actionBackground = palette().color(QPalette::Button);
    for (int i = 0; i < entries.size(); ++i) {
        const TqsCssDisplayValue &entry = entries.at(i);
        m_combo->addItem(entry.Text);
        QFont font = m_combo->font();
        // Action entries are bold on the button colour. The entry that matches the initial value,
        // without regard to case, is also bold. Empty-kind entries are grey, and colour entries
        // get a swatch made from their Data.
        if (entry.Kind == TqsDisplayValueKind::dvAction) {
            font.setBold(true);
            m_combo->setItemData(i, actionBackground, Qt::BackgroundRole);
        } else if (!initial.isEmpty() && entry.Text.compare(initial, Qt::CaseInsensitive) == 0) {
            font.setBold(true);
        }
        m_combo->setItemData(i, font, Qt::FontRole);
        if (entry.Kind == TqsDisplayValueKind::dvEmpty)
            m_combo->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
        if (entry.Kind == TqsDisplayValueKind::dvColor)
            m_combo->setItemIcon(i, SwatchIcon(entry.Data));
    }
    // No entry stays selected, so the edit text is restored to what it was rather than the first
    // entry's text.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(text);
}

void TqsInspectorValueEditor::SetValue(const QString &value)
{
    const QSignalBlocker block(m_combo);
    // With signals blocked, setting the value reports no activation, and no entry stays selected.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(value);
}

QString TqsInspectorValueEditor::Value() const
{
    return m_combo->currentText();
}

void TqsInspectorValueEditor::SetSpinVisible(bool on)
{
    m_up->setVisible(on);
    m_down->setVisible(on);
}

void TqsInspectorValueEditor::SetEditButtonVisible(bool on)
{
    m_edit->setVisible(on);
}

bool TqsInspectorValueEditor::SpinVisible() const
{
    // isHidden reflects the buttons' own setting, while isVisible would also be false whenever the
    // editor itself is not shown.
    return !m_up->isHidden();
}

bool TqsInspectorValueEditor::EditButtonVisible() const
{
    return !m_edit->isHidden();
}

} // namespace skelmar
