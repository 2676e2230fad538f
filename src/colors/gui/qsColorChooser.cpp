/*
 * Shows named colours as boxes laid out left to right and wrapped by the widget's width, with at
 * most one marked entry. Pointer positions map to entries through IndexAt, which uses the same
 * column count as BoxRect and paintEvent. Hovering sets the tooltip to the entry's name. A press
 * marks an entry and emits OnColorSelectionChange and OnColorSelected, and a repeat press within
 * the double-click time emits OnColorDblClick. In quick-select mode hovering marks an entry and a
 * single press also emits the double click.
 */
#include "colors/gui/qsColorChooser.h"

#include "colors/gui/ColorWidgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>

namespace skelmar {

TqsColorChooser::TqsColorChooser(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void TqsColorChooser::SetBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void TqsColorChooser::SetListType(TqsCssColorListType type)
{
    m_listType = type;
    // Replacing the set also clears the marking.
    Clear();
    AddColors(ChooserOrder(type, ColorSetEntries(type)));
}

void TqsColorChooser::SetBoxSize(int width, int height)
{
    // Non-positive sizes are ignored and the old size stays.
    if (width > 0)
        m_boxWidth = width;
    if (height > 0)
        m_boxHeight = height;
    // updateGeometry, because sizeHint depends on the box size.
    updateGeometry();
    update();
}

void TqsColorChooser::Add(const TqsNamedColor &color)
{
    m_entries.append(color);
    update();
}

void TqsColorChooser::AddColors(const TqsNamedColorArray &colors)
{
    m_entries.append(colors);
    update();
}

void TqsColorChooser::Delete(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.removeAt(index);
    // The marked index follows its entry. With 5 marked, deleting 2 marks 4, and deleting 5 clears
    // the marking.
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    update();
}

void TqsColorChooser::Clear()
{
    m_entries.clear();
    m_selected = -1;
    update();
}

void TqsColorChooser::SetSelectedIndex(int index)
{
    // Out-of-range input, -1 included, clears the marking.
    m_selected = index >= 0 && index < m_entries.size() ? index : -1;
    update();
}

void TqsColorChooser::SelectColor(TColor color)
{
    int found = -1;
    // The first matching entry wins; no match clears the marking.
    for (qsizetype i = 0; i < m_entries.size() && found < 0; ++i) {
        if (m_entries.at(i).Color == color)
            found = int(i);
    }
    SetSelectedIndex(found);
}

int TqsColorChooser::Columns() const
{
    // At least one column. With a left border of 2, boxes 14 wide and a width of 200, (200 - 2) /
    // 14 gives 14 columns.
    return std::max(1, (width() - m_borderLeft) / m_boxWidth);
}

QRect TqsColorChooser::BoxRect(int index) const
{
    const int columns = Columns();
    // With 16 columns, index 17 lands in row 1, column 1.
    return QRect(m_borderLeft + (index % columns) * m_boxWidth, m_borderTop + (index / columns) * m_boxHeight,
                 m_boxWidth, m_boxHeight);
}

int TqsColorChooser::IndexAt(const QPoint &point) const
{
    if (point.x() < m_borderLeft || point.y() < m_borderTop)
        return -1;
    const int column = (point.x() - m_borderLeft) / m_boxWidth;
    if (column >= Columns())
        return -1;
    const int index = ((point.y() - m_borderTop) / m_boxHeight) * Columns() + column;
    if (index >= m_entries.size())
        return -1;
    // The gap between boxes belongs to no entry.
    const QRect box = BoxRect(index);
    // QRect right() and bottom() are the last pixels inside, so the last column and row of each
    // box count as gap.
    if (point.x() >= box.right() || point.y() >= box.bottom())
        return -1;
    return index;
}

QSize TqsColorChooser::sizeHint() const
{
    // Prefers 16 columns by 8 rows.
    return QSize(m_borderLeft + 16 * m_boxWidth, m_borderTop + 8 * m_boxHeight);
}

void TqsColorChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    for (int i = 0; i < m_entries.size(); ++i) {
        const QRect box = BoxRect(i);
        // Black filled one pixel right and down shows as a shadow beside each colour box.
        painter.fillRect(QRect(box.left() + 1, box.top() + 1, m_boxWidth - 2, m_boxHeight - 2), Qt::black);
        painter.fillRect(QRect(box.left(), box.top(), m_boxWidth - 2, m_boxHeight - 2),
                         ColorToQColor(m_entries.at(i).Color));
    }
    if (m_selected >= 0) {
        const QRect box = BoxRect(m_selected);
        QRect outer(box.left(), box.top(), m_boxWidth - 1, m_boxHeight - 1);
        // The marked box gets a background-coloured ring, then a one-pixel frame that is white on
        // dark colours (lightness below 128) and black on light ones.
        painter.setPen(QPen(m_background, 2));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
        const QColor own = ColorToQColor(m_entries.at(m_selected).Color);
        painter.setPen(QPen(own.lightness() < 128 ? Qt::white : Qt::black, 1));
        painter.drawRect(outer.adjusted(2, 2, -3, -3));
    }
}

void TqsColorChooser::mouseMoveEvent(QMouseEvent *event)
{
    const int index = IndexAt(event->position().toPoint());
    const QString name = index >= 0 ? m_entries.at(index).Name : QString();
    if (name != toolTip()) {
        // Hiding first lets the new name show at once.
        QToolTip::hideText();
        setToolTip(name);
    }
    setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // In quick-select mode hovering marks the entry and emits OnColorSelected only.
    if (m_quickSelect && index >= 0 && index != m_selected) {
        SetSelectedIndex(index);
        emit OnColorSelected(this, m_entries.at(index));
    }
}

void TqsColorChooser::mousePressEvent(QMouseEvent *event)
{
    const int index = IndexAt(event->position().toPoint());
    if (index < 0)
        return;
    const TqsNamedColor color = m_entries.at(index);
    if (index == m_selected) {
        // A second press on the marked box within the double-click time is
        // a double click.
        const bool quick = m_lastPress.isValid() && m_lastPressColor == color.Color &&
                           m_lastPress.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // In quick-select mode any press on the marked box counts. OnColorSelected goes first only
        // outside that mode, since hovering already sent it there.
        if (m_quickSelect || quick) {
            if (!m_quickSelect)
                emit OnColorSelected(this, color);
            emit OnColorDblClick(this, color);
            // Invalidated so a third press starts over instead of forming another double click.
            m_lastPress.invalidate();
            return;
        }
    }
    SetSelectedIndex(index);
    // A new mark sends the change, then the selection. In quick-select mode a single press is also
    // a double click.
    emit OnColorSelectionChange(this, color);
    m_lastPress.start();
    m_lastPressColor = color.Color;
    emit OnColorSelected(this, color);
    if (m_quickSelect)
        emit OnColorDblClick(this, color);
}

} // namespace skelmar
