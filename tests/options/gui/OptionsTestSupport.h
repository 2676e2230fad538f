#pragma once

// What the Options page tests share: a host that records what saved pages
// ask it to put into effect, and a context over in-memory settings.

#include "../../editor/gui/FakeDialogs.h"
#include "common/FakePrompt.h"
#include "options/gui/OptionsContext.h"
#include "settings/Settings.h"

#include <vector>

namespace skelmar::test {

class RecordingOptionsHost : public IOptionsHost
{
public:
    void ApplyOptions(TqsOptionsEffect effect) override { effects.push_back(effect); }
    const ShortcutSet &Shortcuts() const override { return shortcuts; }
    void ApplyShortcuts(const ShortcutSet &set) override
    {
        shortcuts = set;
        ++shortcutChanges;
    }

    std::vector<TqsOptionsEffect> effects;
    ShortcutSet shortcuts = ShortcutSet::Defaults();
    int shortcutChanges = 0;
};

// Settings, prompt, dialogs and host for one test; context() ties them.
struct OptionsFixture
{
    Settings settings = Settings::InMemory();
    FakePrompt prompt;
    FakeDialogs dialogs;
    RecordingOptionsHost host;
    TqsOptionsContext context{settings, prompt, dialogs, host, nullptr};
};

} // namespace skelmar::test
