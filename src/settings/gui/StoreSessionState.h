#pragma once

// The session state kept in the settings store: the restore records under
// `RestoreFiles` and the main window's position record under `WindowPos`.

#include "settings/gui/SessionState.h"

namespace skelmar {

class StoreSessionState : public SessionState
{
public:
    QStringList RestoreValueNames() const override;
    void AddRestoreValue(const QString &name) override;
    QString RestoreActiveFile(int pane) const override;
    void SetRestoreActiveFile(int pane, const QString &file) override;
    int RestoreSplitMode() const override;
    void SetRestoreSplitMode(int mode) override;
    void DeleteRestoreRecords() override;

    void SaveWindowPosition(QWidget *window) override;
    void RestoreWindowPosition(QWidget *window) override;
};

} // namespace skelmar
