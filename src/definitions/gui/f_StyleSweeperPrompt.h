#pragma once

// Answers the core's questions and messages with message boxes, for the
// Style Sweeper and export dialogs.

#include "shell/UserPrompt.h"

class QWidget;

namespace skelmar {

class TqsMessageBoxPrompt : public IUserPrompt
{
public:
    explicit TqsMessageBoxPrompt(QWidget *parent) : m_parent(parent) {}
    void ShowMessage(MessageKind kind, const QString &text) override;
    PromptAnswer Ask(MessageKind kind, const QString &text, PromptButtons buttons) override;

private:
    QWidget *m_parent; // not owned
};

} // namespace skelmar
