/*
 * Builds the checker's Error Levels page from a single table. Each row gives a check box's object
 * name, its caption, the Settings getter and setter it mirrors, and the checker picture it shows.
 * The constructor makes the boxes in table order, so m_boxes[i] always matches kLevelBoxes[i], and
 * Load and Save walk both by index through member-function pointers. Save refuses to store
 * anything while none of the first six boxes is checked.
 */
#include "options/gui/ErrorLevelsPage.h"

#include "base/UserPrompt.h"
#include "checker/gui/f_CheckerResults.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace skelmar {

namespace ot = optionstext;

namespace {

// One table row. The setter takes a const bool& and returns a bool that Save ignores.
struct LevelBox
{
    const char *name;
    QStringView text;
    bool (Settings::*get)() const;
    bool (Settings::*set)(const bool &);
    int image; // the checker's shared picture of these findings
};

// The first kLevelCount boxes are the levels proper: one of them must stay on.
constexpr int kLevelCount = 6;
// The last two rows (unsafe colours, duplicate selectors) sit outside the one-must-stay-on rule.
const std::array<LevelBox, 8> kLevelBoxes = {{
    {"chkShowErrors", ot::sShowErrors, &Settings::ShowErrors, &Settings::SetShowErrors, 10},
    {"chkShowWarnings", ot::sShowWarnings, &Settings::ShowWarnings, &Settings::SetShowWarnings, 14},
    {"chkShowHints", ot::sShowHints, &Settings::ShowHints, &Settings::SetShowHints, 11},
    {"chkShowBrowserTips", ot::sShowBrowserTips, &Settings::ShowBrowserTips, &Settings::SetShowBrowserTips,
     8},
    {"chkUnsupportedSelectors", ot::sUnsupportedSelectors, &Settings::UnsupportedSelectors,
     &Settings::SetUnsupportedSelectors, 16},
    {"chkUnsupportedPseudo", ot::sUnsupportedPseudo, &Settings::UnsupportedPseudo,
     &Settings::SetUnsupportedPseudo, 17},
    {"chkUnsafeColors", ot::sUnsafeColors, &Settings::UnsafeColors, &Settings::SetUnsafeColors, 20},
    {"chkAllowDupSelectors", ot::sAllowDupSelectors, &Settings::AllowDupSelectors,
     &Settings::SetAllowDupSelectors, 9},
}};

} // namespace

TqsErrorLevelsPage::TqsErrorLevelsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::ErrorLevels, context, parent)
{
    setObjectName(QStringLiteral("pnlErrorLevels"));
    auto *layout = new QVBoxLayout(this);
    for (const LevelBox &level : kLevelBoxes) {
        auto *box = new QCheckBox(level.text.toString(), this);
        box->setObjectName(QLatin1String(level.name));
        box->setIcon(TqsStyleCheckerResultsTree::SharedImage(level.image));
        layout->addWidget(box);
        // Appended in table order, which keeps the index match that Load and Save rely on.
        m_boxes << box;
    }
    layout->addStretch(1);
    WatchControls();
}

void TqsErrorLevelsPage::Load()
{
    for (int i = 0; i < int(kLevelBoxes.size()); ++i)
        m_boxes[i]->setChecked((AppSettings().*kLevelBoxes[i].get)());
}

bool TqsErrorLevelsPage::Save()
{
    // If only "unsafe colours" and "duplicate selectors" are checked, no level proper is on and
    // Save refuses.
    if (std::none_of(m_boxes.begin(), m_boxes.begin() + kLevelCount,
                     [](const QCheckBox *box) { return box->isChecked(); })) {
        // The first box gets focus, a warning is shown, and false is returned before any setting
        // is written.
        m_boxes.first()->setFocus();
        Prompt().ShowMessage(MessageKind::Warning, ot::sNoErrorLevel.toString());
        return false;
    }
    // Reached only once the check has passed, and then every row's setting is written.
    for (int i = 0; i < int(kLevelBoxes.size()); ++i)
        (AppSettings().*kLevelBoxes[i].set)(m_boxes[i]->isChecked());
    return true;
}

} // namespace skelmar
