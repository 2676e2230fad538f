/*
 * Keyboard and show logic of the completion list, written against the view and timer interfaces,
 * plus two free helpers for sizing and prefix search. A trigger character goes through HandleChar
 * to BuildFor, which fills the entries, and the timer starts. When the timer runs out, ShowPending
 * rebuilds an empty list, then sizes and places it through PlaceAndShow. While the list shows,
 * typed characters grow m_filter and move the selection. Accept removes the already typed filter
 * from the chosen text before OnItemSelected gets it.
 */
#include "insight/InsightList.h"

#include <algorithm>

namespace skelmar {

namespace {

constexpr int kMaxVisibleEntries = 7;
constexpr int kWidthPadding = 22;

// Control and Alt are listed too, so while the list shows they are reported as used and the editor
// never acts on them.
bool MovesWithinList(int key)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// These keys close the list, but HandleKeyDown still returns false, so the editor acts on them as
// usual.
bool HidesList(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

// "Ww" is added to each text before measuring, as slack past the longest entry. Example: 3 entries
// with item height 16 give min(3, 7) + 1 = 4 rows, 64 pixels; 20 entries give 8 rows, 128 pixels.
QSize InsightListSize(const QList<TqsInsightRecord> &entries, const IInsightView &view)
{
    int widest = 0;
    for (const TqsInsightRecord &entry : entries)
        widest = std::max(widest, view.TextWidth(entry.Text + QStringLiteral("Ww")));
    const int rows = std::min(int(entries.size()), kMaxVisibleEntries) + 1;
    return {widest + view.ScrollBarWidth() + kWidthPadding, rows * view.ItemHeight()};
}

int FindEntryWithPrefix(const QList<TqsInsightRecord> &entries, const QString &filter)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].Text.startsWith(filter, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

TqsInsightBase::TqsInsightBase(IInsightView &view, IInsightTimer &timer) : m_view(view), m_timer(timer) {}

TqsInsightBase::~TqsInsightBase() = default;

void TqsInsightBase::SetDelay(int milliseconds)
{
    // Lower values are raised: SetDelay(100) stores 250.
    m_delay = std::max(milliseconds, kMinInsightDelay);
}

TqsInsightBase::State TqsInsightBase::CurrentState() const
{
    if (m_view.IsShown())
        return State::Visible;
    return m_timer.IsActive() ? State::Pending : State::Hidden;
}

void TqsInsightBase::Clear()
{
    m_entries.clear();
    m_view.SetEntries(m_entries);
}

bool TqsInsightBase::Rebuild()
{
    // The base has no source of entries, so ShowPending and ShowAt stop without showing anything.
    Clear();
    return false;
}

void TqsInsightBase::BuildFor(QChar) {}

void TqsInsightBase::BeforeAccept(int, QString &, bool &) {}

void TqsInsightBase::AfterAccept(const QString &) {}

void TqsInsightBase::StartDelay()
{
    m_timer.Start(m_delay);
}

void TqsInsightBase::Hide()
{
    m_timer.Stop();
    if (m_view.IsShown())
        m_view.HideView();
}

bool TqsInsightBase::HandleKeyDown(int qtKey)
{
    // Any key pressed while the list is only pending cancels it.
    if (!m_view.IsShown()) {
        if (m_timer.IsActive())
            m_timer.Stop();
        return false;
    }
    if (MovesWithinList(qtKey)) {
        m_view.MoveWithin(qtKey);
        return true;
    }
    // Backspace still reaches the editor. When the filter empties, the list hides and becomes
    // pending again with its entries kept, so the same list comes back after the delay.
    if (qtKey == Qt::Key_Backspace) {
        m_filter.chop(1);
        if (!m_filter.isEmpty()) {
            SelectPrefix(m_filter);
        } else {
            Hide();
            StartDelay();
        }
        return false;
    }
    if (HidesList(qtKey))
        Hide();
    return false;
}

bool TqsInsightBase::HandleChar(QChar ch)
{
    if (!m_view.IsShown()) {
        // Triggers are stored upper-case, so the character is upper-cased to match. The delay
        // starts here only if BuildFor left entries; a subclass may start it itself.
        if (m_triggers.contains(ch.toUpper())) {
            m_filter.clear();
            BuildFor(ch);
            if (!m_entries.isEmpty())
                StartDelay();
        }
        return false;
    }
    if (ch == u'\r' || ch == u'\n') {
        Accept();
        return true;
    }
    // Characters up to the space leave the filter alone. Other characters extend it and still
    // reach the editor; when no entry matches the new filter, the list hides.
    if (ch.unicode() > u' ') {
        m_filter += ch;
        const int row = FindEntryWithPrefix(m_entries, m_filter);
        if (row < 0) {
            Hide();
            return false;
        }
        m_view.SetCurrentRow(row);
        // The size was measured when the list was shown: measuring every
        // entry again per key would cost more than the rest of the keystroke.
        if (OnRequestPosition)
            m_view.MoveTo(OnRequestPosition(m_shownSize));
    }
    return false;
}

void TqsInsightBase::SelectPrefix(const QString &prefix)
{
    const int row = FindEntryWithPrefix(m_entries, prefix);
    if (row >= 0)
        m_view.SetCurrentRow(row);
}

void TqsInsightBase::ShowPending()
{
    m_timer.Stop();
    if (m_entries.isEmpty() && !Rebuild())
        return;
    const QSize size = InsightListSize(m_entries, m_view);
    // Without OnRequestPosition, the list goes to QPoint(), that is (0, 0).
    const QPoint at = OnRequestPosition ? OnRequestPosition(size) : QPoint();
    m_filter.clear();
    PlaceAndShow(at, size);
}

void TqsInsightBase::ShowAt(QPoint topLeft, int width)
{
    m_timer.Stop();
    if (m_entries.isEmpty() && !Rebuild())
        return;
    QSize size = InsightListSize(m_entries, m_view);
    if (width != -1)
        size.setWidth(width);
    m_filter.clear();
    PlaceAndShow(topLeft, size);
}

void TqsInsightBase::PlaceAndShow(QPoint topLeft, QSize size)
{
    // HandleChar reuses this size when it repositions the list. A view with no current row gets
    // the first row, so Enter has something to accept.
    m_shownSize = size;
    m_view.SetEntries(m_entries);
    if (m_view.CurrentRow() < 0 && !m_entries.isEmpty())
        m_view.SetCurrentRow(0);
    m_view.ShowAt(topLeft, size);
}

void TqsInsightBase::Accept()
{
    // The row is read first and the list is hidden whatever follows, so an invalid row or a
    // refused entry also closes it.
    const int row = m_view.CurrentRow();
    Hide();
    if (row < 0 || row >= m_entries.size())
        return;
    QString text = m_entries[row].Text;
    bool accept = true;
    BeforeAccept(row, text, accept);
    if (!accept)
        return;
    m_lastAccepted = text;
    // Only the untyped rest is inserted. Example: with filter "co", "color" becomes "color : " in
    // BeforeAccept, and "lor : " is inserted. The match ignores case, so a typed "CO" stays as
    // typed.
    if (!m_filter.isEmpty() && text.startsWith(m_filter, Qt::CaseInsensitive))
        text.remove(0, m_filter.size());
    m_filter.clear();
    if (text.isEmpty())
        return;
    if (OnItemSelected)
        OnItemSelected(text);
    AfterAccept(text);
}

void TqsInsightBase::RowClicked(int row, bool doubleClick)
{
    m_view.SetCurrentRow(row);
    // A plain click only selects, unless SingleClickSelect is set.
    if (doubleClick || SingleClickSelect)
        Accept();
}

} // namespace skelmar
