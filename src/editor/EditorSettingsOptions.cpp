#include "editor/EditorSettingsOptions.h"

#include "settings/Settings.h"

namespace skelmar {

TqsFileTypeSettings FileTypesFromSettings(const Settings &settings)
{
    TqsFileTypeSettings types;
    types.CssExtensions = settings.CssExtensions();
    types.HTMLExtensions = settings.HTMLExtensions();
    types.XMLExtensions = settings.XMLExtensions();
    types.ImgExtensions = settings.ImgExtensions();
    types.NoExtIsHTML = settings.NoExtIsHTML();
    return types;
}

} // namespace skelmar
