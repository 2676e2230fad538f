#include "options/gui/StyleInsightPage.h"

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/EditorPagesTexts.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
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
    m_delay->setRange(0, kInsightDelayPositions - 1);
    m_delay->setPageStep(1);
    m_delay->setTickPosition(QSlider::TicksBelow);
    m_delay->setTickInterval(1);
    delayLabel->setBuddy(m_delay);
    layout->addWidget(delayLabel);
    layout->addWidget(m_delay);
    // The scale beneath: whole and half seconds.
    auto *scale = new QGridLayout;
    for (int position = 0; position < kInsightDelayPositions; position += 2) {
        auto *mark = new QLabel(QString::number(InsightDelayMs(position) / 1000.0), this);
        mark->setAlignment(position == 0                            ? Qt::AlignLeft
                           : position == kInsightDelayPositions - 1 ? Qt::AlignRight
                                                                    : Qt::AlignHCenter);
        scale->addWidget(mark, 0, position);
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
    AppSettings().SetInsightDelay(InsightDelayMs(m_delay->value()));
    Host().ApplyOptions(TqsOptionsEffect::Insight);
    return true;
}

} // namespace skelmar
