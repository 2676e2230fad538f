/*
 * Implements the two concrete list dialogs. The browsers dialog loads names and paths as parallel
 * lists, adds Auto-Detect in the grid cell the base dialog left free, and saves names and paths as
 * parallel lists again. The programs dialog loads and saves whole records and asks before removing
 * a row. Both save through Saved, which supplies a general message when the store fails without
 * giving a reason.
 */
#include "web/gui/f_ExternalBrowsersDlg.h"

#include "base/UserPrompt.h"
#include "web/WebTexts.h"
#include "web/gui/f_AppEditDlg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>

namespace skelmar {

namespace {

bool Saved(bool ok, QString *errorMessage)
{
    // A reason already set by the store is kept.
    if (!ok && errorMessage && errorMessage->isEmpty())
        *errorMessage = webtext::sListNotSaved.toString();
    return ok;
}

} // namespace

TfExternalBrowsersDlg::TfExternalBrowsersDlg(IUserPrompt &prompt, QWidget *parent)
    : TqsProgramListDlg(prompt, false, parent), m_dataFolders(SystemDataFolders()),
      m_pathFolders(SystemPathFolders())
{
    setObjectName(QStringLiteral("TfExternalBrowsersDlg"));
    setWindowTitle(webtext::sExternalBrowsersCaption.toString());
    List()->setObjectName(QStringLiteral("lvwBrowsers"));
    auto *detect = new QPushButton(webtext::sBtnAutoDetect.toString(), this);
    detect->setObjectName(QStringLiteral("btnAutoDetect"));
    Grid()->addWidget(detect, 1, 2, Qt::AlignBottom);
    connect(detect, &QPushButton::clicked, this, &TfExternalBrowsersDlg::AutoDetect);
    QStringList names, paths;
    GetExternalBrowsers(names, paths);
    TqsAppRecArray rows;
    // Names and paths pair up by index, and browsers carry no command line.
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.append({names.at(i), paths.at(i), QString()});
    SetRows(rows);
}

void TfExternalBrowsersDlg::SetDetectionFolders(const QStringList &dataFolders,
                                                const QStringList &pathFolders)
{
    m_dataFolders = dataFolders;
    m_pathFolders = pathFolders;
}

void TfExternalBrowsersDlg::AutoDetect()
{
    const TqsAppRecArray rows = Rows();
    QStringList paths;
    QStringList names;
    for (const TqsAppRec &row : rows) {
        paths.append(row.Path);
        // Names are compared in lower case, so "Firefox" and "firefox" count as the same.
        names.append(row.Name.toLower());
    }
    bool added = false;
    for (const TqsFoundProgram &found : NewlyDetectedBrowsers(paths, m_dataFolders, m_pathFolders)) {
        // Two programs of one name: the second is told apart by its file.
        QString name = found.name;
        // Example: a found "firefox" at /usr/bin/firefox when "Firefox" is listed becomes "firefox
        // (firefox)". If that name is taken as well, the program is skipped.
        if (names.contains(name.toLower()))
            name += QStringLiteral(" (%1)").arg(QFileInfo(found.path).fileName());
        if (names.contains(name.toLower()))
            continue;
        // Recording the name also keeps two finds in one run from taking the same name.
        names.append(name.toLower());
        AddRow({name, found.path, QString()});
        added = true;
    }
    // A run that finds nothing new leaves the changed flag as it was.
    if (added)
        MarkChanged();
}

TfAppEditDlg *TfExternalBrowsersDlg::MakeEditDialog()
{
    return new TfBrowserEditDlg(this);
}

bool TfExternalBrowsersDlg::SaveRows(const TqsAppRecArray &rows, QString *errorMessage)
{
    QStringList names, paths;
    for (const TqsAppRec &row : rows) {
        names.append(row.Name);
        paths.append(row.Path);
    }
    return Saved(SaveExternalBrowsers(names, paths, errorMessage), errorMessage);
}

TfExternalAppsDlg::TfExternalAppsDlg(IUserPrompt &prompt, QWidget *parent)
    : TqsProgramListDlg(prompt, true, parent)
{
    setObjectName(QStringLiteral("TfExternalAppsDlg"));
    setWindowTitle(webtext::sExternalAppsCaption.toString());
    List()->setObjectName(QStringLiteral("lvwApps"));
    TqsAppRecArray apps;
    GetExternalApps(apps);
    SetRows(apps);
}

TfAppEditDlg *TfExternalAppsDlg::MakeEditDialog()
{
    return new TfAppEditDlg(this);
}

bool TfExternalAppsDlg::ConfirmRemove(const TqsAppRec &app)
{
    // Only a Yes answer lets the row go.
    return Prompt().Ask(MessageKind::Confirmation, webtext::sRemoveApp.toString().arg(app.Name),
                        PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool TfExternalAppsDlg::SaveRows(const TqsAppRecArray &rows, QString *errorMessage)
{
    return Saved(SaveExternalApps(rows, errorMessage), errorMessage);
}

} // namespace skelmar
