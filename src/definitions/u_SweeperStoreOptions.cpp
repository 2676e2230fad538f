#include "definitions/u_SweeperStoreOptions.h"

#include "model/u_TextFile.h"
#include "shell/AppPaths.h"
#include "shell/AtomicFile.h"
#include "shell/u_SKSettings.h"

namespace skelmar {

SweepOptions SweepOptionsFromStore()
{
    SweepOptions options;
    options.warnMedia = GetSettingBool(setting::WarnMedia);
    options.useTabs = GetSettingBool(setting::UseTabs);
    options.tabWidth = GetSettingInt(setting::TabWidth);
    options.colonStr = GetSettingString(setting::ColonStr);
    options.lowerCaseHex = GetSettingBool(setting::LCaseColorHex);
    options.lowerCaseNames = GetSettingBool(setting::LCaseColorNames);
    options.cssDefDir = DefinitionFolderFromStore();
    return options;
}

SweeperFolders SweeperFoldersFromStore()
{
    return SweeperFolders::Default(GetSettingString(setting::Sweepers));
}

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

QString DefinitionFolderFromStore()
{
    const QString folder = GetSettingString(setting::CSSDefDir);
    return folder.isEmpty() ? ShippedDefinitionFolder() : WithTrailingSeparator(folder);
}

QString ShippedDefinitionFolder()
{
    return AppPaths::DataFolder() + QStringLiteral("cssdefs/");
}

bool WriteTextAtomically(const QString &path, const QString &text, const TextFileFormat &format,
                         QString *errorMessage)
{
    return WriteFileAtomically(path, EncodeText(text, format), std::nullopt, errorMessage);
}

} // namespace skelmar
