#pragma once

// Stand-ins for the main window's dialogs in tests: every question gets one
// scripted answer, every file dialog is cancelled and nothing is handed to
// other programs, so no test ever waits on a modal dialog.

#include "editor/gui/DocumentCommands.h"
#include "base/UserPrompt.h"
#include "app/gui/ToolPanels.h"

namespace skelmar::test {

class SilentPrompt : public IUserPrompt
{
public:
    explicit SilentPrompt(PromptAnswer answer = PromptAnswer::No) : m_answer(answer) {}
    void ShowMessage(MessageKind, const QString &) override {}
    PromptAnswer Ask(MessageKind, const QString &, PromptButtons) override { return m_answer; }

private:
    PromptAnswer m_answer;
};

class NoFileDialogs : public IFileDialogs
{
public:
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &, bool) override
    {
        return {};
    }
    QString ChooseSaveFile(const QString &, const QString &, const QString &, const QString &) override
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
