#pragma once

// Handing documents to other programs: HTML and XML documents to the user's
// HTML editor, style sheets to this program, other documents to the
// desktop's program for them. Programs and launchers are never opened: a
// document handed over by a site view or a link could otherwise run code.

#include "editor/FileTypes.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace skelmar {

class IProcessLauncher;
class IUserPrompt;
class Settings;

// What EditInHtmlEditor works with; all must outlive the call.
struct TqsHtmlEditorPorts
{
    IUserPrompt *prompt = nullptr;
    IProcessLauncher *launcher = nullptr;
    // Opens a style sheet in this program (the running window, or a hand-over).
    std::function<bool(const QString &)> openInSkelmar;
    // Where the editor's name is looked up when it is not a path.
    QStringList pathFolders;
};

// Whether opening the file with the desktop would run something: a desktop
// entry, or a regular file the user may execute that is not a document of a
// kind the program knows.
bool IsProgramOrLauncher(const QString &file);

// The editor's executable: the setting as a path when it names an executable
// file, else looked up on PATH; empty when there is none.
QString ResolveHtmlEditor(const QString &defaultHtmlEditor, const QStringList &pathFolders);

// Opens a local document where it belongs (see above). Remote addresses are
// refused with a message; a missing editor falls back to the desktop's
// program for the document.
bool EditInHtmlEditor(const QString &file, const QString &defaultHtmlEditor, const TqsFileTypeSettings &types,
                      const TqsHtmlEditorPorts &ports);

// The key of the HTML editor history (the editors found or used).
QString HtmlEditorsKey();

// First-run detection: the HTML editors found replace the stored list, and
// the first becomes DefaultHtmlEditor. Returns the editors found.
QStringList DetectHtmlEditors(Settings &settings, const QStringList &dataFolders,
                              const QStringList &pathFolders);

} // namespace skelmar
