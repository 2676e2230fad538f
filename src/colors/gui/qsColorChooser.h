#pragma once

// A grid of colour boxes: one colour set, or the custom colours its owner
// adds. Boxes run left to right and wrap at the control's width.

#include "colors/ColorSets.h"

#include <QElapsedTimer>
#include <QWidget>

namespace skelmar {

class TqsColorChooser : public QWidget
{
    Q_OBJECT

public:
    explicit TqsColorChooser(QWidget *parent = nullptr);

    QColor BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const QColor &color);
    TqsCssColorListType ListType() const { return m_listType; }
    // Fills the grid from the set, in the grid's order.
    void SetListType(TqsCssColorListType type);
    int BoxWidth() const { return m_boxWidth; }
    int BoxHeight() const { return m_boxHeight; }
    void SetBoxSize(int width, int height);
    bool QuickSelect() const { return m_quickSelect; }
    void SetQuickSelect(bool on) { m_quickSelect = on; }

    void Add(const TqsNamedColor &color);
    void AddColors(const TqsNamedColorArray &colors);
    int Count() const { return int(m_entries.size()); }
    const TqsNamedColor &At(int index) const { return m_entries.at(index); }
    const TqsNamedColorArray &Entries() const { return m_entries; }
    void Delete(int index);
    void Clear();

    int SelectedIndex() const { return m_selected; }
    void SetSelectedIndex(int index);
    // The first entry with the colour; none when there is no such entry.
    void SelectColor(TColor color);
    // The box under a point of the control, or -1.
    int IndexAt(const QPoint &point) const;
    QRect BoxRect(int index) const;

    QSize sizeHint() const override;

signals:
    void OnColorSelected(QObject *sender, const TqsNamedColor &color);
    void OnColorSelectionChange(QObject *sender, const TqsNamedColor &color);
    void OnColorDblClick(QObject *sender, const TqsNamedColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int Columns() const;

    TqsNamedColorArray m_entries;
    TqsCssColorListType m_listType = qsclCustomColors;
    QColor m_background = Qt::gray;
    int m_boxWidth = 16;
    int m_boxHeight = 14;
    int m_borderLeft = 1;
    int m_borderTop = 2;
    bool m_quickSelect = false;
    int m_selected = -1;
    QElapsedTimer m_lastPress;
    TColor m_lastPressColor = kNoColorSelected;
};

} // namespace skelmar
