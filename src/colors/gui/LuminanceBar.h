#pragma once

// The picker's luminance bar: a gradient of the current hue and saturation
// from luminance 240 at the top to 0 at the bottom, with a marker that a drag
// moves.

#include "model/u_ColorProcs.h"

#include <QWidget>

namespace skelmar {

class TqsLuminanceBar : public QWidget
{
    Q_OBJECT

public:
    explicit TqsLuminanceBar(QWidget *parent = nullptr);

    // The hue and saturation drawn, and the marked luminance (1..239).
    void SetColor(TColor color);
    int Luminance() const { return m_luminance; }
    bool Dragging() const { return m_dragging; }
    // The luminance a press or drag at y sets.
    static int LuminanceAtY(int y);

signals:
    void LuminanceDragged(int luminance);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void DragTo(int y);

    TqsHsl m_hsl;
    int m_luminance = 120;
    bool m_dragging = false;
};

} // namespace skelmar
