// skelmar-cli export: a copy of a style sheet that keeps only what a target
// style definition supports.
#include "cli/CliCommand.h"
#include "cli/CliFiles.h"
#include "cli/CliSettings.h"
#include "cli/StandardOutput.h"
#include "definitions/DefinitionFolder.h"
#include "definitions/StyleDefCatalogue.h"
#include "export/Export.h"
#include "export/ExportStoreOptions.h"
#include "export/ExportTexts.h"
#include "model/TextFile.h"

#include <QFileInfo>

namespace skelmar::cli {

namespace {

const QString kUsage =
    QStringLiteral("Usage: skelmar-cli export --target NAME [--comment | --remove]\n"
                   "                          [--check selectors,properties,values] [--defs-dir DIR]\n"
                   "                          [--no-user-settings] FILE [-o OUT]\n\n"
                   "Writes a copy of the style sheet FILE (\"-\" reads standard input) that keeps only the\n"
                   "selectors, properties and values the style definition NAME supports; the rest is\n"
                   "commented out with the reason (--comment) or removed (--remove). --check names what is\n"
                   "checked. Without these options the user's settings decide (by default: properties and\n"
                   "values, commented out). @media blocks, @import and @font-face are carried over, and\n"
                   "comments inside rules; comments outside rules are not copied. What else is left out is\n"
                   "listed on standard error. The copy goes to standard output or to OUT\n"
                   "(written whole or not at all, in FILE's encoding and line-break style).\n"
                   "Exit status: 0 everything was supported, 1 something was commented out or removed,\n"
                   "2 bad usage, unknown definition, unreadable input or a file that could not be written.");

// Filled by ParseArgs; an empty string means the option was not given.
struct Args
{
    QString target;
    QString defsDir;
    QString output;
    QString checks;
    // 1 for --comment, 0 for --remove; when both are given, the later one wins.
    int comment = -1; // -1: from the settings
    bool userSettings = true;
    QStringList files;
};

bool ParseArgs(const QStringList &args, Args &parsed, CliIo &io)
{
    // Options that take a value only set value in this chain; the value is read after it, so they
    // all share one missing-value check.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString *value = nullptr;
        if (arg == QLatin1String("--target"))
            value = &parsed.target;
        else if (arg == QLatin1String("--defs-dir"))
            value = &parsed.defsDir;
        else if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            value = &parsed.output;
        else if (arg == QLatin1String("--check"))
            value = &parsed.checks;
        else if (arg == QLatin1String("--comment"))
            parsed.comment = 1;
        else if (arg == QLatin1String("--remove"))
            parsed.comment = 0;
        else if (arg == QLatin1String("--no-user-settings"))
            parsed.userSettings = false;
        else if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            io.err << "skelmar-cli export: unknown option '" << arg << "'\n";
            return false;
        } else
            parsed.files << arg;
        if (value) {
            if (i + 1 >= args.size()) {
                io.err << "skelmar-cli export: " << arg << " needs a value\n";
                return false;
            }
            *value = args.at(++i);
        }
    }
    // Both the target and exactly one FILE are required; -o stays optional.
    if (parsed.files.size() != 1 || parsed.target.isEmpty()) {
        io.err << "skelmar-cli export: expected --target NAME and one FILE (see skelmar-cli help export)\n";
        return false;
    }
    return true;
}

// Without --check the settings' choice stands. With it, all three checks are switched off first
// and only the listed ones come back on, e.g. "values, properties" checks values and properties
// but not selectors. Names are trimmed and empty items skipped.
bool ApplyChecks(const QString &list, ExportOptions &options, CliIo &io)
{
    if (list.isNull())
        return true;
    options.checkSelectors = options.checkProperties = options.checkValues = false;
    for (const QString &item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.trimmed();
        if (name == QLatin1String("selectors"))
            options.checkSelectors = true;
        else if (name == QLatin1String("properties"))
            options.checkProperties = true;
        else if (name == QLatin1String("values"))
            options.checkValues = true;
        else {
            io.err << "skelmar-cli export: --check takes selectors, properties and values, not '" << name
                   << "'\n";
            return false;
        }
    }
    return true;
}

int Run(const QStringList &argList, CliIo &io)
{
    Args args;
    if (!ParseArgs(argList, args, io))
        return kExitUsage;
    const QString &input = args.files.first();
    // Refused before the definition or the input is read.
    if (OutputOverwritesInput(args.output, input)) {
        io.err << "skelmar-cli export: -o names the input file; the input is never overwritten\n";
        return kExitUsage;
    }
    const Settings settings = SettingsForRun(args.userSettings);
    ExportOptions options = ExportOptionsFromSettings(settings);
    // Only an explicit --comment or --remove overrides the settings' choice.
    if (args.comment >= 0)
        options.commentErrors = args.comment == 1;
    if (!ApplyChecks(args.checks, options, io))
        return kExitUsage;
    // Every check switched off, by the settings or by a --check list with only empty items such as
    // ",", is bad usage.
    if (!options.checkSelectors && !options.checkProperties && !options.checkValues) {
        io.err << "skelmar-cli export: " << exporttexts::sNoCheckBox << '\n';
        return kExitUsage;
    }

    // --defs-dir wins over the settings' definitions folder. Here the folder is used as given,
    // with no separator appended.
    const QString folder = !args.defsDir.isEmpty() ? args.defsDir : DefinitionFolderFromSettings(settings);
    TqsStyleDefCatalogue catalogue(folder);
    const QString definitionFile = catalogue.DefinitionFileName(args.target);
    // A target name whose file is missing or cannot be loaded gives a null definition, reported
    // together with the folder searched.
    const TqsStyleDefinition *target = catalogue.GetDefinition(definitionFile);
    if (!target) {
        io.err << "skelmar-cli export: cannot load the style definition \"" << args.target << "\" from "
               << folder << '\n';
        return kExitUsage;
    }

    DecodedText decoded;
    QString error;
    if (!ReadTextFile(input, &decoded, &error, io.inputLimit)) {
        io.err << "skelmar-cli export: " << error << '\n';
        return kExitUsage;
    }
    // The copy keeps the input's line-break style; the input's encoding is reused when writing
    // below.
    options.lineBreak = LineBreakText(decoded.format.lineBreak);
    // The source name handed to the export is the absolute path, or a fixed label for standard
    // input.
    const QString source = input == QLatin1String("-") ? QStringLiteral("(standard input)")
                                                       : QFileInfo(input).absoluteFilePath();
    ExportReport report;
    const QString exported = ExportStyleSheetText(*target, source, decoded.text, options, &report);
    for (const QString &removed : std::as_const(report.removed))
        io.err << "skelmar-cli export: " << removed << '\n';
    // Flushed so the list of what was left out appears before the copy when both go to the
    // terminal.
    io.err.flush();

    // Without -o the copy is encoded in the input's format and written to standard output. With -o
    // it is written atomically in that format.
    if (args.output.isEmpty()) {
        if (!WriteStandardOutput(io.out, EncodeText(exported, decoded.format), &error)) {
            io.err << "skelmar-cli export: cannot write standard output: " << error << '\n';
            return kExitUsage;
        }
    } else if (!WriteTextAtomically(args.output, exported, decoded.format, &error)) {
        io.err << "skelmar-cli export: " << error << '\n';
        return kExitUsage;
    }
    // Status 1 when anything was commented out or removed, even though the copy was written.
    return report.commentedOut > 0 || !report.removed.isEmpty() ? kExitFindings : kExitOk;
}

const CliRegistration registration({QStringLiteral("export"),
                                    QStringLiteral("copy a sheet keeping what a target definition supports"),
                                    kUsage, Run});

} // namespace

} // namespace skelmar::cli
