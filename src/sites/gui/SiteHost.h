#pragma once

// What the site windows ask of the main window, which they never include:
// opening documents the way the editor opens them, the desktop's own
// programs, the status bar and help. The main window implements it
// (MainWindowSites.cpp); tests record the calls.

#include <QString>
#include <QStringList>

namespace skelmar {

class ISiteHost
{
public:
    virtual ~ISiteHost() = default;
    // Local style sheets into the editor, all together.
    virtual void OpenStyleSheets(const QStringList &files) = 0;
    // A style sheet at an address, through Open from Web.
    virtual void OpenStyleSheetFromWeb(const QString &address) = 0;
    // An HTML document in the user's HTML editor.
    virtual void OpenInHtmlEditor(const QString &file) = 0;
    // A file or address with the desktop's program for it.
    virtual void OpenWithSystem(const QString &fileOrAddress) = 0;
    // The file manager at the folder that holds the file.
    virtual void ShowInFileManager(const QString &file) = 0;
    // The status bar's message ("" clears) and progress (-1 ends it).
    virtual void ShowStatus(const QString &text) = 0;
    virtual void ShowProgress(int percent) = 0;
    virtual void ShowHelpTopic(int topic) = 0;
};

} // namespace skelmar
