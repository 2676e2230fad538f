/*
 * Draws horizontal or vertical rulers and the small units box at their corner. Every ruler setter
 * stores its value and schedules a repaint. paintEvent hands units, DPI, start offset, length,
 * thickness and the toward flag to ComputeRulerGeometry, then draws the returned ticks and labels.
 * After them it adds optional fixed red marks and a marker line. The units box pops up a menu of
 * three checkable actions and emits UnitChosen with the chosen index.
 */
#include "preview/gui/qsRuler.h"

#include "preview/PreviewTexts.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace skelmar {

namespace {

// The rulers' fixed thickness and the units box's side share this value, so the box fits the
// corner exactly.
constexpr int kRulerThickness = 18;

} // namespace

TqsRuler::TqsRuler(Qt::Orientation orientation, QWidget *parent) : QWidget(parent), m_orientation(orientation)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    setFont(f);
    // The pen colour is taken from the palette once. Later palette changes reach the ruler only
    // through SetPen.
    m_pen = QPen(palette().color(QPalette::WindowText));
    if (orientation == Qt::Horizontal)
        setFixedHeight(kRulerThickness);
    else
        setFixedWidth(kRulerThickness);
}

void TqsRuler::SetUnits(TqsRulerUnits units)
{
    m_units = units;
    update();
}

void TqsRuler::SetDpi(double dpi)
{
    m_dpi = dpi;
    update();
}

void TqsRuler::SetToward(bool on)
{
    m_toward = on;
    update();
}

void TqsRuler::SetStart(int start)
{
    m_start = start;
    update();
}

void TqsRuler::SetMarca(int marca)
{
    m_marca = marca;
    update();
}

void TqsRuler::SetShowScreenRes(bool on)
{
    m_showScreenRes = on;
    update();
}

void TqsRuler::SetPen(const QPen &pen)
{
    m_pen = pen;
    update();
}

int TqsRuler::Thickness() const
{
    // Thickness and length come from the widget's current size rather than kRulerThickness, so
    // they track any resize.
    return m_orientation == Qt::Horizontal ? height() : width();
}

int TqsRuler::RulerLength() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

QSize TqsRuler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(200, kRulerThickness) : QSize(kRulerThickness, 200);
}

TqsRulerGeometry TqsRuler::Geometry() const
{
    TqsRulerInput in;
    in.Units = m_units;
    in.Dpi = m_dpi;
    in.Start = m_start;
    in.Length = RulerLength();
    in.Thickness = Thickness();
    in.Toward = m_toward;
    return ComputeRulerGeometry(in);
}

void TqsRuler::paintEvent(QPaintEvent *)
{
    // Painted off-screen at the screen's pixel ratio, then copied.
    const qreal ratio = devicePixelRatioF();
    QPixmap buffer(size() * ratio);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(palette().color(QPalette::Button));
    QPainter p(&buffer);
    p.setFont(font());
    p.setPen(m_pen);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int t = Thickness();
    const QFontMetrics fm(font());
    const TqsRulerGeometry g = Geometry();
    for (const TqsRulerTick &tick : g.Ticks) {
        // With toward, ticks grow inward from the far edge; otherwise they grow from edge 0. Take
        // thickness 18 and a tick of length 5: toward draws from 18 to 13, otherwise from 0 to 5.
        const int from = m_toward ? t : 0;
        const int to = m_toward ? t - tick.Length : tick.Length;
        if (horizontal)
            p.drawLine(tick.Position, from, tick.Position, to);
        else
            p.drawLine(from, tick.Position, to, tick.Position);
    }
    // Label offset across the ruler. With toward it is t/8 (2 for 18). Otherwise a horizontal
    // ruler uses t minus the font height, and a vertical one t minus the width of "000" and 4
    // more. A negative result is clamped to 0.
    int across = m_toward
                     ? t / 8
                     : (horizontal ? t - fm.height() : t - fm.horizontalAdvance(QStringLiteral("000")) - 4);
    across = std::max(across, 0);
    for (const TqsRulerLabel &label : g.Labels) {
        const QString number = QString::number(label.Number);
        if (horizontal) {
            // Labels sit 4 pixels past their tick, with the baseline one ascent below the offset.
            p.drawText(label.Position + 4, across + fm.ascent(), number);
            continue;
        }
        // Digits one under another, each 3/4 of a digit's height apart.
        int y = label.Position + 2 + fm.ascent();
        for (const QChar digit : number) {
            p.drawText(across, y, QString(digit));
            // With a font height of 11 the digits step 11 × 3 / 4 = 8 pixels, the integer division
            // dropping the fraction.
            y += fm.height() * 3 / 4;
        }
    }
    if (m_showScreenRes && horizontal) {
        p.setPen(Qt::red);
        // Fixed x positions are shifted left by m_start so they scroll with the ruler, and drawn
        // from y 10 to the bottom.
        for (int x : {639, 799, 1023})
            p.drawLine(x - m_start, 10, x - m_start, height());
    }
    // The marker shows only past the start. With m_marca 300 and start 100 it is drawn at 200;
    // when m_marca is at or before the start it is skipped.
    if (m_marca - m_start > 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        const int at = m_marca - m_start;
        if (horizontal)
            p.drawLine(at, 0, at, height());
        else
            p.drawLine(0, at, width(), at);
    }
    p.end();
    // The finished buffer is copied in one draw, so the ruler is never seen half painted.
    QPainter(this).drawPixmap(0, 0, buffer);
}

TqsRulerUnitsBox::TqsRulerUnitsBox(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlRulerUnits"));
    setFixedSize(kRulerThickness, kRulerThickness);
    setToolTip(previewtext::sRulerUnits.toString());
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuRulerUnits"));
    m_group = new QActionGroup(this);
    const QStringView captions[] = {previewtext::sUnitPixels, previewtext::sUnitInches,
                                    previewtext::sUnitCentimeters};
    // Each action carries its index as data. The action group is exclusive by default, so checking
    // one unit unchecks the others.
    for (int unit = 0; unit < 3; ++unit) {
        QAction *action = m_menu->addAction(captions[unit].toString());
        action->setCheckable(true);
        action->setData(unit);
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, unit] { emit UnitChosen(unit); });
    }
}

void TqsRulerUnitsBox::SetChecked(int rulerUnit)
{
    const QList<QAction *> actions = m_group->actions();
    // Indexes outside 0 to 2 are ignored. The group's actions come back in the order they were
    // added, so index and unit agree.
    if (rulerUnit >= 0 && rulerUnit < actions.size())
        actions.at(rulerUnit)->setChecked(true);
}

void TqsRulerUnitsBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (m_pressed) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::ButtonText));
    const QPoint triangle[] = {{7, 4}, {7, 12}, {11, 8}};
    p.drawPolygon(triangle, 3);
}

void TqsRulerUnitsBox::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the box; any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    update();
}

void TqsRulerUnitsBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    // The menu opens just below the box, and only for a left press released inside it. Dragging
    // off before releasing cancels.
    if (wasPressed && rect().contains(event->position().toPoint()))
        m_menu->popup(mapToGlobal(QPoint(0, height())));
}

} // namespace skelmar
