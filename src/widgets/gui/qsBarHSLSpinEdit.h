#pragma once

// TqsBarHSLSpinEdit: a small tool-bar spin box that holds one colour as hue,
// saturation and luminance (0..240 scale) and edits one of the three. A
// swatch of the colour is drawn left of the number.
//
// Changing the number by hand (typing, then Enter or leaving the box; the
// arrows or the wheel at once) sets that component and raises
// OnColorChanged. Setting the colour or the components from code raises
// nothing, so an owner can keep the box in step with a document without
// hearing its own changes back.

#include "model/u_ColorProcs.h"

#include <QSpinBox>

namespace skelmar {

enum TqsHSLSpinType : int
{
    qscsHue = 0,
    qscsSaturation = 1,
    qscsLuminosity = 2,
};

class TqsBarHSLSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit TqsBarHSLSpinEdit(QWidget *parent = nullptr);

    TqsHSLSpinType HSLSpinType() const { return m_type; }
    // Which component the number edits; the number follows at once.
    void SetHSLSpinType(TqsHSLSpinType type);

    TqsHsl HSL() const { return m_hsl; }
    void SetHSL(const TqsHsl &hsl);
    int Hue() const { return m_hsl.hue; }
    int Saturation() const { return m_hsl.saturation; }
    int Luminosity() const { return m_hsl.luminance; }
    // The colour the three components make.
    TColor Color() const { return HSLToColor(m_hsl); }
    void SetColor(TColor color) { SetHSL(ColorToHSL(color)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void OnColorChanged(skelmar::TqsBarHSLSpinEdit *sender);

private:
    void NumberChanged(int value);
    void ShowComponent();

    TqsHSLSpinType m_type = qscsLuminosity;
    TqsHsl m_hsl;
    bool m_settingFromCode = false;
};

} // namespace skelmar
