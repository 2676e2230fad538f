/*
 * A form with the validator address and a warning-level combo filled from W3CWarningLevelItems.
 * Load selects the combo index for the stored level, and Save maps the shown text back to a stored
 * level. Save refuses while either value is empty.
 */
#include "options/gui/W3CValidatorPage.h"

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

TqsW3CValidatorPage::TqsW3CValidatorPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::W3CValidator, context, parent)
{
    setObjectName(QStringLiteral("pnlW3CValidator"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    txtUrl = new QLineEdit(this);
    txtUrl->setObjectName(QStringLiteral("txtW3CValidatorURL"));
    form->addRow(ot::sValidatorUrl.toString(), txtUrl);
    cboWarningLevel = new QComboBox(this);
    cboWarningLevel->setObjectName(QStringLiteral("cboW3CWarningLevel"));
    cboWarningLevel->addItems(W3CWarningLevelItems());
    form->addRow(ot::sWarningLevel.toString(), cboWarningLevel);
    layout->addLayout(form);
    layout->addStretch(1);
    WatchControls();
}

void TqsW3CValidatorPage::Load()
{
    txtUrl->setText(AppSettings().W3CValidatorURL());
    // If this index is -1 the combo shows nothing, and Save refuses until a level is picked.
    cboWarningLevel->setCurrentIndex(W3CWarningLevelIndex(AppSettings().W3CValidatorWarnLevel()));
}

bool TqsW3CValidatorPage::Save()
{
    // Trimming means spaces alone count as empty, and the saved address never has surrounding
    // spaces.
    const QString url = txtUrl->text().trimmed();
    const QString level =
        cboWarningLevel->currentIndex() < 0 ? QString() : W3CWarningLevelOf(cboWarningLevel->currentText());
    if (url.isEmpty() || level.isEmpty()) {
        (url.isEmpty() ? static_cast<QWidget *>(txtUrl) : cboWarningLevel)->setFocus();
        // Nothing has been written yet, so a refusal leaves both settings as they were.
        return false;
    }
    AppSettings().SetW3CValidatorURL(url);
    AppSettings().SetW3CValidatorWarnLevel(level);
    return true;
}

} // namespace skelmar
