/*
 * Two switches for checking local and remote URLs, plus a timeout in seconds on a row that is
 * enabled only while remote checking is ticked. Load converts the stored HTTP timeout to seconds
 * with TimeoutSecondsOf, and Save converts it back with TimeoutMsOf. Neither step calls the host.
 */
#include "options/gui/UrlVerificationPage.h"

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

namespace {

// An hour is far beyond any server worth waiting for.
constexpr int kMaxTimeoutSeconds = 3600;

} // namespace

TqsUrlVerificationPage::TqsUrlVerificationPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::UrlVerification, context, parent)
{
    setObjectName(QStringLiteral("pnlUrlVerification"));
    auto *layout = new QVBoxLayout(this);
    chkLocal = new QCheckBox(ot::sCheckLocalUrls.toString(), this);
    chkLocal->setObjectName(QStringLiteral("chkCheckLocalURLs"));
    layout->addWidget(chkLocal);
    chkRemote = new QCheckBox(ot::sCheckRemoteUrls.toString(), this);
    chkRemote->setObjectName(QStringLiteral("chkCheckRemoteURLs"));
    layout->addWidget(chkRemote);

    // The time-out only matters for remote addresses.
    pnlTimeout = new QWidget(this);
    auto *row = new QHBoxLayout(pnlTimeout);
    row->setContentsMargins(20, 0, 0, 0);
    auto *label = new QLabel(ot::sTimeout.toString(), pnlTimeout);
    row->addWidget(label);
    spnTimeout = new QSpinBox(pnlTimeout);
    spnTimeout->setObjectName(QStringLiteral("spnTimeout"));
    // The spin box clamps to 1 to 3600, so a stored timeout that converts outside that range is
    // shown clamped and saved clamped.
    spnTimeout->setRange(1, kMaxTimeoutSeconds);
    label->setBuddy(spnTimeout);
    row->addWidget(spnTimeout);
    row->addWidget(new QLabel(ot::sSeconds.toString(), pnlTimeout));
    row->addStretch(1);
    layout->addWidget(pnlTimeout);
    layout->addStretch(1);
    // toggled fires on unticking too, so the row follows the remote switch both ways.
    connect(chkRemote, &QCheckBox::toggled, pnlTimeout, &QWidget::setEnabled);
    WatchControls();
}

void TqsUrlVerificationPage::Load()
{
    chkLocal->setChecked(AppSettings().CheckLocalURLs());
    chkRemote->setChecked(AppSettings().CheckRemoteURLs());
    // Set directly because setChecked with the current state emits no toggled.
    pnlTimeout->setEnabled(chkRemote->isChecked());
    spnTimeout->setValue(TimeoutSecondsOf(AppSettings().HTTPTimeout()));
}

bool TqsUrlVerificationPage::Save()
{
    AppSettings().SetCheckLocalURLs(chkLocal->isChecked());
    AppSettings().SetCheckRemoteURLs(chkRemote->isChecked());
    // The timeout is written even while remote checking is off.
    AppSettings().SetHTTPTimeout(TimeoutMsOf(spnTimeout->value()));
    return true;
}

} // namespace skelmar
