#pragma once

// The Style Insight page of the Options dialog: the completion list on or
// off, and its delay on a slider of quarter-second steps.

#include "options/gui/OptionsPage.h"

class QCheckBox;
class QSlider;

namespace skelmar {

class TqsStyleInsightOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsStyleInsightOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

private:
    QCheckBox *m_enabled = nullptr;
    QSlider *m_delay = nullptr;
};

} // namespace skelmar
