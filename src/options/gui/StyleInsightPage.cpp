/*
 * A switch and a delay slider whose positions map to delays through InsightDelayMs and
 * InsightDelayPosition. Load turns the stored delay into a position, and Save turns the position
 * back into milliseconds and asks the host to apply the insight effect. Under the slider, a row of
 * labels shows the delay in seconds at every second position.
 */
#include "options/gui/StyleInsightPage.h"

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/EditorPagesTexts.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

TqsStyleInsightOptionsPage::TqsStyleInsightOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::StyleInsight, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_enabled = new QCheckBox(sInsightEnabled.toString(), this);
    m_enabled->setObjectName(QStringLiteral("chkInsightEnabled"));
    layout->addWidget(m_enabled);

    auto *delayLabel = new QLabel(sInsightDelay.toString(), this);
    m_delay = new QSlider(Qt::Horizontal, this);
    m_delay->setObjectName(QStringLiteral("trkInsightDelay"));
    // One slider step per delay position, from 0 to kInsightDelayPositions - 1.
    m_delay->setRange(0, kInsightDelayPositions - 1);
    m_delay->setPageStep(1);
    m_delay->setTickPosition(QSlider::TicksBelow);
    m_delay->setTickInterval(1);
    delayLabel->setBuddy(m_delay);
    layout->addWidget(delayLabel);
    layout->addWidget(m_delay);
    // The scale beneath, every second position: the end marks take half the
    // room of the inner ones, so each mark sits under its tick.
    auto *scale = new QHBoxLayout;
    for (int position = 0; position < kInsightDelayPositions; position += 2) {
        // Dividing by 1000.0 keeps fractions, so a 250 ms delay reads "0.25".
        auto *mark = new QLabel(QString::number(InsightDelayMs(position) / 1000.0), this);
        const bool first = position == 0;
        const bool last = position == kInsightDelayPositions - 1;
        mark->setAlignment(first ? Qt::AlignLeft : last ? Qt::AlignRight : Qt::AlignHCenter);
        // For example, with 9 positions the marks sit at 0, 2, 4, 6 and 8 with stretches 1, 2, 2,
        // 2, 1, which puts each mark under its tick.
        scale->addWidget(mark, first || last ? 1 : 2);
    }
    layout->addLayout(scale);
    layout->addStretch(1);
    WatchControls();
}

void TqsStyleInsightOptionsPage::Load()
{
    m_enabled->setChecked(AppSettings().InsightEnabled());
    m_delay->setValue(InsightDelayPosition(AppSettings().InsightDelay()));
}

bool TqsStyleInsightOptionsPage::Save()
{
    AppSettings().SetInsightEnabled(m_enabled->isChecked());
    // What is stored is the chosen position's delay, not necessarily the value Load read.
    AppSettings().SetInsightDelay(InsightDelayMs(m_delay->value()));
    Host().ApplyOptions(TqsOptionsEffect::Insight);
    return true;
}

} // namespace skelmar
