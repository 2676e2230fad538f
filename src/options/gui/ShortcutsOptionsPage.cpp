// The Keyboard Shortcuts page: the shortcut list saves each assignment to
// the shortcut file as it is made, so there is nothing left to save on OK;
// the main window's commands follow every change at once.

#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/OptionsPageFactory.h"
#include "preferences/gui/ShortcutsPage.h"
#include "settings/Settings.h"

#include <QVBoxLayout>

namespace skelmar {

namespace {

class TqsShortcutsOptionsPage : public TqsOptionsPage
{
public:
    TqsShortcutsOptionsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::KeyboardShortcuts, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_list = new TfShortcutsPage(Host().Shortcuts(), AppSettings().ShortcutFile(),
                                     AppSettings().DefaultShortcutFile(), Prompt(), this);
        layout->addWidget(m_list);
        connect(m_list, &TfShortcutsPage::ShortcutsChanged, this,
                [this](const ShortcutSet &set) { Host().ApplyShortcuts(set); });
    }

    void Load() override {}
    bool Save() override { return true; }

private:
    TfShortcutsPage *m_list = nullptr; // child
};

} // namespace

TqsOptionsPage *CreateShortcutsOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    if (pageNumber != optionspage::KeyboardShortcuts)
        return nullptr;
    return new TqsShortcutsOptionsPage(context, parent);
}

} // namespace skelmar
