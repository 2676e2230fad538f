#pragma once

// Small pictures of the box editor: beside each field, which side it sets
// (a dotted outline with a thick line on that side, or a thick outline for
// all four), and the box model with its margin, border and padding areas.

#include <QColor>
#include <QWidget>

namespace skelmar {

enum class TqsBoxSide
{
    Left,
    Right,
    Top,
    Bottom,
    All,
};

class TqsSideDiagram : public QWidget
{
public:
    TqsSideDiagram(TqsBoxSide side, const QColor &color, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {22, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TqsBoxSide m_side;
    QColor m_color;
};

class TqsBoxModelPicture : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {220, 150}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace skelmar
