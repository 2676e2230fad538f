/*
 * Draws a 241-row gradient of the current hue and saturation, from luminance 240 at the top down
 * to 0, with a black triangle at the marked luminance. A left-button press starts a drag that
 * turns each mouse y into a luminance and emits LuminanceDragged until the button is released.
 * SetColor refreshes the gradient but leaves the marker alone while a drag runs.
 */
#include "colors/gui/LuminanceBar.h"

#include "colors/gui/ColorWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace skelmar {

namespace {

constexpr int kGradientTop = 6;
constexpr int kGradientWidth = 16;

} // namespace

TqsLuminanceBar::TqsLuminanceBar(QWidget *parent) : QWidget(parent)
{
    setFixedSize(22, 252);
}

void TqsLuminanceBar::SetColor(TColor color)
{
    m_hsl = ColorToHSL(color);
    if (!m_dragging)
        m_luminance = std::clamp(m_hsl.luminance, 1, 239);
    update();
}

int TqsLuminanceBar::LuminanceAtY(int y)
{
    // Worked: y 129 gives 120, any y up to 10 gives 239, and any y from 248 on gives 1.
    return std::clamp(249 - y, 1, 239);
}

void TqsLuminanceBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A disabled bar draws nothing, neither gradient nor marker.
    if (!isEnabled())
        return;
    for (int row = 0; row <= 240; ++row) {
        const TqsHsl shade{m_hsl.hue, m_hsl.saturation, 240 - row};
        painter.setPen(ColorToQColor(HSLToColor(shade)));
        painter.drawLine(0, kGradientTop + row, kGradientWidth - 1, kGradientTop + row);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, kGradientTop - 1, kGradientWidth - 1, 242);
    const int y = 240 - m_luminance + kGradientTop;
    const QPoint marker[] = {{16, y}, {22, y - 6}, {22, y + 6}};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(marker, 3);
}

void TqsLuminanceBar::DragTo(int y)
{
    m_luminance = LuminanceAtY(y);
    update();
    emit LuminanceDragged(m_luminance);
}

void TqsLuminanceBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_dragging = true;
    DragTo(int(event->position().y()));
}

void TqsLuminanceBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        DragTo(int(event->position().y()));
}

void TqsLuminanceBar::mouseReleaseEvent(QMouseEvent *)
{
    // Any button's release ends the drag.
    m_dragging = false;
}

} // namespace skelmar
