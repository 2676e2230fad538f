#pragma once

// The completion list's window: a frameless list that floats above the
// editor and never takes the keyboard focus (the editor keeps typing while
// it shows). Entries are drawn with their icon, colour swatch or font sample.

#include "insight/InsightPorts.h"

#include <QListWidget>
#include <QTimer>

#include <functional>

namespace skelmar {

class TqsInsightListWindow : public QListWidget, public IInsightView
{
    Q_OBJECT
public:
    explicit TqsInsightListWindow(QWidget *parent = nullptr);

    // A click on a row (double: true).
    std::function<void(int row, bool doubleClick)> OnRowClicked;

    void SetEntries(const QList<TqsInsightRecord> &entries) override;
    void ShowAt(QPoint topLeft, QSize size) override;
    void MoveTo(QPoint topLeft) override;
    void HideView() override;
    bool IsShown() const override { return isVisible(); }
    int CurrentRow() const override { return currentRow(); }
    void SetCurrentRow(int row) override;
    void MoveWithin(int qtKey) override;
    int TextWidth(const QString &text) const override;
    int ScrollBarWidth() const override;
    int ItemHeight() const override;

    const QList<TqsInsightRecord> &Records() const { return m_records; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QList<TqsInsightRecord> m_records;
};

// The delay timer over a QTimer.
class TqsInsightTimer : public IInsightTimer
{
public:
    explicit TqsInsightTimer(std::function<void()> onTimeout);
    void Start(int milliseconds) override;
    void Stop() override { m_timer.stop(); }
    bool IsActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace skelmar
