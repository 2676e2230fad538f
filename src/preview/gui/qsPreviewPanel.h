#pragma once

// The preview page of the output panel: a row with the preview-document and
// DOCTYPE drop-downs and the "Preview Options" button, the rulers with their
// units box, and the two browser panels (the second engine's stays hidden on
// this system). Widgets only: TqsPreviewController decides what they show.

#include <QWidget>

class QComboBox;
class QSplitter;
class QToolButton;

namespace skelmar {

class TqsCssWebBrowser;
class TqsHRuler;
class TqsRulerUnitsBox;
class TqsVRuler;

class TqsPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TqsPreviewPanel(QWidget *parent = nullptr);

    TqsCssWebBrowser *Primary() const { return m_primary; }
    TqsCssWebBrowser *Secondary() const { return m_secondary; }
    QComboBox *PreviewFiles() const { return m_previewFiles; }
    QComboBox *DocTypes() const { return m_docTypes; }
    QToolButton *OptionsButton() const { return m_options; }
    TqsHRuler *HRuler() const { return m_hRuler; }
    TqsVRuler *VRuler() const { return m_vRuler; }
    TqsRulerUnitsBox *UnitsBox() const { return m_unitsBox; }

    void SetRulersVisible(bool on);
    bool RulersVisible() const;
    // RulerUnit: 0 pixels, 1 inches, 2 centimetres.
    void SetRulerUnit(int rulerUnit);
    // Both previews side by side, or only the one of the chosen engine.
    void SetSplit(bool on, bool secondaryAlone);

private:
    void FollowZoom(double factor);

    TqsCssWebBrowser *m_primary;
    TqsCssWebBrowser *m_secondary;
    QComboBox *m_previewFiles;
    QComboBox *m_docTypes;
    QToolButton *m_options;
    QWidget *m_rulerRow;
    TqsHRuler *m_hRuler;
    TqsVRuler *m_vRuler;
    TqsRulerUnitsBox *m_unitsBox;
    QSplitter *m_browsers;
};

} // namespace skelmar
