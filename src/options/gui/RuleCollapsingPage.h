#pragma once

// The Rule Collapsing page of the Options dialog: whether rules fold, and
// whether every rule is folded when a file opens.

#include "options/gui/OptionsPage.h"

class QCheckBox;

namespace skelmar {

class TqsRuleCollapsingOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsRuleCollapsingOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

private:
    QCheckBox *m_enable = nullptr;
    QCheckBox *m_collapseOnOpen = nullptr;
};

} // namespace skelmar
