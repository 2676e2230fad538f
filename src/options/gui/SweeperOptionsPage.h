#pragma once

// The "Style Sweeper" page: the list of saved sweepers (TfSweeperPage) with
// the default one and the confirmation switch.

#include "options/gui/OptionsPage.h"

namespace skelmar {

class TfSweeperPage;

class TqsSweeperOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsSweeperOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    TfSweeperPage *Sweepers() const { return m_sweepers; }

    void Load() override;
    bool Save() override;

private:
    TfSweeperPage *m_sweepers = nullptr;
};

} // namespace skelmar
