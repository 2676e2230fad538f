// The Fonts page: whether the font lists offer every installed font or only
// the user's own list, and which fonts that list holds.

#include "fonts/UserFonts.h"
#include "fonts/gui/f_FontPicker.h"
#include "fonts/gui/qsFontCheckListBox.h"
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

class TqsFontsPage : public TqsOptionsPage
{
public:
    TqsFontsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::Fonts, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        m_all = new QRadioButton(tr("Show all installed fonts"), this);
        m_all->setObjectName(QStringLiteral("rbShowAllFonts"));
        m_selected = new QRadioButton(tr("Show only the selected installed fonts:"), this);
        m_selected->setObjectName(QStringLiteral("rbShowSelectedFonts"));
        m_fonts = new TqsFontCheckListBox(this);
        m_fonts->setObjectName(QStringLiteral("lstUserFonts"));
        m_fonts->SetFontListType(fltSystem);
        layout->addWidget(m_all);
        layout->addWidget(m_selected);
        layout->addWidget(m_fonts, 1);
        // The list is usable only while "selected" is checked.
        connect(m_selected, &QRadioButton::toggled, m_fonts, &QWidget::setEnabled);
        WatchControls();
    }

    void Load() override
    {
        // Refilled on every Load. Only families that the refilled list contains are checked,
        // because FindFamily returns null for a family that is not installed.
        m_fonts->RefillFontList(false);
        for (const QString &family : UserFonts()) {
            if (QListWidgetItem *item = m_fonts->FindFamily(family))
                item->setCheckState(Qt::Checked);
        }
        const bool all = AppSettings().FontPickerShowAll();
        (all ? m_all : m_selected)->setChecked(true);
        // Set directly as well, because toggled fires only on a change and would miss a Load that
        // leaves the buttons as they were.
        m_fonts->setEnabled(!all);
    }

    bool Save() override
    {
        AppSettings().SetFontPickerShowAll(m_all->isChecked());
        // In "show all" mode the ticked families are discarded and the stored list is kept.
        if (m_selected->isChecked())
            SaveUserFonts(m_fonts->CheckedFamilies());
        // The shared picker offers the new list from its next showing.
        if (TfFontPicker *picker = TfFontPicker::ExistingFontPicker())
            picker->List()->RefillFontList(false);
        return true;
    }

private:
    QRadioButton *m_all, *m_selected;
    TqsFontCheckListBox *m_fonts;
};

} // namespace

TqsOptionsPage *NewFontsPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsFontsPage(context, parent);
}

} // namespace skelmar
