#include "export/ExportStoreOptions.h"

#include "settings/Settings.h"

namespace skelmar {

ExportOptions ExportOptionsFromSettings(const Settings &settings)
{
    ExportOptions options;
    options.checkSelectors = settings.ExportCheckSelectors();
    options.checkProperties = settings.ExportCheckProperties();
    options.checkValues = settings.ExportCheckValues();
    options.commentErrors = settings.ExportCommentErrs();
    options.colonStr = settings.ColonStr();
    return options;
}

} // namespace skelmar
