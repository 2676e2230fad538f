#include "settings/FormPlacement.h"

#include <QtEndian>

#include <algorithm>

namespace skelmar {

namespace {

// Default size of a sizeable form that has no saved position.
constexpr QSize kDefaultSize(760, 520);
constexpr QSize kSmallDefaultSize(600, 400);
constexpr int kSmallWorkAreaWidth = 640;
// Margins left when a saved size no longer fits the work area.
constexpr int kShrinkWidthMargin = 10;
constexpr int kShrinkHeightMargin = 28;

qint64 OverlapArea(const QRect &a, const QRect &b)
{
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

// The screen a rectangle belongs to: the one it overlaps most, else the primary.
const ScreenArea &ScreenOf(const QRect &rect, const QList<ScreenArea> &screens)
{
    const ScreenArea *best = &screens.first();
    qint64 bestArea = 0;
    for (const ScreenArea &screen : screens) {
        const qint64 area = OverlapArea(rect, screen.geometry);
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    return *best;
}

QRect CentredIn(const QSize &size, const QRect &area)
{
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

// Pulls a saved rectangle inside a work area: the top-left corner first, then
// a size that no longer fits is shrunk, then the far edges are brought back.
// The far edges are measured from the work area's own origin, so work areas
// that do not start at 0 (a panel on the left or top, a second screen) keep
// the window whole.
QRect FitIntoWorkArea(QRect r, const QRect &work)
{
    int left = std::max(r.x(), work.x());
    int top = std::max(r.y(), work.y());
    int width = r.width();
    int height = r.height();
    if (width > work.width())
        width = work.width() - kShrinkWidthMargin;
    if (height > work.height())
        height = work.height() - kShrinkHeightMargin;
    const int workRight = work.x() + work.width();
    const int workBottom = work.y() + work.height();
    if (left + width > workRight)
        left = workRight - width;
    if (top + height > workBottom)
        top = workBottom - height;
    return QRect(left, top, width, height);
}

} // namespace

QByteArray EncodeWindowPos(const WindowPosRec &rec)
{
    QByteArray data(kWindowPosRecSize, '\0');
    auto *p = reinterpret_cast<uchar *>(data.data());
    qToLittleEndian<qint32>(rec.left, p);
    qToLittleEndian<qint32>(rec.top, p + 4);
    qToLittleEndian<qint32>(rec.width, p + 8);
    qToLittleEndian<qint32>(rec.height, p + 12);
    p[16] = uchar(rec.state);
    return data;
}

std::optional<WindowPosRec> DecodeWindowPos(const QByteArray &data)
{
    if (data.size() != kWindowPosRecSize)
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    if (p[16] > uchar(FormState::Maximized))
        return std::nullopt;
    WindowPosRec rec;
    rec.left = qFromLittleEndian<qint32>(p);
    rec.top = qFromLittleEndian<qint32>(p + 4);
    rec.width = qFromLittleEndian<qint32>(p + 8);
    rec.height = qFromLittleEndian<qint32>(p + 12);
    rec.state = FormState(p[16]);
    return rec;
}

FormPlacement ComputeFormPlacement(const FormPlacementInput &input)
{
    FormPlacement result;
    if (input.screens.isEmpty())
        return result;

    if (input.record) {
        const WindowPosRec &rec = *input.record;
        // A zero width marks a record that holds no position; a non-positive
        // height could only come from a damaged record.
        if (rec.width <= 0 || rec.height <= 0)
            return result;
        const QRect saved(rec.left, rec.top, rec.width, rec.height);
        const ScreenArea &screen = ScreenOf(saved, input.screens);
        result.apply = true;
        result.rect = FitIntoWorkArea(saved, screen.workArea);
        result.maximize = input.sizeable && rec.state == FormState::Maximized;
        return result;
    }

    if (input.keepWhenMissing)
        return result;
    result.apply = true;
    if (input.sizeable) {
        const QRect work = input.screens.first().workArea;
        const QSize size = work.width() > kSmallWorkAreaWidth ? kDefaultSize : kSmallDefaultSize;
        result.rect = CentredIn(size, work);
    } else {
        result.rect = CentredIn(input.current.size(), ScreenOf(input.current, input.screens).geometry);
    }
    return result;
}

} // namespace skelmar
