// skelmar-cli defs: the style definitions of the definitions folder, with
// their files and numbers of properties. Also holds the option parsing the
// definition subcommands share.

#include "base/AppPaths.h"
#include "cli/DefinitionOptions.h"
#include "definitions/StyleDefCatalogue.h"

#include <QDir>

namespace skelmar::cli {

// Shared by the definition subcommands: fills options from args and checks that the definitions
// folder exists. It returns false after a message naming the command. The folder defaults to
// cssdefs under the program's data folder.
bool ParseDefinitionOptions(const QStringList &args, const QString &command, DefinitionOptions &options,
                            CliIo &io)
{
    options.defsDir = AppPaths::DataFolder() + QStringLiteral("cssdefs/");
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Checked before the branches, so an option at the end of the list is reported instead of
        // reading past it.
        const bool takesValue = arg == QLatin1String("--defs-dir") || arg == QLatin1String("--def");
        if (takesValue && i + 1 >= args.size()) {
            io.err << "skelmar-cli " << command << ": " << arg << " needs a value\n";
            return false;
        }
        if (arg == QLatin1String("--defs-dir")) {
            // Given a trailing separator, like the default folder.
            options.defsDir = WithTrailingSeparator(args.at(++i));
        } else if (arg == QLatin1String("--def")) {
            options.definition = args.at(++i);
        } else if (arg == QLatin1String("--no-user-settings")) {
            // These subcommands read no user settings.
        } else if (arg.startsWith(QLatin1String("--"))) {
            io.err << "skelmar-cli " << command << ": unknown option " << arg << '\n';
            return false;
        } else {
            // Anything without a double dash, including single-dash arguments such as -x, is
            // positional and left to the subcommand to judge.
            options.positional << arg;
        }
    }
    // A missing folder is bad usage for every definition subcommand.
    if (!QDir(options.defsDir).exists()) {
        io.err << "skelmar-cli " << command << ": no definitions folder " << options.defsDir << '\n';
        return false;
    }
    return true;
}

void StderrPrompt::ShowMessage(MessageKind, const QString &text)
{
    // CRLF line breaks in a message become LF before it is printed, and each message is counted
    // for the caller's exit status.
    m_err << "skelmar-cli: " << QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
    ++m_count;
}

PromptAnswer StderrPrompt::Ask(MessageKind kind, const QString &text, PromptButtons)
{
    ShowMessage(kind, text);
    // Every question is printed and answered Cancel. It counts as a message too, since ShowMessage
    // does the counting.
    return PromptAnswer::Cancel;
}

namespace {

int RunDefs(const QStringList &args, CliIo &io)
{
    DefinitionOptions options;
    if (!ParseDefinitionOptions(args, QStringLiteral("defs"), options, io))
        return kExitUsage;
    // defs takes only --defs-dir; a positional argument or --def is rejected.
    if (!options.positional.isEmpty() || !options.definition.isEmpty()) {
        io.err << "skelmar-cli defs: takes no arguments besides --defs-dir\n";
        return kExitUsage;
    }
    StderrPrompt prompt(io.err);
    TqsStyleDefCatalogue catalogue(options.defsDir, &prompt);
    QStringList names;
    // ListDefinitions returning false is treated as a folder without definitions.
    if (!catalogue.ListDefinitions(names)) {
        io.err << "skelmar-cli defs: no style definitions in " << options.defsDir << '\n';
        return kExitUsage;
    }
    for (const QString &name : names) {
        const QString file = catalogue.DefinitionFileName(name);
        // A definition that cannot be loaded gives a null pointer and is listed with "-" as its
        // property count.
        const TqsStyleDefinition *def = catalogue.GetDefinition(file);
        io.out << name << '\t' << file << '\t'
               << (def ? QString::number(def->PropertyCount()) : QStringLiteral("-")) << '\n';
    }
    // A definition that failed to load or loaded with problems was reported.
    return prompt.MessageCount() > 0 ? kExitFindings : kExitOk;
}

const CliRegistration kDefs{{
    QStringLiteral("defs"),
    QStringLiteral("list the style definitions with their files and numbers of properties"),
    QStringLiteral("Usage: skelmar-cli defs [--defs-dir DIR]\n\n"
                   "Prints one line per style definition: display name, file and number of\n"
                   "properties, separated by tabs (\"-\" for a definition that cannot be read).\n"
                   "Problems found while loading are written to standard error.\n\n"
                   "  --defs-dir DIR   read the definitions of DIR instead of the shipped ones\n\n"
                   "Exit codes: 0 all definitions loaded cleanly, 1 a definition has problems,\n"
                   "2 bad usage or no definitions."),
    RunDefs,
}};

} // namespace

} // namespace skelmar::cli
