#pragma once

// The "External Browsers" dialog and the "External Programs" dialog. Both
// change nothing stored until OK, which checks the whole list first; the
// browsers' Auto-Detect only adds rows.

#include "web/gui/ProgramListDialog.h"

namespace skelmar {

class TfExternalBrowsersDlg : public TqsProgramListDlg
{
    Q_OBJECT
public:
    explicit TfExternalBrowsersDlg(IUserPrompt &prompt, QWidget *parent = nullptr);

    // Where Auto-Detect looks (tests point it at a fake system).
    void SetDetectionFolders(const QStringList &dataFolders, const QStringList &pathFolders);
    // Adds the browsers found that the list lacks; writes nothing.
    void AutoDetect();

protected:
    TfAppEditDlg *MakeEditDialog() override;
    bool SaveRows(const TqsAppRecArray &rows, QString *errorMessage) override;

private:
    QStringList m_dataFolders;
    QStringList m_pathFolders;
};

class TfExternalAppsDlg : public TqsProgramListDlg
{
    Q_OBJECT
public:
    explicit TfExternalAppsDlg(IUserPrompt &prompt, QWidget *parent = nullptr);

protected:
    TfAppEditDlg *MakeEditDialog() override;
    bool ConfirmRemove(const TqsAppRec &app) override;
    bool SaveRows(const TqsAppRecArray &rows, QString *errorMessage) override;
};

} // namespace skelmar
