/*
 * Serves the start-up settings from the settings store. Numbered settings go through the shared
 * setting getters and setters. Restore records and the window placement use the same key paths as
 * StoreSessionState, so both classes read and write the same records. Each call builds its key
 * path afresh, and the object itself holds no state.
 */
#include "settings/gui/StoreStartupSettings.h"

#include "settings/gui/u_RegProcsGui.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

namespace {

QString RestoreKey()
{
    return SettingsRootKey() + QStringLiteral("\\RestoreFiles");
}
QString ActiveFilesKey()
{
    return RestoreKey() + QStringLiteral("\\ActiveFiles");
}

QString WindowPosKey()
{
    return SettingsRootKey() + QStringLiteral("\\WindowPos");
}

} // namespace

bool StoreStartupSettings::Bool(int id) const
{
    return GetSettingBool(id);
}
int StoreStartupSettings::Int(int id) const
{
    return GetSettingInt(id);
}
QString StoreStartupSettings::Str(int id) const
{
    return GetSettingString(id);
}
void StoreStartupSettings::SetBool(int id, bool value)
{
    // The call resolves to the bool overload of SetSetting; SetInt below reaches the int one, so
    // the argument type picks the stored kind.
    SetSetting(id, value);
}
void StoreStartupSettings::SetInt(int id, int value)
{
    SetSetting(id, value);
}
void StoreStartupSettings::Delete(int id)
{
    DeleteSetting(id);
}

QStringList StoreStartupSettings::RestoreValueNames() const
{
    QStringList names;
    RegReadList(RestoreKey(), names);
    return names;
}

void StoreStartupSettings::AddRestoreValue(const QString &name)
{
    // The file name itself is the value name and the data stays empty, so RestoreValueNames gets
    // the list back as value names.
    RegWriteString(RestoreKey(), name, QString());
}

QString StoreStartupSettings::RestoreActiveFile(int pane) const
{
    return RegReadString(ActiveFilesKey(), QString::number(pane), QString());
}

void StoreStartupSettings::SetRestoreActiveFile(int pane, const QString &file)
{
    RegWriteString(ActiveFilesKey(), QString::number(pane), file);
}

void StoreStartupSettings::DeleteRestoreRecords()
{
    RegDeleteKey(RestoreKey());
}

void StoreStartupSettings::SaveWindowPosition(QWidget *window)
{
    SaveFormPosition(window, WindowPosKey());
}

void StoreStartupSettings::RestoreWindowPosition(QWidget *window)
{
    RestoreFormPosition(window, WindowPosKey(), QString(), /*keepWhenMissing=*/true);
}

} // namespace skelmar
