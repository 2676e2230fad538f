#pragma once

// The preview's rulers: painted scales in pixels, inches or centimetres that
// start at the pane's top-left corner (they do not follow scrolling), and the
// small units box in their corner that opens the menu of units.

#include "preview/RulerGeometry.h"

#include <QFrame>
#include <QPen>

class QActionGroup;
class QMenu;

namespace skelmar {

class TqsRuler : public QWidget
{
    Q_OBJECT
public:
    TqsRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    TqsRulerUnits Units() const { return m_units; }
    void SetUnits(TqsRulerUnits units);
    double Dpi() const { return m_dpi; }
    // Pixels per inch along the ruler (96 times the page's zoom).
    void SetDpi(double dpi);
    bool Toward() const { return m_toward; }
    void SetToward(bool on);
    int Start() const { return m_start; }
    void SetStart(int start);
    int Marca() const { return m_marca; }
    void SetMarca(int marca);
    bool ShowScreenRes() const { return m_showScreenRes; }
    void SetShowScreenRes(bool on);
    QPen Pen() const { return m_pen; }
    void SetPen(const QPen &pen);

    TqsRulerGeometry Geometry() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Thickness() const;
    int RulerLength() const;

    Qt::Orientation m_orientation;
    TqsRulerUnits m_units = TqsRulerUnits::Inches;
    double m_dpi = 96;
    bool m_toward = true;
    int m_start = 0;
    int m_marca = 0;
    bool m_showScreenRes = false;
    QPen m_pen;
};

class TqsHRuler : public TqsRuler
{
    Q_OBJECT
public:
    explicit TqsHRuler(QWidget *parent = nullptr) : TqsRuler(Qt::Horizontal, parent) {}
};

class TqsVRuler : public TqsRuler
{
    Q_OBJECT
public:
    explicit TqsVRuler(QWidget *parent = nullptr) : TqsRuler(Qt::Vertical, parent) {}
};

// The corner box: a small triangle; releasing the mouse inside it opens the
// units menu just below it.
class TqsRulerUnitsBox : public QFrame
{
    Q_OBJECT
public:
    explicit TqsRulerUnitsBox(QWidget *parent = nullptr);
    QMenu *Menu() const { return m_menu; }
    // RulerUnit: 0 pixels, 1 inches, 2 centimetres.
    void SetChecked(int rulerUnit);

Q_SIGNALS:
    void UnitChosen(int rulerUnit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QMenu *m_menu;
    QActionGroup *m_group;
    bool m_pressed = false;
};

} // namespace skelmar
