/*
 * Lays out the preview panel on one grid. Row 0 holds the drop-downs and options button across
 * both columns, and row 1 the units box and horizontal ruler. Row 2 holds the vertical ruler in
 * column 0 and the browser splitter in column 1, which takes all spare space. The rulers follow
 * the primary browser's zoom through FollowZoom. The panel starts in unit 0 with the rulers
 * hidden.
 */
#include "preview/gui/qsPreviewPanel.h"

#include "preview/PreviewTexts.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "preview/gui/qsRuler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

namespace skelmar {

TqsPreviewPanel::TqsPreviewPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPreview"));
    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    m_previewFiles = new QComboBox(this);
    m_previewFiles->setObjectName(QStringLiteral("cboPreviewFiles"));
    m_previewFiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_previewFiles->setMinimumContentsLength(30);
    m_docTypes = new QComboBox(this);
    m_docTypes->setObjectName(QStringLiteral("cboDocTypes"));
    m_docTypes->setToolTip(previewtext::sDocTypeComboHint.toString());
    m_docTypes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_docTypes->setMinimumContentsLength(18);
    m_options = new QToolButton(this);
    m_options->setObjectName(QStringLiteral("btnPreviewOptions"));
    m_options->setText(previewtext::sPreviewOptions.toString());
    m_options->setToolTip(previewtext::sPreviewOptions.toString());
    m_options->setPopupMode(QToolButton::InstantPopup);
    // Stretch factors 3 and 2 give the preview-file list three fifths of the spare width and the
    // DOCTYPE list two fifths.
    top->addWidget(m_previewFiles, 3);
    top->addWidget(m_docTypes, 2);
    top->addWidget(m_options);

    m_unitsBox = new TqsRulerUnitsBox(this);
    m_hRuler = new TqsHRuler(this);
    m_hRuler->setObjectName(QStringLiteral("qsHRuler"));
    m_vRuler = new TqsVRuler(this);
    m_vRuler->setObjectName(QStringLiteral("qsVRuler"));
    m_rulerRow = new QWidget(this);
    // The units box is as wide as the vertical ruler, so it fills the corner where the two rulers
    // meet.
    auto *rulerRow = new QHBoxLayout(m_rulerRow);
    rulerRow->setContentsMargins(0, 0, 0, 0);
    rulerRow->setSpacing(0);
    rulerRow->addWidget(m_unitsBox);
    rulerRow->addWidget(m_hRuler, 1);

    m_browsers = new QSplitter(Qt::Horizontal, this);
    m_browsers->setObjectName(QStringLiteral("PreviewSplitter"));
    m_primary = new TqsCssWebBrowser(m_browsers);
    m_primary->setObjectName(QStringLiteral("qwbPrimary"));
    // A second page name keeps the two browsers from writing the same temporary file.
    m_secondary = new TqsCssWebBrowser(m_browsers, QStringLiteral("preview2.htm"));
    m_secondary->setObjectName(QStringLiteral("qwbSecondary"));
    // The secondary browser stays hidden until SetSplit shows it.
    m_secondary->hide();
    m_browsers->addWidget(m_primary);
    m_browsers->addWidget(m_secondary);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(m_rulerRow, 1, 0, 1, 2);
    grid->addWidget(m_vRuler, 2, 0);
    grid->addWidget(m_browsers, 2, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    connect(m_unitsBox, &TqsRulerUnitsBox::UnitChosen, this, &TqsPreviewPanel::SetRulerUnit);
    // Only the primary browser's zoom drives the rulers; the secondary's is not followed.
    connect(m_primary, &TqsWebBrowser::OnZoomChanged, this,
            [this](TqsWebBrowser *, double f) { FollowZoom(f); });
    // Also checks the pixels entry in the units box and sets both rulers' DPI from the current
    // zoom.
    SetRulerUnit(0);
    SetRulersVisible(false);
}

void TqsPreviewPanel::SetRulersVisible(bool on)
{
    m_rulerRow->setVisible(on);
    m_vRuler->setVisible(on);
}

bool TqsPreviewPanel::RulersVisible() const
{
    // isHidden reflects only the explicit show or hide of the ruler. It still answers correctly
    // while the panel itself is not on screen, where isVisible would give false.
    return !m_vRuler->isHidden();
}

void TqsPreviewPanel::SetRulerUnit(int rulerUnit)
{
    const TqsRulerUnits units = RulerUnitsFromSetting(rulerUnit);
    m_hRuler->SetUnits(units);
    m_vRuler->SetUnits(units);
    m_unitsBox->SetChecked(rulerUnit);
    // A unit change also reapplies the zoom, so the rulers never keep an older DPI.
    FollowZoom(m_primary->ZoomFactor());
}

// At zoom 1.5 both rulers get 96 × 1.5 = 144 dots per inch; at zoom 1 they get 96.
void TqsPreviewPanel::FollowZoom(double factor)
{
    // The page's pixels are the widget's logical pixels times the zoom; the
    // screen's own pixel ratio is the painter's business.
    m_hRuler->SetDpi(96.0 * factor);
    m_vRuler->SetDpi(96.0 * factor);
}

void TqsPreviewPanel::SetSplit(bool on, bool secondaryAlone)
{
    // With on, both browsers show. With it off, secondaryAlone picks the one browser left: true
    // shows only the secondary, false only the primary.
    m_primary->setVisible(on || !secondaryAlone);
    m_secondary->setVisible(on || secondaryAlone);
    // Splits the panel's width evenly, for example 800 into 400 and 400. Without split the
    // splitter sizes stay as they were.
    if (on)
        m_browsers->setSizes({width() / 2, width() / 2});
}

} // namespace skelmar
