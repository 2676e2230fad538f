/*
 * Keeps the editor's session records in the settings store. File names to reopen and the split
 * mode are values of the RestoreFiles key, and each pane's active file is a value of its
 * ActiveFiles sub-key. The main window's placement lives under WindowPos. Every method rebuilds
 * its key path from SettingsRootKey on each call and passes the work to the registry helpers.
 */
#include "settings/gui/StoreSessionState.h"

#include "settings/gui/u_RegProcsGui.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

namespace {

QString RestoreKey()
{
    return SettingsRootKey() + QStringLiteral("\\RestoreFiles");
}
// A sub-key of the restore key, so DeleteRestoreRecords removes the active files along with the
// other restore records.
QString ActiveFilesKey()
{
    return RestoreKey() + QStringLiteral("\\ActiveFiles");
}

QString WindowPosKey()
{
    return SettingsRootKey() + QStringLiteral("\\WindowPos");
}

} // namespace

QStringList StoreSessionState::RestoreValueNames() const
{
    QStringList names;
    RegReadList(RestoreKey(), names);
    return names;
}

void StoreSessionState::AddRestoreValue(const QString &name)
{
    RegWriteString(RestoreKey(), name, QString());
}

QString StoreSessionState::RestoreActiveFile(int pane) const
{
    return RegReadString(ActiveFilesKey(), QString::number(pane), QString());
}

void StoreSessionState::SetRestoreActiveFile(int pane, const QString &file)
{
    RegWriteString(ActiveFilesKey(), QString::number(pane), file);
}

int StoreSessionState::RestoreSplitMode() const
{
    // An absent or non-numeric value reads as 0, since toInt gives 0 for empty or unparsable text.
    return RegReadString(RestoreKey(), QStringLiteral("SplitMode"), QString()).toInt();
}

void StoreSessionState::SetRestoreSplitMode(int mode)
{
    RegWriteString(RestoreKey(), QStringLiteral("SplitMode"), QString::number(mode));
}

void StoreSessionState::DeleteRestoreRecords()
{
    RegDeleteKey(RestoreKey());
}

void StoreSessionState::SaveWindowPosition(QWidget *window)
{
    SaveFormPosition(window, WindowPosKey());
}

void StoreSessionState::RestoreWindowPosition(QWidget *window)
{
    RestoreFormPosition(window, WindowPosKey(), QString(), /*keepWhenMissing=*/true);
}

} // namespace skelmar
