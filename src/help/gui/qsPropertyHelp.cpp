/*
 * Draws a strip of support marks for the current property, with one circle and key per shown
 * column and a "?" help button at the right. A full circle means supported, a half-filled one
 * partial, an outline not supported, and a "-?" suffix with no circle unknown. Layout computes
 * positions, rows and used width from the shown columns and the current record; paintEvent,
 * UpdateHeight and UpdateArrows each call it, so changing levels or flags needs those updates
 * afterwards. In single-row mode an overflowing strip gets two arrow buttons that scroll it. A
 * right click opens TfPropHelpPopup, whose check boxes store and apply the shown columns at once.
 */
#include "help/gui/qsPropertyHelp.h"

#include "definitions/gui/DefinitionIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace skelmar {

namespace {

// Circle diameter, horizontal room a circle takes before its label, gap after each label, and
// pixels moved per arrow click.
constexpr int kCircle = 9;
constexpr int kCircleStep = 13;
constexpr int kLabelGap = 10;
constexpr int kArrowStep = 14;

QFont StripFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

// Levels kept when "supported only" is on; Unknown and NotSupported items are left out.
bool Drawn(TqsSupportLevel level)
{
    return level == TqsSupportLevel::Supported || level == TqsSupportLevel::Partial;
}

} // namespace

TqsPropertyHelp::TqsPropertyHelp(QWidget *parent) : QWidget(parent), m_shown(ReadShownColumns())
{
    setObjectName(QStringLiteral("qsPropertyHelp"));
    setFont(StripFont());
    setMouseTracking(true);
    setMinimumHeight(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TqsPropertyHelp::RowHeight() const
{
    // Font height plus 3 pixels of padding per row.
    return QFontMetrics(StripFont()).height() + 3;
}

int TqsPropertyHelp::ButtonWidth() const
{
    return std::max(12, style()->pixelMetric(QStyle::PM_ScrollBarSliderMin) - 2);
}

// Counts every shown column at its key's width plus 23, whatever its level or the supported-only
// filter; this is the total that bounds Scroll.
int TqsPropertyHelp::ContentWidth() const
{
    const QFontMetrics fm(StripFont());
    int width = 3;
    for (int i = 0; i < kSupportColumnCount; ++i) {
        if (m_shown[size_t(i)])
            width += fm.horizontalAdvance(SupportColumns()[size_t(i)].key.toString()) + 23;
    }
    return width;
}

TqsStripLayout TqsPropertyHelp::Layout(int width) const
{
    TqsStripLayout layout;
    const QFontMetrics fm(StripFont());
    // Room for items: 3-pixel margins on both sides and the help button are excluded.
    const int space = width - 6 - (ButtonVisible() ? ButtonWidth() : 0);
    int x = 3;
    for (int i = 0; i < kSupportColumnCount; ++i) {
        if (!m_shown[size_t(i)])
            continue;
        const TqsSupportLevel level = m_support.Levels[size_t(i)];
        if (m_supportedOnly && !Drawn(level))
            continue;
        const QString key = SupportColumns()[size_t(i)].key.toString();
        // NotSupported still gets a circle, drawn as an outline; only Unknown drops the circle and
        // gets the "-?" label.
        const bool circle = level != TqsSupportLevel::Unknown;
        const QString label = circle ? key : key + QStringLiteral("-?");
        const int labelWidth = fm.horizontalAdvance(label);
        // Wraps only circle items, only in multi-row mode, and never at a row's start. Example:
        // space 100, x 80, label width 30 gives 80+30+13 = 123 > 100, so the item starts a new row
        // at x 3.
        if (circle && m_multiRow && space < x + labelWidth + kCircleStep && x > 3) {
            ++layout.rows;
            x = 3;
        }
        layout.items.append({i, x, layout.rows - 1, circle, label});
        if (circle)
            x += kCircleStep;
        // A circle item with a label 24 wide advances x by 13 + 24 + 10 = 47.
        x += labelWidth + kLabelGap;
    }
    layout.widthUsed = x;
    return layout;
}

void TqsPropertyHelp::SetCurrentProperty(const QString &property)
{
    // Going from empty to empty changes nothing.
    if (property.isEmpty() && m_property.isEmpty())
        return;
    // Arrows are recomputed only when the strip gains or loses a property, or in single-row
    // supported-only mode, where the drawn width follows the levels.
    const bool eitherEmpty = property.isEmpty() || m_property.isEmpty();
    m_property = property;
    if (property.isEmpty()) {
        m_support = TqsPropertySupportRec::Empty();
        m_hasHelp = false;
    } else {
        // GetPropertySupport resets m_support first, so a property missing from the file shows
        // every column as an outline.
        if (m_supportFile)
            m_supportFile->GetPropertySupport(property, m_support);
        else
            m_support = TqsPropertySupportRec::Empty();
        // Without a HasHelp callback the help button is drawn dimmed.
        m_hasHelp = HasHelp ? HasHelp(property) : false;
    }
    UpdateHeight();
    if (eitherEmpty || (m_supportedOnly && !m_multiRow))
        UpdateArrows();
    update();
}

void TqsPropertyHelp::SetMultiRow(bool on)
{
    if (on == m_multiRow)
        return;
    m_multiRow = on;
    // The scroll offset only applies to single-row mode, so it is reset on each switch.
    m_scroll = 0;
    UpdateHeight();
    UpdateArrows();
    update();
}

void TqsPropertyHelp::SetShowSupportedOnly(bool on)
{
    m_supportedOnly = on;
    UpdateHeight();
    update();
}

void TqsPropertyHelp::SetShownColumns(const TqsShownColumns &shown)
{
    // The columns are stored in the settings first, then applied.
    WriteShownColumns(shown);
    m_shown = shown;
    m_scroll = 0;
    UpdateHeight();
    UpdateArrows();
    update();
}

// The strip is as tall as its rows; with "supported only" and nothing to
// draw it shrinks to a line.
void TqsPropertyHelp::SetAutoHeight(bool on)
{
    m_autoHeight = on;
    UpdateHeight();
}

void TqsPropertyHelp::UpdateHeight()
{
    // Without auto height the strip keeps the height its owner gives it.
    if (!m_autoHeight)
        return;
    const TqsStripLayout layout = Layout(width());
    // Single-row mode uses one row whatever Layout computed; with RowHeight 16, two rows give 2 ×
    // 16 + 2 = 34.
    int height = (m_multiRow ? layout.rows : 1) * RowHeight() + 2;
    // With supported-only on and nothing to draw, the strip becomes a 1-pixel line, and paintEvent
    // then only fills the background.
    if (m_supportedOnly && layout.items.isEmpty())
        height = 1;
    setFixedHeight(height);
}

bool TqsPropertyHelp::ArrowsVisible() const
{
    return m_left && m_left->isVisible();
}

void TqsPropertyHelp::UpdateArrows()
{
    // Free room after the items; with a help button its width minus 2 is also taken off.
    int free = width() - Layout(width()).widthUsed;
    if (ShowHelpButton)
        free += 2 - ButtonWidth();
    // Arrows are needed only in single-row mode with a property, when items overflow or the strip
    // is already scrolled so the user can scroll back.
    const bool needed = !m_property.isEmpty() && !m_multiRow && (free < 0 || m_scroll != 0);
    if (!needed) {
        // When not needed, both buttons are deleted and the scroll offset is reset.
        delete m_left;
        delete m_right;
        m_left = m_right = nullptr;
        m_scroll = 0;
        update();
        return;
    }
    if (!m_left) {
        m_left = new QToolButton(this);
        m_left->setObjectName(QStringLiteral("btnPropHelpLeft"));
        m_left->setArrowType(Qt::LeftArrow);
        m_right = new QToolButton(this);
        m_right->setObjectName(QStringLiteral("btnPropHelpRight"));
        m_right->setArrowType(Qt::RightArrow);
        for (QToolButton *b : {m_left, m_right})
            b->setAutoRaise(true);
        connect(m_left, &QToolButton::clicked, this, [this] { Scroll(-kArrowStep); });
        connect(m_right, &QToolButton::clicked, this, [this] { Scroll(kArrowStep); });
    }
    // Square buttons of side height minus 2, at least 8, placed side by side at the left and
    // vertically centred.
    const int side = std::max(8, height() - 2);
    m_left->setGeometry(0, (height() - side) / 2, side, side);
    m_right->setGeometry(side, (height() - side) / 2, side, side);
    m_left->show();
    m_right->show();
    update();
}

void TqsPropertyHelp::Scroll(int step)
{
    // The offset stays within 0 to ContentWidth minus width: with content 300 and width 250 the
    // range is 50, so right clicks give 14, 28, 42, then 50.
    const int range = std::max(0, ContentWidth() - width());
    m_scroll = std::clamp(m_scroll + step, 0, range);
    update();
}

QRect TqsPropertyHelp::HelpButtonRect() const
{
    if (!ButtonVisible())
        return {};
    return QRect(width() - ButtonWidth() - 2, 0, ButtonWidth() + 2, height());
}

void TqsPropertyHelp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    // The window style uses base and text colours with a one-pixel button-coloured top line; other
    // styles use button colours.
    const bool window = PaintStyle == TqsPropertyHelpPaintStyle::phpsWindow;
    const QColor background = pal.color(window ? QPalette::Base : QPalette::Button);
    QColor text = pal.color(window ? QPalette::Text : QPalette::ButtonText);
    painter.fillRect(rect(), background);
    if (height() <= 1)
        return;
    if (window)
        painter.fillRect(QRect(0, 0, width(), 1), pal.color(QPalette::Button));
    // Labels use the disabled text colour while there is no property.
    const QColor labelColor = m_property.isEmpty() ? pal.color(QPalette::Disabled, QPalette::Text) : text;
    int left = 0;
    int right = width();
    // Items are clipped between the right arrow (plus 2 pixels) and the help button, and shifted
    // left by the scroll offset.
    if (ArrowsVisible())
        left = m_right->geometry().right() + 2;
    if (ButtonVisible())
        right -= 3 + ButtonWidth();
    painter.save();
    painter.setClipRect(QRect(left, 1, right - left, height() - 1));
    painter.translate(left - m_scroll, 1);
    painter.setFont(StripFont());
    painter.setRenderHint(QPainter::Antialiasing);
    const int rowHeight = RowHeight();
    for (const TqsStripLayout::Item &item : Layout(width()).items) {
        const int top = item.row * rowHeight;
        int x = item.x;
        if (item.circle) {
            // An 8-pixel circle offset by half a pixel so its antialiased outline falls on pixel
            // centres.
            const QRectF circle(x + 0.5, top + 4.5, kCircle - 1, kCircle - 1);
            painter.setPen(labelColor);
            painter.setBrush(Qt::NoBrush);
            const TqsSupportLevel level = m_support.Levels[size_t(item.column)];
            if (level == TqsSupportLevel::Supported)
                painter.setBrush(labelColor);
            painter.drawEllipse(circle);
            // The path runs from the centre along a 180-degree arc starting at 90 degrees, which
            // fills the left half; the vertical line through the middle closes that half.
            if (level == TqsSupportLevel::Partial) {
                QPainterPath half;
                half.moveTo(circle.center());
                half.arcTo(circle, 90, 180);
                painter.fillPath(half, labelColor);
                painter.drawLine(QPointF(x + 4.5, top + 4.5), QPointF(x + 4.5, top + 4.5 + kCircle - 1));
            }
            x += kCircleStep;
        }
        painter.setPen(labelColor);
        // The text box is 400 wide so the label itself is never cut; only the clip rectangle
        // limits it.
        painter.drawText(QRect(x, top, 400, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, item.label);
    }
    painter.restore();
    if (ButtonVisible()) {
        const QRect button = HelpButtonRect();
        painter.fillRect(button, pal.color(QPalette::Button));
        QFont font = StripFont();
        // The "?" is bold in the button text colour when the property has help, and plain in the
        // mid colour otherwise.
        font.setBold(m_hasHelp);
        painter.setFont(font);
        painter.setPen(pal.color(m_hasHelp ? QPalette::ButtonText : QPalette::Mid));
        painter.drawText(button, Qt::AlignCenter, QStringLiteral("?"));
        // Frame is dark while pressed and light while hovered.
        if (m_pressed || m_hovered) {
            painter.setPen(pal.color(m_pressed ? QPalette::Dark : QPalette::Light));
            painter.drawRect(button.adjusted(0, 0, -1, -1));
        }
    }
}

void TqsPropertyHelp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width change can add or remove the arrows, and in multi-row mode changes the wrapping and
    // so the height.
    UpdateArrows();
    if (m_multiRow)
        UpdateHeight();
}

void TqsPropertyHelp::mouseMoveEvent(QMouseEvent *event)
{
    // Hover needs the mouse tracking turned on in the constructor; only the button area is
    // repainted.
    const bool over = HelpButtonRect().contains(event->position().toPoint());
    if (over != m_hovered) {
        m_hovered = over;
        update(HelpButtonRect());
    }
}

void TqsPropertyHelp::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void TqsPropertyHelp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && HelpButtonRect().contains(event->position().toPoint())) {
        m_pressed = true;
        update(HelpButtonRect());
    }
}

void TqsPropertyHelp::mouseReleaseEvent(QMouseEvent *event)
{
    // The help click fires only when the release is also over the button, and it passes the
    // current property, possibly empty.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update(HelpButtonRect());
        if (HelpButtonRect().contains(event->position().toPoint()) && OnHelpClicked)
            OnHelpClicked(m_property);
        return;
    }
    // A right click anywhere on the strip opens the columns pop-up.
    if (event->button() == Qt::RightButton)
        ShowLevelsPopup(event->globalPosition().toPoint());
}

void TqsPropertyHelp::ShowLevelsPopup(QPoint globalPos)
{
    // As a Qt::Popup with delete-on-close it closes on a click outside and deletes itself.
    auto *popup = new TfPropHelpPopup(m_shown, this);
    popup->OnChanged = [this](const TqsShownColumns &shown) { SetShownColumns(shown); };
    const QScreen *s = screen();
    // Pulls the pop-up left and up so it stays inside the screen's available area; a fixed large
    // area stands in when the strip has no screen.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 4096, 4096);
    popup->adjustSize();
    const QPoint at(std::min(globalPos.x(), area.right() - popup->width()),
                    std::min(globalPos.y(), area.bottom() - popup->height()));
    popup->move(at);
    popup->show();
}

TfPropHelpPopup::TfPropHelpPopup(const TqsShownColumns &shown, QWidget *parent) : QWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("frmPropHelpPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 5, 6, 5);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < kSupportColumnCount; ++i) {
        const TqsSupportColumn &column = SupportColumns()[size_t(i)];
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("imgPropHelp_") + column.key.toString());
        picture->setPixmap(DefinitionPictureForKey(column.iconKey.toString()));
        auto *box = new QCheckBox(column.caption.toString());
        box->setObjectName(QStringLiteral("chkInspectHelp_") + column.key.toString());
        box->setChecked(shown[size_t(i)]);
        grid->addWidget(picture, i, 0);
        grid->addWidget(box, i, 1);
        m_boxes.append(box);
        // Every toggle reports the full set at once through OnChanged, which the strip stores in
        // the settings; there is no cancel.
        connect(box, &QCheckBox::toggled, this, [this] {
            if (OnChanged)
                OnChanged(Shown());
        });
    }
    auto *done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("btnDone"));
    // The Done button spans both columns in the row under the last check box.
    grid->addWidget(done, kSupportColumnCount, 0, 1, 2);
    connect(done, &QPushButton::clicked, this, &QWidget::close);
}

TqsShownColumns TfPropHelpPopup::Shown() const
{
    TqsShownColumns shown{};
    // m_boxes is in column order because the constructor appends the boxes in that order.
    for (int i = 0; i < kSupportColumnCount; ++i)
        shown[size_t(i)] = m_boxes[i]->isChecked();
    return shown;
}

void TfPropHelpPopup::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the pop-up, which then deletes itself; other keys get the default handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace skelmar
