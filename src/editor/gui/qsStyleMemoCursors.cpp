#include "editor/gui/qsStyleMemoCursors.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace skelmar {

namespace {

QPixmap DrawPropertyHelpPixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The arrow, tip at the hot spot (1, 1).
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10.5, 19);
    arrow.lineTo(7.5, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);

    // The badge: a "?" on a blue disc, below and right of the arrow.
    const QRectF badge(15, 15, 15, 15);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0x1E, 0x5A, 0xB4));
    p.drawEllipse(badge);
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

} // namespace

const QCursor &PropertyHelpCursor()
{
    static const QCursor cursor(DrawPropertyHelpPixmap(), 1, 1);
    return cursor;
}

} // namespace skelmar
