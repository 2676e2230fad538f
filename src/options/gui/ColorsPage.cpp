// The Colors page: the notation colours are written in, and the letter case
// of names and hexadecimal values.

#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsControls.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace skelmar {

namespace {

// Holds four radio buttons for the stored colour format (1 to 4) and three check boxes that each
// mirror one boolean setting. Load moves the stored values onto the controls and Save writes them
// back.
class TqsColorsPage : public TqsOptionsPage
{
public:
    TqsColorsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::Colors, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        auto *format = new QGroupBox(tr("Color format"), this);
        auto *formatLayout = new QVBoxLayout(format);
        const QString captions[] = {tr("Hexadecimal"), tr("RGB numbers"), tr("RGB percentages"),
                                    tr("Named color (if applicable)")};
        // Button i stands for stored format i + 1, and its object name carries the same number, so
        // "RGB percentages" is format 3 and rbColorFormat3.
        for (int i = 0; i < 4; ++i) {
            m_format[i] = new QRadioButton(captions[i], format);
            m_format[i]->setObjectName(QStringLiteral("rbColorFormat%1").arg(i + 1));
            formatLayout->addWidget(m_format[i]);
        }
        layout->addWidget(format);
        m_standardNames = AddCheckBox(layout, this, "chkUseColorNames",
                                      tr("Always &use standard color name (if applicable)"));
        m_lowerNames = AddCheckBox(layout, this, "chkLCaseColorNames", tr("&Lowercase color names"));
        m_lowerHex = AddCheckBox(layout, this, "chkLCaseColorHex", tr("Lowercase hexadecimal color values"));
        layout->addStretch();
        WatchControls();
    }

    void Load() override
    {
        const Settings &s = AppSettings();
        // 1 to 3 are their own buttons; anything else shows as "named".
        const int format = s.ColorFormat();
        // With a stored 2, index 1 ("RGB numbers") is checked; a stored 0 or 7 checks index 3.
        m_format[format >= 1 && format <= 3 ? format - 1 : 3]->setChecked(true);
        m_standardNames->setChecked(s.UseColorNames());
        m_lowerNames->setChecked(s.LCaseColorNames());
        m_lowerHex->setChecked(s.LCaseColorHex());
    }

    bool Save() override
    {
        Settings &s = AppSettings();
        // The buttons share one group box, so Qt keeps at most one of them checked. If none is
        // checked, the stored format is left as it was.
        for (int i = 0; i < 4; ++i) {
            if (m_format[i]->isChecked())
                s.SetColorFormat(i + 1);
        }
        s.SetUseColorNames(m_standardNames->isChecked());
        s.SetLCaseColorNames(m_lowerNames->isChecked());
        s.SetLCaseColorHex(m_lowerHex->isChecked());
        // Runs only after all four settings are written. Nothing on this page can be refused, so
        // Save always returns true.
        Host().ApplyOptions(TqsOptionsEffect::ColorFormat);
        return true;
    }

private:
    // Indexed by stored format minus one.
    std::array<QRadioButton *, 4> m_format{};
    QCheckBox *m_standardNames, *m_lowerNames, *m_lowerHex;
};

} // namespace

TqsOptionsPage *NewColorsPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsColorsPage(context, parent);
}

} // namespace skelmar
