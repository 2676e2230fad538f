#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace skelmar {

namespace {

constexpr int kScaleMax = 240;
constexpr int kHueMax = 239;
// The swatch: its width, its gap from the edge and from the number.
constexpr int kSwatchWidth = 14;
constexpr int kSwatchInset = 2;
constexpr int kSwatchGap = 4;

QColor ToQColor(TColor color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The number field of the box: it keeps room on its left for the swatch and
// paints it there, so the swatch sits inside the frame beside the number.
class SwatchLineEdit : public QLineEdit
{
public:
    explicit SwatchLineEdit(const TqsBarHSLSpinEdit *owner) : m_owner(owner)
    {
        setTextMargins(kSwatchInset + kSwatchWidth + kSwatchGap, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        const int height = std::max(4, this->height() - 2 * (kSwatchInset + 1));
        const QRect swatch(kSwatchInset, (this->height() - height) / 2, kSwatchWidth, height);
        painter.fillRect(swatch,
                         isEnabled() ? ToQColor(m_owner->Color()) : palette().color(QPalette::Window));
        painter.setPen(isEnabled() ? Qt::black : palette().color(QPalette::Mid));
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }

private:
    const TqsBarHSLSpinEdit *m_owner;
};

} // namespace

TqsBarHSLSpinEdit::TqsBarHSLSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setLineEdit(new SwatchLineEdit(this));
    setRange(0, kScaleMax);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing changes the colour once, when the number is complete (Enter or
    // leaving the box), not at every digit.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, &TqsBarHSLSpinEdit::NumberChanged);
    ShowComponent();
}

void TqsBarHSLSpinEdit::SetHSLSpinType(TqsHSLSpinType type)
{
    m_type = type;
    ShowComponent();
}

void TqsBarHSLSpinEdit::SetHSL(const TqsHsl &hsl)
{
    m_hsl.hue = std::clamp(hsl.hue, 0, kHueMax);
    m_hsl.saturation = std::clamp(hsl.saturation, 0, kScaleMax);
    m_hsl.luminance = std::clamp(hsl.luminance, 0, kScaleMax);
    ShowComponent();
}

void TqsBarHSLSpinEdit::ShowComponent()
{
    m_settingFromCode = true;
    setMaximum(m_type == qscsHue ? kHueMax : kScaleMax);
    switch (m_type) {
    case qscsHue:
        setValue(m_hsl.hue);
        break;
    case qscsSaturation:
        setValue(m_hsl.saturation);
        break;
    case qscsLuminosity:
        setValue(m_hsl.luminance);
        break;
    }
    m_settingFromCode = false;
    lineEdit()->update();
}

void TqsBarHSLSpinEdit::NumberChanged(int value)
{
    if (m_settingFromCode)
        return;
    switch (m_type) {
    case qscsHue:
        m_hsl.hue = value;
        break;
    case qscsSaturation:
        m_hsl.saturation = value;
        break;
    case qscsLuminosity:
        m_hsl.luminance = value;
        break;
    }
    lineEdit()->update();
    Q_EMIT OnColorChanged(this);
}

QSize TqsBarHSLSpinEdit::sizeHint() const
{
    const QSize base = QSpinBox::sizeHint();
    return {base.width() + kSwatchInset + kSwatchWidth + kSwatchGap, base.height()};
}

QSize TqsBarHSLSpinEdit::minimumSizeHint() const
{
    const QSize base = QSpinBox::minimumSizeHint();
    return {base.width() + kSwatchInset + kSwatchWidth + kSwatchGap, base.height()};
}

} // namespace skelmar
