/*
 * Copies the colour and rule-format settings out of a Settings object into the core's plain option
 * structs, one field per getter. Each call reads the settings again, so a later change to the
 * settings needs a new call.
 */
#include "settings/SettingsOptions.h"

#include "settings/Settings.h"

namespace skelmar {

TqsColorOptions ColorOptionsFromSettings(const Settings &settings)
{
    TqsColorOptions options;
    options.colorFormat = settings.ColorFormat();
    options.useColorNames = settings.UseColorNames();
    options.lcaseColorNames = settings.LCaseColorNames();
    options.lcaseColorHex = settings.LCaseColorHex();
    return options;
}

TqsRuleFormat RuleFormatFromSettings(const Settings &settings)
{
    TqsRuleFormat format;
    format.colonStr = settings.ColonStr();
    format.useTabs = settings.UseTabs();
    format.tabWidth = settings.TabWidth();
    return format;
}

} // namespace skelmar
