#pragma once

// The "URL Verification" page: whether the style checker tries the local
// and remote addresses of a sheet, and how long it waits for a remote one.

#include "options/gui/OptionsPage.h"

class QCheckBox;
class QSpinBox;

namespace skelmar {

class TqsUrlVerificationPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsUrlVerificationPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

private:
    QCheckBox *chkLocal = nullptr;
    QCheckBox *chkRemote = nullptr;
    QWidget *pnlTimeout = nullptr; // the time-out's row
    QSpinBox *spnTimeout = nullptr;
};

} // namespace skelmar
