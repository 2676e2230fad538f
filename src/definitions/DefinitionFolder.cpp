#include "definitions/DefinitionFolder.h"

#include "base/AppPaths.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

QString DefinitionFolderFromStore()
{
    const QString folder = GetSettingString(setting::CSSDefDir);
    return folder.isEmpty() ? ShippedDefinitionFolder() : WithTrailingSeparator(folder);
}

QString ShippedDefinitionFolder()
{
    return AppPaths::DataFolder() + QStringLiteral("cssdefs/");
}

} // namespace skelmar
