#pragma once

// TqsInsightBase: the completion list's behaviour. The editor hands it every
// key press and typed character before acting on them; the list decides
// whether a pop-up becomes pending (a delay after a trigger character),
// shows it when the delay runs out, narrows the selection as the user types,
// and accepts an entry with Enter or a click. States: hidden, pending (the
// timer runs, nothing shown) and visible.
//
// Subclasses fill the entries (BuildFor, Rebuild) and shape the accepted
// text (BeforeAccept, AfterAccept).

#include "insight/InsightPorts.h"

#include <QString>

#include <functional>

namespace skelmar {

inline constexpr int kMinInsightDelay = 250;
inline constexpr int kDefaultInsightDelay = 1500;

// The list's size for its entries: wide enough for the longest entry and a
// scroll bar; one item taller than the entries up to seven, else eight items.
QSize InsightListSize(const QList<TqsInsightRecord> &entries, const IInsightView &view);
// The first entry that begins with the filter (without case); -1 when none.
int FindEntryWithPrefix(const QList<TqsInsightRecord> &entries, const QString &filter);

class TqsInsightBase
{
public:
    enum class State
    {
        Hidden,
        Pending,
        Visible,
    };

    // Neither is owned; both must outlive the list.
    TqsInsightBase(IInsightView &view, IInsightTimer &timer);
    virtual ~TqsInsightBase();
    TqsInsightBase(const TqsInsightBase &) = delete;
    TqsInsightBase &operator=(const TqsInsightBase &) = delete;

    int Delay() const { return m_delay; }
    void SetDelay(int milliseconds);
    QString Triggers() const { return m_triggers; }
    void SetTriggers(const QString &triggers) { m_triggers = triggers.toUpper(); }
    bool SingleClickSelect = false;

    // The text to insert; the editor inserts it.
    std::function<void(const QString &text)> OnItemSelected;
    // The screen position for a list of this size.
    std::function<QPoint(QSize size)> OnRequestPosition;

    State CurrentState() const;
    bool IsPending() const { return CurrentState() == State::Pending; }
    bool IsVisible() const { return m_view.IsShown(); }
    const QList<TqsInsightRecord> &Entries() const { return m_entries; }
    const QString &Filter() const { return m_filter; }
    const QString &LastAccepted() const { return m_lastAccepted; }

    virtual void Clear();
    // True when the key was used by the list (the editor must not act on it).
    virtual bool HandleKeyDown(int qtKey);
    virtual bool HandleChar(QChar ch);
    void StartDelay();
    void Hide();
    // The timer ran out.
    virtual void ShowPending();
    // Shows now at a place; width -1: as wide as the entries need.
    virtual void ShowAt(QPoint topLeft, int width);
    // Accepts the current entry (Enter, a double click, or a click with
    // SingleClickSelect).
    void Accept();
    // The view was clicked on a row.
    void RowClicked(int row, bool doubleClick);

protected:
    virtual bool Rebuild();
    virtual void BuildFor(QChar trigger);
    // May change the text or refuse it (accept = false).
    virtual void BeforeAccept(int index, QString &text, bool &accept);
    virtual void AfterAccept(const QString &text);

    void AddEntry(const TqsInsightRecord &record) { m_entries.append(record); }
    QList<TqsInsightRecord> &MutableEntries() { return m_entries; }
    void SelectPrefix(const QString &prefix);
    IInsightView &View() { return m_view; }
    void SetFilter(const QString &filter) { m_filter = filter; }

private:
    void PlaceAndShow(QPoint topLeft, QSize size);

    IInsightView &m_view;
    IInsightTimer &m_timer;
    int m_delay = kDefaultInsightDelay;
    QString m_triggers;
    QList<TqsInsightRecord> m_entries;
    QString m_filter;
    QString m_lastAccepted;
    QSize m_shownSize;
};

} // namespace skelmar
