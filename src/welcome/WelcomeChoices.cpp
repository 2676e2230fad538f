/*
 * Writes the welcome wizard's choices straight into Settings and into the stored preview-file and
 * browser lists, each function on its own. Nothing here is undone later, so the sample file and
 * the browser search act only while their lists are still empty.
 */
#include "welcome/WelcomeChoices.h"

#include "layouts/LayoutNames.h"
#include "layouts/LayoutStore.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "web/DesktopEntries.h"
#include "web/u_ExternalBrowsers.h"

#include <QDir>
#include <QFileInfo>

namespace skelmar {

void PrepareWelcomeChoices(Settings &settings)
{
    // Start action 0 is set every time the wizard opens, replacing an earlier choice.
    settings.SetStartupAction(0);
    // The beginner layout is chosen only when no current layout is stored, so a returning user
    // keeps theirs.
    if (!TqsLayoutStore(settings.Layouts()).LayoutExists(kCurrentLayout.toString()))
        ChooseWelcomeLayout(settings, kBeginnerLayout.toString());
}

void ChooseWelcomeLayout(Settings &settings, const QString &layout)
{
    SetStartingLayout(settings, layout);
}

void ForgetRestoreFiles()
{
    RegDeleteKey(SettingsRootKey() + QStringLiteral("\\RestoreFiles"));
}

void OfferSamplePreviewFile(Settings &settings)
{
    // Acts only on an empty preview list, so a list the user already built is never added to.
    if (GetPreviewFileCount() != 0)
        return;
    const QString sample = QDir(settings.PreviewFileDir()).filePath(QStringLiteral("simple.htm"));
    if (!QFileInfo::exists(sample))
        return;
    AddPreviewFile(sample);
    if (settings.BrowsePreviewFile().isEmpty())
        settings.SetBrowsePreviewFile(sample);
}

void SetWelcomePreviewFile(Settings &settings, const QString &name)
{
    const QString trimmed = name.trimmed();
    // An empty or blank name clears the current preview file and adds nothing to the list.
    settings.SetBrowsePreviewFile(trimmed);
    if (!trimmed.isEmpty())
        AddPreviewFile(trimmed);
}

bool DetectBrowsersIfNone()
{
    if (GetExternalBrowserCount() != 0)
        return false;
    QStringList names, paths;
    for (const TqsFoundProgram &found : FindBrowsers(SystemDataFolders(), SystemPathFolders())) {
        // Names are compared without regard to case; the first path found for a name wins.
        if (!names.contains(found.name, Qt::CaseInsensitive)) {
            names.append(found.name);
            paths.append(found.path);
        }
    }
    if (!names.isEmpty())
        SaveExternalBrowsers(names, paths);
    // True even when the search found nothing, because the search itself was made.
    return true;
}

} // namespace skelmar
