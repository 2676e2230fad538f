/*
 * Two check boxes for rule folding, loaded from and saved to the application settings. The second
 * box is enabled only while the first is ticked, kept in step by the toggled connection and again
 * in Load. Save writes both values and asks the host to apply the rule-collapsing effect.
 */
#include "options/gui/RuleCollapsingPage.h"

#include "options/OptionsPageTable.h"
#include "options/gui/EditorPagesTexts.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

TqsRuleCollapsingOptionsPage::TqsRuleCollapsingOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::RuleCollapsing, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_enable = new QCheckBox(sEnableRuleCollapsing.toString(), this);
    m_enable->setObjectName(QStringLiteral("chkEnableRuleCollapsing"));
    m_collapseOnOpen = new QCheckBox(sCollapseRulesOnOpen.toString(), this);
    m_collapseOnOpen->setObjectName(QStringLiteral("chkCollapseRulesOnOpen"));
    layout->addWidget(m_enable);
    layout->addWidget(m_collapseOnOpen);
    layout->addStretch(1);
    // Folding on open means nothing while rules cannot fold.
    connect(m_enable, &QCheckBox::toggled, m_collapseOnOpen, &QWidget::setEnabled);
    // This matches the first box, which starts unticked; toggled only fires on a change, so
    // without this line the second box would be live before Load.
    m_collapseOnOpen->setEnabled(false);
    WatchControls();
}

void TqsRuleCollapsingOptionsPage::Load()
{
    m_enable->setChecked(AppSettings().EnableRuleCollapsing());
    m_collapseOnOpen->setChecked(AppSettings().CollapseRulesOnOpen());
    // Needed because setChecked with the box's current state emits no toggled, for example when
    // the setting is false and the box is already unticked.
    m_collapseOnOpen->setEnabled(m_enable->isChecked());
}

bool TqsRuleCollapsingOptionsPage::Save()
{
    // The fold-on-open value is saved even while its box is disabled.
    AppSettings().SetEnableRuleCollapsing(m_enable->isChecked());
    AppSettings().SetCollapseRulesOnOpen(m_collapseOnOpen->isChecked());
    Host().ApplyOptions(TqsOptionsEffect::RuleCollapsing);
    return true;
}

} // namespace skelmar
