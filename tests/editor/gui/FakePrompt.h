#pragma once

// Answers the editor's questions from a script and records what was shown.

#include "editor/gui/DocumentCommands.h"
#include "shell/UserPrompt.h"

#include <QStringList>

#include <deque>

namespace skelmar::test {

class FakePrompt : public IUserPrompt
{
public:
    void ShowMessage(MessageKind kind, const QString &text) override
    {
        messages << text;
        kinds.push_back(kind);
    }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons) override
    {
        questions << text;
        if (answers.empty())
            return PromptAnswer::Cancel;
        const PromptAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList messages;
    std::vector<MessageKind> kinds;
    QStringList questions;
    std::deque<PromptAnswer> answers;
};

class FakeDialogs : public IFileDialogs
{
public:
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &filter, bool) override
    {
        lastFilter = filter;
        return openAnswer;
    }
    QString ChooseSaveFile(const QString &, const QString &proposed, const QString &,
                           const QString &) override
    {
        lastProposed = proposed;
        return saveAnswer;
    }

    QStringList openAnswer;
    QString saveAnswer;
    QString lastFilter;
    QString lastProposed;
};

} // namespace skelmar::test
