#pragma once

// Running an external browser or program chosen from the menus: the
// executable is checked first (a missing one is offered for removal), then
// started with an argument list.

#include "web/u_ExternalBrowsers.h"

#include <QString>

namespace skelmar {

class IProcessLauncher;
class IUserPrompt;

enum class TqsRunOutcome
{
    Started,
    NotStarted, // the program could not be started (reported)
    Missing,    // the executable is gone (the user was asked about removing it)
    NoDocument  // nothing to show (reported)
};

// Opens a prepared document (path or address) in the browser at path; an
// empty path means the desktop's default browser.
TqsRunOutcome RunExternalBrowser(const QString &name, const QString &path, const QString &document,
                                 IUserPrompt &prompt, IProcessLauncher &launcher);

// Starts a program with its command line made into arguments (%1 the sheet,
// %2 the preview document); without arguments the program starts alone.
TqsRunOutcome RunExternalApp(const TqsAppRec &app, const QString &styleSheet, const QString &previewDocument,
                             IUserPrompt &prompt, IProcessLauncher &launcher);

} // namespace skelmar
