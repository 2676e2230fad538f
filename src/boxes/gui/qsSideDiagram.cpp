/*
 * Draws the box editor's small pictures. TqsSideDiagram outlines a box and marks one side, or all
 * four, in its colour. TqsBoxModelPicture nests the margin, border and padding bands around a
 * hatched content area. Both only paint and keep no state beyond what the constructor stores.
 */
#include "boxes/gui/qsSideDiagram.h"

#include <QPainter>

namespace skelmar {

TqsSideDiagram::TqsSideDiagram(TqsBoxSide side, const QColor &color, QWidget *parent)
    : QWidget(parent), m_side(side), m_color(color)
{
    setFixedSize(sizeHint());
}

void TqsSideDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // With the fixed 22x18 size, rect() spans (0,0) to (21,17), so this box runs from (2,2) to
    // (18,14) and leaves room for the 3-pixel pen at every edge.
    const QRect box = rect().adjusted(2, 2, -3, -3);
    // All skips the dotted outline: the thick outline already shows every side.
    if (m_side == TqsBoxSide::All) {
        painter.setPen(QPen(m_color, 3));
        // The one-pixel shrink gives (3,3) to (18,14), so the wide pen stays inside the widget on
        // the top and left as well.
        painter.drawRect(box.adjusted(1, 1, 0, 0));
        return;
    }
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawRect(box);
    painter.setPen(QPen(m_color, 3));
    switch (m_side) {
    case TqsBoxSide::Left:
        painter.drawLine(box.topLeft(), box.bottomLeft());
        break;
    case TqsBoxSide::Right:
        painter.drawLine(box.topRight(), box.bottomRight());
        break;
    case TqsBoxSide::Top:
        painter.drawLine(box.topLeft(), box.topRight());
        break;
    // Bottom lands here, and so would any other value, which always gets the bottom line.
    default:
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        break;
    }
}

void TqsBoxModelPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Each band is one 'W' wider and one text line taller, plus 4 pixels, than the band inside it,
    // so its label fits in the strip it leaves.
    const int dx = metrics.horizontalAdvance(QLatin1Char('W')) + 4;
    const int dy = metrics.height() + 4;
    struct Area
    {
        QColor color;
        const char *label;
        QColor text;
    };
    const Area areas[] = {
        {QColor(0, 0, 128), "margin", Qt::white},
        {QColor(128, 0, 0), "border", Qt::white},
        {QColor(255, 255, 0), "padding", Qt::black},
    };
    QRect r = rect().adjusted(0, 0, -1, -1);
    for (const Area &area : areas) {
        painter.fillRect(r, area.color);
        painter.setPen(area.text);
        painter.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(area.label));
        // The rectangle shrinks on all four sides, so the next fill covers the middle and leaves
        // this area visible only as a band; after the three areas, what is left is the content.
        r.adjust(dx, dy, -dx, -dy);
    }
    painter.fillRect(r, Qt::white);
    // The white fill comes first because the pattern brush paints only its diagonal lines, and the
    // white shows between them.
    painter.fillRect(r, QBrush(Qt::lightGray, Qt::BDiagPattern));
}

} // namespace skelmar
