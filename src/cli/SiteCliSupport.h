#pragma once

// What the site and link subcommands share: the sites folder option and a
// prompt that answers from the command line.

#include "base/UserPrompt.h"
#include "cli/CliCommand.h"

namespace skelmar::cli {

// Messages go to standard error. A server error during a build skips the
// document (a script cannot answer), every other question is answered No.
class SiteCliPrompt : public IUserPrompt
{
public:
    SiteCliPrompt(QTextStream &err, QString command) : m_err(err), m_command(std::move(command)) {}
    void ShowMessage(MessageKind, const QString &text) override
    {
        m_err << "skelmar-cli " << m_command << ": "
              << QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
    }
    PromptAnswer Ask(MessageKind kind, const QString &text, PromptButtons buttons) override
    {
        ShowMessage(kind, text);
        return buttons == PromptButtons::YesYesToAllCancel ? PromptAnswer::Yes : PromptAnswer::No;
    }

private:
    QTextStream &m_err;
    QString m_command;
};

} // namespace skelmar::cli
