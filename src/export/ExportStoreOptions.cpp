#include "export/ExportStoreOptions.h"

#include "settings/u_SKSettings.h"

namespace skelmar {

ExportOptions ExportOptionsFromStore()
{
    ExportOptions options;
    options.checkSelectors = GetSettingBool(setting::ExportCheckSelectors);
    options.checkProperties = GetSettingBool(setting::ExportCheckProperties);
    options.checkValues = GetSettingBool(setting::ExportCheckValues);
    options.commentErrors = GetSettingBool(setting::ExportCommentErrs);
    options.colonStr = GetSettingString(setting::ColonStr);
    return options;
}

} // namespace skelmar
