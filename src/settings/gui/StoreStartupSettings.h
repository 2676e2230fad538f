#pragma once

// The start-up settings read from and written to the settings store: the
// numbered settings through the settings cache, the restore records under
// `RestoreFiles` and the main window's position record under `WindowPos`.

#include "settings/gui/StartupSettings.h"

namespace skelmar {

class StoreStartupSettings : public StartupSettings
{
public:
    bool Bool(int id) const override;
    int Int(int id) const override;
    QString Str(int id) const override;
    void SetBool(int id, bool value) override;
    void SetInt(int id, int value) override;
    void Delete(int id) override;

    QStringList RestoreValueNames() const override;
    void AddRestoreValue(const QString &name) override;
    QString RestoreActiveFile(int pane) const override;
    void SetRestoreActiveFile(int pane, const QString &file) override;
    void DeleteRestoreRecords() override;

    void SaveWindowPosition(QWidget *window) override;
    void RestoreWindowPosition(QWidget *window) override;
};

} // namespace skelmar
