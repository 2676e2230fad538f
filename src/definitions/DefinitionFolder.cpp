#include "definitions/DefinitionFolder.h"

#include "base/AppPaths.h"
#include "settings/Settings.h"

namespace skelmar {

QString DefinitionFolderFromSettings(const Settings &settings)
{
    const QString folder = settings.CSSDefDir();
    return folder.isEmpty() ? ShippedDefinitionFolder() : WithTrailingSeparator(folder);
}

QString ShippedDefinitionFolder()
{
    return AppPaths::DataFolder() + QStringLiteral("cssdefs/");
}

} // namespace skelmar
