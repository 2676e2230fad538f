// The Site Options page: what happens when a site is opened.

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace skelmar {

namespace {

// Three radio buttons pick the rebuild option by their index 0 to 2. A day-count field is enabled
// only while option 2 is chosen.
class TqsSiteOptionsPage : public TqsOptionsPage
{
public:
    TqsSiteOptionsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::SiteOptions, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        auto *group = new QGroupBox(tr("When a site is opened:"), this);
        auto *groupLayout = new QVBoxLayout(group);
        m_option[0] = new QRadioButton(tr("Do nothing - I'll rebuild the site manually"), group);
        m_option[1] = new QRadioButton(tr("Automatically perform a quick rebuild"), group);
        // A button's index in m_option is the value stored as the rebuild option.
        m_option[2] = new QRadioButton(tr("Prompt to rebuild the site if it hasn't been rebuilt"), group);
        for (int i = 0; i < 3; ++i) {
            m_option[i]->setObjectName(QStringLiteral("rbRebuildOption%1").arg(i));
            groupLayout->addWidget(m_option[i]);
        }
        auto *days = new QHBoxLayout;
        days->addSpacing(24);
        days->addWidget(new QLabel(tr("in the past"), group));
        m_days = new QLineEdit(group);
        m_days->setObjectName(QStringLiteral("txtRebuildDays"));
        // The validator still lets the field hold empty or partial input, and Save hands whatever
        // text is there to RebuildDaysOf.
        m_days->setValidator(new QIntValidator(0, 36500, m_days));
        m_days->setMaximumWidth(60);
        days->addWidget(m_days);
        days->addWidget(new QLabel(tr("days"), group));
        days->addStretch();
        groupLayout->addLayout(days);
        layout->addWidget(group);
        layout->addStretch();
        // toggled fires on unchecking too, so the field follows option 2 in both directions.
        connect(m_option[2], &QRadioButton::toggled, m_days, &QWidget::setEnabled);
        WatchControls();
    }

    void Load() override
    {
        const int option = AppSettings().RebuildOption();
        // A stored value outside 0 to 2, for example 7 or -1, falls back to option 2.
        m_option[option >= 0 && option <= 2 ? option : 2]->setChecked(true);
        m_days->setText(QString::number(AppSettings().DaysBeforeRebuildPrompt()));
        // Set directly because checking an already-checked button emits no toggled.
        m_days->setEnabled(m_option[2]->isChecked());
    }

    bool Save() override
    {
        // The buttons share a group box, so at most one is checked; if none is, the stored option
        // stays as it was.
        for (int i = 0; i < 3; ++i) {
            if (m_option[i]->isChecked())
                AppSettings().SetRebuildOption(i);
        }
        // Save only writes these two settings and asks the host to apply nothing.
        AppSettings().SetDaysBeforeRebuildPrompt(RebuildDaysOf(m_days->text()));
        return true;
    }

private:
    std::array<QRadioButton *, 3> m_option{};
    QLineEdit *m_days;
};

} // namespace

TqsOptionsPage *NewSiteOptionsPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsSiteOptionsPage(context, parent);
}

} // namespace skelmar
