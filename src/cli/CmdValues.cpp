// skelmar-cli values: the value list completion and the inspector offer for
// a property.

#include "cli/DefinitionOptions.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/StyleDefCatalogue.h"

namespace skelmar::cli {

namespace {

// Prints the display values of one property of one definition, one per line, in the order
// GetDisplayValues fills them.
int RunValues(const QStringList &args, CliIo &io)
{
    DefinitionOptions options;
    if (!ParseDefinitionOptions(args, QStringLiteral("values"), options, io))
        return kExitUsage;
    // Exactly one positional argument, the property name, is allowed; none or several is a usage
    // error. This differs from validate, which joins the extra arguments into a value.
    if (options.definition.isEmpty() || options.positional.size() != 1) {
        io.err << "skelmar-cli values: usage: values --def NAME PROPERTY\n";
        return kExitUsage;
    }
    StderrPrompt prompt(io.err);
    TqsStyleDefCatalogue catalogue(options.defsDir, &prompt);
    const TqsStyleDefinition *def = catalogue.GetDefinition(catalogue.DefinitionFileName(options.definition));
    if (!def) {
        io.err << "skelmar-cli values: unknown definition '" << options.definition << "'\n";
        return kExitUsage;
    }
    TqsCssPropertyDef property;
    // An unknown property is a usage error. It is reported with the shared sPropertyNotExists
    // text, with the property name filled in.
    if (!def->FindProperty(options.positional.first(), &property)) {
        io.err << "skelmar-cli values: " << deftext::sPropertyNotExists.arg(options.positional.first())
               << '\n';
        return kExitUsage;
    }
    TqsCssDisplayValueArray values;
    // The list is built from the property's ValueText, so keywords, colour names and picker labels
    // come out as the definition describes them.
    def->GetDisplayValues(property.ValueText, 0, values);
    // Only each entry's Text is printed. An empty list prints nothing and still exits with
    // kExitOk.
    for (const TqsCssDisplayValue &value : values)
        io.out << value.Text << '\n';
    return kExitOk;
}

const CliRegistration kValues{{
    QStringLiteral("values"),
    QStringLiteral("the values completion and the inspector offer for a property"),
    QStringLiteral("Usage: skelmar-cli values --def NAME [--defs-dir DIR] PROPERTY\n\n"
                   "Prints the property's value list, one entry per line: keywords, colour\n"
                   "names, generic families and the picker labels (\"Length...\", \"Color...\").\n\n"
                   "  --def NAME       the style definition (display name, any case)\n"
                   "  --defs-dir DIR   read the definitions of DIR instead of the shipped ones\n\n"
                   "Exit codes: 0 listed, 2 bad usage, unknown definition or unknown property."),
    RunValues,
}};

} // namespace

} // namespace skelmar::cli
