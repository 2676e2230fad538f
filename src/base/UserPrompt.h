#pragma once

// How the core asks the user something or tells them something. The core never
// shows a dialog: the editor answers with message boxes, skelmar-cli from its
// flags and standard error, tests with a fake that records the questions.

#include <QString>

namespace skelmar {

enum class MessageKind
{
    Warning,
    Error,
    Information,
    Confirmation
};

enum class PromptButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesYesToAllCancel,
    // Closing many documents: "No to All" answers No for the rest of them.
    YesNoCancelNoToAll,
    // A replacement prompt: "All" (answered YesToAll) stops asking.
    YesNoCancelAll
};

enum class PromptAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    YesToAll,
    NoToAll
};

class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;

    // Shows a message; returns when the user has read it (or at once).
    virtual void ShowMessage(MessageKind kind, const QString &text) = 0;

    // Asks a question; returns the button the user chose.
    virtual PromptAnswer Ask(MessageKind kind, const QString &text, PromptButtons buttons) = 0;
};

// Reports progress of a long operation and whether the user cancelled it.
class IProgress
{
public:
    virtual ~IProgress() = default;
    virtual void SetProgress(int done, int total, const QString &what) = 0;
    virtual bool IsCancelled() const = 0;
};

} // namespace skelmar
