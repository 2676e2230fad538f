/*
 * Starts an external browser or program after checking that its executable still exists, reporting
 * problems through IUserPrompt and starting through IProcessLauncher. A missing executable leads
 * to an offer to remove its record, and a start failure shows an error naming the program.
 */
#include "web/ExternalRun.h"

#include "base/UserPrompt.h"
#include "web/ExternalCommand.h"
#include "web/ProcessLauncher.h"
#include "web/WebTexts.h"

#include <QDir>
#include <QFileInfo>

namespace skelmar {

TqsRunOutcome RunExternalBrowser(const QString &name, const QString &path, const QString &document,
                                 IUserPrompt &prompt, IProcessLauncher &launcher)
{
    // With no document nothing starts at all, not even the default browser.
    if (document.isEmpty()) {
        prompt.ShowMessage(MessageKind::Error, webtext::sNoPreviewDocument.toString());
        return TqsRunOutcome::NoDocument;
    }
    const QString argument = BrowserDocumentArgument(document);
    if (path.isEmpty())
        return launcher.OpenWithSystem(argument) ? TqsRunOutcome::Started : TqsRunOutcome::NotStarted;
    if (!QFileInfo(path).isFile()) {
        // The record is removed only on Yes; the outcome is Missing either way, so the caller
        // knows nothing was started.
        if (prompt.Ask(MessageKind::Confirmation, webtext::sBrowserMissing.toString().arg(name),
                       PromptButtons::YesNo) == PromptAnswer::Yes)
            RemoveExternalBrowser(name);
        return TqsRunOutcome::Missing;
    }
    // The browser gets exactly one argument, the document, and starts in the current folder.
    if (launcher.Start(path, {argument}, QDir::currentPath()))
        return TqsRunOutcome::Started;
    prompt.ShowMessage(MessageKind::Error, webtext::sStartFailed.toString().arg(name));
    return TqsRunOutcome::NotStarted;
}

TqsRunOutcome RunExternalApp(const TqsAppRec &app, const QString &styleSheet, const QString &previewDocument,
                             IUserPrompt &prompt, IProcessLauncher &launcher)
{
    if (!QFileInfo(app.Path).isFile()) {
        if (prompt.Ask(MessageKind::Confirmation, webtext::sAppMissing.toString().arg(app.Name),
                       PromptButtons::YesNo) == PromptAnswer::Yes)
            RemoveExternalApp(app.Name);
        return TqsRunOutcome::Missing;
    }
    // Arguments come from the stored line with %1 and %2 filled in per argument; an empty line
    // gives no arguments.
    const QStringList arguments = AppArguments(app.CmdLine, styleSheet, previewDocument);
    // The program starts in the folder holding its executable.
    const QString folder = QFileInfo(app.Path).absolutePath();
    if (launcher.Start(app.Path, arguments, folder))
        return TqsRunOutcome::Started;
    prompt.ShowMessage(MessageKind::Error, webtext::sStartFailed.toString().arg(app.Name));
    return TqsRunOutcome::NotStarted;
}

} // namespace skelmar
