/*
 * A frameless list widget that shows completion entries and reports clicks through OnRowClicked.
 * SetEntries copies the records. The private delegate reads that copy by row to draw swatches,
 * icons, bold or button-like action rows and font samples; the widget items carry only the text.
 * Selection, paging and scrolling use the widget's own current row. TqsInsightTimer wraps a
 * single-shot QTimer that runs the callback it was built with.
 */
#include "insight/gui/InsightListWindow.h"

#include "definitions/gui/DefinitionIcons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace skelmar {

namespace {

constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kTextLeft = 22;

// -1 means no icon; such rows draw only their text.
int StyleIconKind(TqsInsightIcon icon)
{
    switch (icon) {
    case TqsInsightIcon::Property:
        return int(TqsStyleIconKind::Property);
    case TqsInsightIcon::Value:
        return int(TqsStyleIconKind::Value);
    case TqsInsightIcon::Font:
        return int(TqsStyleIconKind::Font);
    case TqsInsightIcon::GenericFont:
        return int(TqsStyleIconKind::GenericFont);
    case TqsInsightIcon::FontGroup:
        return int(TqsStyleIconKind::FontGroup);
    case TqsInsightIcon::None:
        break;
    }
    return -1;
}

QFont ListFont()
{
    // The same 8-point font is used for drawing and for TextWidth, so measured widths match the
    // drawn text.
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

// Draws one entry: swatch or icon at the left, the text from 22 pixels, a
// font sample after it, action entries like buttons.
class InsightEntryDelegate : public QStyledItemDelegate
{
public:
    InsightEntryDelegate(const TqsInsightListWindow &list, QObject *parent)
        : QStyledItemDelegate(parent), m_list(list)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Records come from the window's own copy, not from item data; a row outside that copy
        // draws nothing.
        const int row = index.row();
        if (row < 0 || row >= m_list.Records().size())
            return;
        const TqsInsightRecord &record = m_list.Records()[row];
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        QColor background = pal.color(QPalette::Base);
        if (selected)
            background = pal.color(QPalette::Highlight);
        else if (record.ActionStyle)
            background = pal.color(QPalette::Button);
        painter->fillRect(r, background);
        // Consecutive action rows get a one-pixel line in the base colour along the top, which
        // keeps neighbouring buttons apart.
        if (record.ActionStyle && row > 0 && m_list.Records()[row - 1].ActionStyle)
            painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), pal.color(QPalette::Base));
        if (record.Swatch) {
            // A 14 by 8 swatch at (2, 4). The outline uses the rectangle shrunk by one pixel, so
            // it stays inside those 14 by 8 pixels.
            const QRect swatch(r.left() + 2, r.top() + 4, 14, 8);
            const TColor rgb = ColorToRgb(record.Color);
            painter->fillRect(swatch, QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
            painter->setPen(Qt::black);
            painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        } else if (const int kind = StyleIconKind(record.Icon); kind >= 0) {
            // Icons are 16 by 16, centred vertically in the row.
            GetStyleIcon(kind).paint(painter, QRect(r.left() + 2, r.top() + (r.height() - 16) / 2, 16, 16));
        }
        QFont font = ListFont();
        font.setBold(record.Bold);
        painter->setFont(font);
        painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect = r.adjusted(kTextLeft, 0, 0, 0);
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, record.Text);
        if (record.FontSample) {
            // The sample starts after the text plus three spaces and is one point larger than the
            // list font, so 9 points.
            const int after = QFontMetrics(font).horizontalAdvance(record.Text + QStringLiteral("   "));
            QFont sample(record.Text);
            sample.setPointSize(font.pointSize() + 1);
            painter->setFont(sample);
            painter->drawText(textRect.adjusted(after, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              QStringLiteral("AaBbCc"));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Only the height matters, because the items are uniform.
        return {100, m_list.ItemHeight()};
    }

private:
    const TqsInsightListWindow &m_list;
};

} // namespace

TqsInsightListWindow::TqsInsightListWindow(QWidget *parent) : QListWidget(parent)
{
    // A tool-tip window is never activated: the editor keeps the focus and
    // the window manager does not decorate or move it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The editor keeps keyboard focus; the list only receives calls.
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("lstStyleInsight"));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(ListFont());
    setItemDelegate(new InsightEntryDelegate(*this, this));
}

void TqsInsightListWindow::SetEntries(const QList<TqsInsightRecord> &entries)
{
    // The current row survives a refresh while it is still in range; otherwise the first row is
    // taken, or none when the list is empty.
    const int keep = currentRow();
    m_records = entries;
    // Rows are reused: a list of hundreds of properties is not rebuilt per show.
    while (count() > m_records.size())
        delete takeItem(count() - 1);
    while (count() < m_records.size())
        addItem(new QListWidgetItem());
    // The delegate draws from m_records, so the viewport is repainted even for rows whose text did
    // not change.
    for (int i = 0; i < m_records.size(); ++i)
        item(i)->setText(m_records[i].Text);
    setCurrentRow(keep >= 0 && keep < count() ? keep : (count() > 0 ? 0 : -1));
    viewport()->update();
}

void TqsInsightListWindow::ShowAt(QPoint topLeft, QSize size)
{
    // The list is resized before it is moved, then raised, and the current row is scrolled into
    // view.
    resize(size);
    move(topLeft);
    show();
    raise();
    if (currentItem())
        scrollToItem(currentItem());
}

void TqsInsightListWindow::MoveTo(QPoint topLeft)
{
    move(topLeft);
}

void TqsInsightListWindow::HideView()
{
    hide();
}

void TqsInsightListWindow::SetCurrentRow(int row)
{
    setCurrentRow(row);
    // The chosen row is scrolled to the top, so the match for a typed prefix heads the visible
    // part.
    if (currentItem())
        scrollToItem(currentItem(), QAbstractItemView::PositionAtTop);
}

void TqsInsightListWindow::MoveWithin(int qtKey)
{
    if (count() == 0)
        return;
    // A page is one row fewer than fit, and at least 1. Example: a 112-pixel viewport with
    // 16-pixel rows gives 112 / 16 - 1 = 6. No current row counts as row 0, and the result is
    // clamped, so Up on row 0 stays there.
    const int page = std::max(1, viewport()->height() / std::max(1, ItemHeight()) - 1);
    int row = std::max(0, currentRow());
    switch (qtKey) {
    case Qt::Key_Up:
        row -= 1;
        break;
    case Qt::Key_Down:
        row += 1;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = count() - 1;
        break;
    default:
        return;
    }
    setCurrentRow(std::clamp(row, 0, count() - 1));
    scrollToItem(currentItem());
}

int TqsInsightListWindow::TextWidth(const QString &text) const
{
    return QFontMetrics(ListFont()).horizontalAdvance(text);
}

int TqsInsightListWindow::ScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int TqsInsightListWindow::ItemHeight() const
{
    const QScreen *s = screen();
    // 16 pixels at 96 logical dots per inch or when no screen is known, 18 otherwise.
    const bool standardDpi = !s || qRound(s->logicalDotsPerInch()) == 96;
    return standardDpi ? 16 : 18;
}

void TqsInsightListWindow::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the widget does not change the selection itself. The
    // owner decides through OnRowClicked whether a click selects or accepts.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && OnRowClicked)
        OnRowClicked(index.row(), false);
    event->accept();
}

void TqsInsightListWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && OnRowClicked)
        OnRowClicked(index.row(), true);
    event->accept();
}

TqsInsightTimer::TqsInsightTimer(std::function<void()> onTimeout)
{
    // Single-shot: each Start gives one timeout, and starting again while the timer runs restarts
    // the wait.
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
}

void TqsInsightTimer::Start(int milliseconds)
{
    m_timer.start(milliseconds);
}

} // namespace skelmar
