#pragma once

// The "Style Checker" page: which style definitions the checker checks
// against (a check list of every definition), and the checker's switches.

#include "definitions/StyleDefCatalogue.h"
#include "options/gui/OptionsPage.h"

#include <memory>

class QCheckBox;
class QListWidget;

namespace skelmar {

class TqsCheckerOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    // store: where the checker's definition list is kept; the settings
    // store's key when null.
    TqsCheckerOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr,
                          std::unique_ptr<IDefinitionListStore> store = nullptr);
    ~TqsCheckerOptionsPage() override;

    void Load() override;
    bool Save() override;

private:
    // The display names to tick: the stored list, or the checker's defaults
    // when nothing is stored (what the checker would then use).
    QStringList CheckedNames();

    std::unique_ptr<IDefinitionListStore> m_store;
    QListWidget *lstDefinitions = nullptr;
    QCheckBox *chkAutoValidate = nullptr;
    QCheckBox *chkShowHelp = nullptr;
    QCheckBox *chkSuppressDup = nullptr;
};

} // namespace skelmar
