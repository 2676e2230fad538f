/*
 * Shows its colour through a style sheet, with a white or black caption chosen by IsDarkColor.
 * Both are redone on every SetColor.
 */
#include "options/gui/ColorSwatchButton.h"

#include "editor/gui/CssLexer.h"
#include "options/OptionsEditorConverters.h"

namespace skelmar {

TqsColorSwatchButton::TqsColorSwatchButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setMinimumHeight(28);
    // Starts as white, so the caption starts black.
    SetColor(0xFFFFFF);
}

void TqsColorSwatchButton::SetColor(TColor color)
{
    m_color = color;
    const QColor fill = ToQColor(color);
    // The whole style sheet is replaced on each call, which also sets a gray border and 4-pixel
    // padding.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; "
                                 "padding: 4px; }")
                      .arg(fill.name(), CaptionColor().name()));
}

QColor TqsColorSwatchButton::CaptionColor() const
{
    const QColor fill = ToQColor(m_color);
    return IsDarkColor(fill.red(), fill.green(), fill.blue()) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace skelmar
