// skelmar-cli validate: one declaration checked with one style definition.

#include "cli/DefinitionOptions.h"
#include "definitions/StyleDefCatalogue.h"

namespace skelmar::cli {

namespace {

// Looks up the definition named by --def and checks a declaration with it. The first positional
// argument is the property, and all the others together form the value.
int RunValidate(const QStringList &args, CliIo &io)
{
    DefinitionOptions options;
    if (!ParseDefinitionOptions(args, QStringLiteral("validate"), options, io))
        return kExitUsage;
    // Extra positional arguments are not an error; they become further words of the value.
    if (options.definition.isEmpty() || options.positional.size() < 2) {
        io.err << "skelmar-cli validate: usage: validate --def NAME PROPERTY VALUE\n";
        return kExitUsage;
    }
    // While the catalogue reads the definitions, each load problem it reports is written to
    // standard error through this prompt.
    StderrPrompt prompt(io.err);
    TqsStyleDefCatalogue catalogue(options.defsDir, &prompt);
    // The name given to --def is mapped to a definition file name first, so it can be the display
    // name in any case, as the usage text says.
    const TqsStyleDefinition *def = catalogue.GetDefinition(catalogue.DefinitionFileName(options.definition));
    if (!def) {
        io.err << "skelmar-cli validate: unknown definition '" << options.definition << "'\n";
        return kExitUsage;
    }
    // A value given as several arguments is one value with single blanks.
    const QString value = options.positional.mid(1).join(QLatin1Char(' '));
    QString message;
    // For example, "margin 0 auto" given as three arguments is checked as property "margin" with
    // value "0 auto". A failed check prints the definition's message on standard output, because
    // it is the command's result; the exit status tells valid and not valid apart.
    if (def->ValidateValue(options.positional.first(), value, message)) {
        io.out << "valid\n";
        return kExitOk;
    }
    io.out << message << '\n';
    return kExitFindings;
}

const CliRegistration kValidate{{
    QStringLiteral("validate"),
    QStringLiteral("validate one declaration with one style definition"),
    QStringLiteral("Usage: skelmar-cli validate --def NAME [--defs-dir DIR] PROPERTY VALUE\n\n"
                   "Prints \"valid\" or the definition's message for the declaration.\n\n"
                   "  --def NAME       the style definition (display name, any case)\n"
                   "  --defs-dir DIR   read the definitions of DIR instead of the shipped ones\n\n"
                   "Exit codes: 0 valid, 1 not valid, 2 bad usage or unknown definition."),
    RunValidate,
}};

} // namespace

} // namespace skelmar::cli
