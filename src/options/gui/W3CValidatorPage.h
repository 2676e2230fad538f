#pragma once

// The "W3C CSS Validator" page: the validator's address and the warning
// level sent with a sheet.

#include "options/gui/OptionsPage.h"

class QComboBox;
class QLineEdit;

namespace skelmar {

class TqsW3CValidatorPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsW3CValidatorPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    // Refuses (without a message) while the address or the level is empty;
    // the empty field takes the focus.
    bool Save() override;

private:
    QLineEdit *txtUrl = nullptr;
    QComboBox *cboWarningLevel = nullptr;
};

} // namespace skelmar
