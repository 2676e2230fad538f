#pragma once

// What the welcome wizard's choices write. Every choice is stored the moment
// it is made; the wizard's own result (finished or skipped) changes nothing.
// The layout is not applied here: the main window does not exist yet, so the
// choice becomes the layout the window starts with.

#include <QString>
#include <QStringList>

namespace skelmar {

class Settings;

// On opening: a blank style sheet as start action, and the beginner layout
// for a user who has no layout of his own from an earlier session.
void PrepareWelcomeChoices(Settings &settings);

// The layout the main window starts with: "Beginner", "Default" or "Minimal".
void ChooseWelcomeLayout(Settings &settings, const QString &layout);

// The files to reopen at start-up are forgotten, so the start action chosen
// on the last page is what happens.
void ForgetRestoreFiles();

// With no preview files yet, the sample document of the preview folder is
// offered (and made the current one when none is chosen), when it is there.
void OfferSamplePreviewFile(Settings &settings);
// The current preview document; a name is also added to the preview files.
void SetWelcomePreviewFile(Settings &settings, const QString &name);

// With no external browsers configured, the browsers of this machine are
// stored. False when there were some already.
bool DetectBrowsersIfNone();

} // namespace skelmar
