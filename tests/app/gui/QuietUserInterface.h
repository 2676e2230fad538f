#pragma once

// Stand-ins for the main window's dialogs in tests: questions go to
// FakePrompt, every file dialog is cancelled and nothing is handed to
// other programs, so no test ever waits on a modal dialog.

#include "app/gui/ToolPanels.h"
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "editor/gui/DocumentCommands.h"

namespace skelmar::test {

class NoFileDialogs : public IFileDialogs
{
public:
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &, bool) override
    {
        return {};
    }
    QString ChooseSaveFile(const QString &, const QString &, const QString &, const QString &,
                           const QString &) override
    {
        return {};
    }
};

class NoOpener : public IDocumentOpener
{
public:
    void OpenWithSystem(const QString &) override {}
    void OpenInHtmlEditor(const QString &) override {}
};

} // namespace skelmar::test
