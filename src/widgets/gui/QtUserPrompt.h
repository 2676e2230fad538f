#pragma once

// The editor's answer to the core's questions and messages: message boxes
// over the main window.

#include "base/UserPrompt.h"

class QWidget;

namespace skelmar {

class QtUserPrompt : public IUserPrompt
{
public:
    explicit QtUserPrompt(QWidget *parent) : m_parent(parent) {}

    void ShowMessage(MessageKind kind, const QString &text) override;
    PromptAnswer Ask(MessageKind kind, const QString &text, PromptButtons buttons) override;

private:
    QWidget *m_parent; // not owned; the dialogs' parent
};

} // namespace skelmar
