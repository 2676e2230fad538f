#pragma once

// Options shared by the subcommands that work with style definitions
// (defs, validate, values): --defs-dir DIR and --def NAME, and a prompt that
// writes the catalogue's load problems to standard error.

#include "base/UserPrompt.h"
#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>

namespace skelmar::cli {

struct DefinitionOptions
{
    QString defsDir;        // ends in '/'
    QString definition;     // --def NAME; empty when not given
    QStringList positional; // everything that is not an option
};

// Parses the arguments; false (with a message on stderr) for an unknown
// option or one without its value.
bool ParseDefinitionOptions(const QStringList &args, const QString &command, DefinitionOptions &options,
                            CliIo &io);

// Writes each message the core shows to standard error.
class StderrPrompt : public IUserPrompt
{
public:
    explicit StderrPrompt(QTextStream &err) : m_err(err) {}
    void ShowMessage(MessageKind kind, const QString &text) override;
    PromptAnswer Ask(MessageKind kind, const QString &text, PromptButtons buttons) override;
    int MessageCount() const { return m_count; }

private:
    QTextStream &m_err;
    int m_count = 0;
};

} // namespace skelmar::cli
