// The General page: start-up switches, the inspector's sorting, link tags,
// the blanks around an inserted colon, and how docked panels share a site.

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsControls.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Mirrors the start-up and editing switches, the colon spacing and the docking style. Of these,
// only a change to auto-sort or to the docking style applies an effect on saving.
class TqsGeneralPage : public TqsOptionsPage
{
public:
    TqsGeneralPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::General, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        m_restore =
            AddCheckBox(layout, this, "chkRestoreFiles", tr("&Restore previously opened files at start-up"));
        m_welcome = AddCheckBox(layout, this, "chkShowWelcome", tr("Show &welcome screen at start-up"));
        m_defaultCheck = AddCheckBox(layout, this, "chkDefaultCheck",
                                     tr("&Skelmar should check if it's the default CSS editor"));
        m_autoSort = AddCheckBox(layout, this, "chkAutoSort",
                                 tr("Sort assigned &values to the top in the style inspector"));
        m_xhtml =
            AddCheckBox(layout, this, "chkXhtmlCompliant", tr("Always insert &XHTML-compliant link tags"));

        // The two boxes below are joined into one stored colon string, and split from it again on
        // Load.
        auto *colon = new QGroupBox(tr("When a property is inserted into the editor, insert a space:"), this);
        auto *colonLayout = new QVBoxLayout(colon);
        m_before = AddCheckBox(colonLayout, this, "chkSpaceBeforeColon", tr("&Before the colon"));
        m_after = AddCheckBox(colonLayout, this, "chkSpaceAfterColon", tr("&After the colon"));
        layout->addWidget(colon);

        // Radio buttons in one group box are exclusive, so exactly one style is saved once Load
        // has checked one.
        auto *docking = new QGroupBox(tr("&Docking style:"), this);
        auto *dockLayout = new QVBoxLayout(docking);
        m_stacked = new QRadioButton(tr("Stacked - docked panels are stacked in rows or columns"), docking);
        m_stacked->setObjectName(QStringLiteral("rbDockStacked"));
        m_tabbed = new QRadioButton(tr("Tabbed - docked panels appear as separate tabs"), docking);
        m_tabbed->setObjectName(QStringLiteral("rbDockTabbed"));
        dockLayout->addWidget(m_stacked);
        dockLayout->addWidget(m_tabbed);
        layout->addWidget(docking);
        layout->addStretch();
        WatchControls();
    }

    void Load() override
    {
        const Settings &s = AppSettings();
        m_restore->setChecked(s.RestoreFiles());
        m_welcome->setChecked(s.ShowWelcome());
        m_defaultCheck->setChecked(s.DefaultCheck());
        m_autoSort->setChecked(s.AutoSort());
        m_xhtml->setChecked(s.XhtmlCompliant());
        // ColonSpacingOf splits the stored string into two flags, and Save rebuilds it through
        // ColonStrOf.
        const TqsColonSpacing spacing = ColonSpacingOf(s.ColonStr());
        m_before->setChecked(spacing.Before);
        m_after->setChecked(spacing.After);
        // Any value but "tabbed" shows as stacked.
        (s.DockingStyle() == 1 ? m_tabbed : m_stacked)->setChecked(true);
    }

    bool Save() override
    {
        Settings &s = AppSettings();
        // These four are written every time, with no effect applied.
        s.SetRestoreFiles(m_restore->isChecked());
        s.SetShowWelcome(m_welcome->isChecked());
        s.SetDefaultCheck(m_defaultCheck->isChecked());
        s.SetXhtmlCompliant(m_xhtml->isChecked());
        // The braces build a TqsColonSpacing in field order: Before, then After.
        s.SetColonStr(ColonStrOf({m_before->isChecked(), m_after->isChecked()}));
        // Compared with the stored value first, so InspectorSort runs only when the switch
        // actually changes.
        if (s.AutoSort() != m_autoSort->isChecked()) {
            s.SetAutoSort(m_autoSort->isChecked());
            Host().ApplyOptions(TqsOptionsEffect::InspectorSort);
        }
        // Only 0 and 1 are ever written. A stored 2, loaded as stacked, saves as 0; that differs
        // from 2, so the DockingStyle effect runs.
        const int docking = m_tabbed->isChecked() ? 1 : 0;
        if (s.DockingStyle() != docking) {
            s.SetDockingStyle(docking);
            Host().ApplyOptions(TqsOptionsEffect::DockingStyle);
        }
        // Nothing here is refused.
        return true;
    }

private:
    QCheckBox *m_restore, *m_welcome, *m_defaultCheck, *m_autoSort, *m_xhtml, *m_before, *m_after;
    QRadioButton *m_stacked, *m_tabbed;
};

} // namespace

TqsOptionsPage *NewGeneralPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsGeneralPage(context, parent);
}

} // namespace skelmar
