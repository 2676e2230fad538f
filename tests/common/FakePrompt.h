#pragma once

// The one stand-in for the user in tests: records every message and question
// and answers questions from a script, then with a fixed answer.

#include "base/UserPrompt.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

namespace skelmar::test {

class FakePrompt : public IUserPrompt
{
public:
    explicit FakePrompt(PromptAnswer fallback = PromptAnswer::Cancel) : fallbackAnswer(fallback) {}

    void ShowMessage(MessageKind kind, const QString &text) override
    {
        messages << text;
        said << text;
        kinds.push_back(kind);
    }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons offered) override
    {
        questions << text;
        said << text;
        buttons.push_back(offered);
        if (answers.empty() && agreeToEverything)
            return offered == PromptButtons::Ok || offered == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                                                      : PromptAnswer::Yes;
        if (answers.empty())
            return fallbackAnswer;
        const PromptAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList messages;
    std::vector<MessageKind> kinds;
    QStringList questions;
    // Messages and questions together, in the order they came.
    QStringList said;
    std::vector<PromptButtons> buttons; // offered with each question
    // Answered in order; once empty, every question gets fallbackAnswer.
    std::deque<PromptAnswer> answers;
    PromptAnswer fallbackAnswer;
    // Once the script is used up: Yes, or OK where the question has no Yes.
    bool agreeToEverything = false;
};

inline std::unique_ptr<FakePrompt> AgreeingPrompt()
{
    auto prompt = std::make_unique<FakePrompt>();
    prompt->agreeToEverything = true;
    return prompt;
}

} // namespace skelmar::test
