#pragma once

// The one stand-in for the user in tests: records every message and question
// and answers questions from a script, then with a fixed answer.

#include "base/UserPrompt.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace skelmar::test {

class FakePrompt : public IUserPrompt
{
public:
    explicit FakePrompt(PromptAnswer fallback = PromptAnswer::Cancel) : fallbackAnswer(fallback) {}

    void ShowMessage(MessageKind kind, const QString &text) override
    {
        messages << text;
        kinds.push_back(kind);
    }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons) override
    {
        questions << text;
        if (answers.empty())
            return fallbackAnswer;
        const PromptAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList messages;
    std::vector<MessageKind> kinds;
    QStringList questions;
    // Answered in order; once empty, every question gets fallbackAnswer.
    std::deque<PromptAnswer> answers;
    PromptAnswer fallbackAnswer;
};

} // namespace skelmar::test
