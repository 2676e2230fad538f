#pragma once

// A button that shows a colour: filled with it, its caption white on dark
// colours and black on light ones, so the caption stays readable.

#include "editor/qsStyleMemoParser.h"

#include <QPushButton>

namespace skelmar {

class TqsColorSwatchButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TqsColorSwatchButton(const QString &caption, QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    // The caption's colour as drawn.
    QColor CaptionColor() const;

private:
    TColor m_color = 0;
};

} // namespace skelmar
