#pragma once

// What the Options pages work with: the settings they edit, how they ask and
// tell the user, and the host (the main window) that puts saved settings into
// effect on what is open.

#include "preferences/Shortcuts.h"

namespace skelmar {

class IFileDialogs;
class IUserPrompt;
class Settings;
class TqsStyleDefCatalogue;

// What a saved page asks the host to put into effect at once.
enum class TqsOptionsEffect
{
    EditorLook,         // font, tab width, editing switches, colour coding: both panes
    RuleCollapsing,     // the editors and the collapse commands follow EnableRuleCollapsing
    Insight,            // Style Insight on or off, and its delay
    AutoReplace,        // both panes reload the auto-replace file
    DockingStyle,       // the dock sites switch between stacked and tabbed
    InspectorSort,      // the open Style Inspector follows AutoSort
    ColorFormat,        // colour notation: the Style Palette, Insight and rule edits follow
    RuleFormat,         // the blanks around an inserted colon: Insight and rule edits follow
    Histories,          // remembered lists were cleared: the open program forgets them too
    CheckerDefinitions, // the style checker's definition list
    CheckerHelpPane,    // the help beneath the style checker's results
    PropertyHelp,       // the property-help panel
    PreviewFiles,       // the preview-file list and its commands
    QuickPreview,       // AllowBrowseStr on both preview browsers
    Connection,         // the HTTP client's account, proxy and user agent
    FileTypes,          // the document commands' extensions
    Sounds,             // the sound switch and files
};

class IOptionsHost
{
public:
    virtual ~IOptionsHost() = default;
    virtual void ApplyOptions(TqsOptionsEffect effect) = 0;
    // The commands' shortcuts, and a changed set to put on them.
    virtual const ShortcutSet &Shortcuts() const = 0;
    virtual void ApplyShortcuts(const ShortcutSet &set) = 0;
};

struct TqsOptionsContext
{
    Settings &settings;
    IUserPrompt &prompt;
    IFileDialogs &fileDialogs;
    IOptionsHost &host;
    // The style definitions; null when none are loaded (tests).
    TqsStyleDefCatalogue *catalogue = nullptr;
};

} // namespace skelmar
