#pragma once

// The "Property Help" page: the support strip beneath the Style Inspector
// (shown or not, which columns, one row or several) and the CSS reference
// its "?" opens.

#include "options/gui/OptionsPage.h"

#include <QList>

class QCheckBox;
class QComboBox;

namespace skelmar {

class TqsPropertyHelpPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsPropertyHelpPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

private:
    void FillReferences();

    QCheckBox *chkShowPropertyHelp = nullptr;
    QCheckBox *chkSupportedOnly = nullptr;
    QCheckBox *chkMultiRow = nullptr;
    QList<QCheckBox *> m_columns; // in the strip's column order
    QComboBox *cboReference = nullptr;
};

} // namespace skelmar
