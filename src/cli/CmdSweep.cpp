// skelmar-cli sweep: reformats a style sheet with a saved Style Sweeper.
#include "cli/CliCommand.h"
#include "cli/CliFiles.h"
#include "cli/CliSettings.h"
#include "cli/StandardOutput.h"
#include "definitions/DefinitionFolder.h"
#include "model/TextFile.h"
#include "sweeper/Sweeper.h"
#include "sweeper/SweeperStoreOptions.h"

#include <QFileInfo>

namespace skelmar::cli {

namespace {

// This text is registered with the command below and is also what "skelmar-cli help sweep" points
// to. The exit statuses it lists match the returns in Run: findings for braces or quotes that do
// not pair, and usage for every other failure.
const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli sweep [--sweeper NAME | --settings FILE.sks] [--defs-dir DIR]\n"
    "                         [--no-user-settings] FILE [-o OUT | --in-place]\n\n"
    "Reformats the style sheet FILE (\"-\" reads standard input) with a Style Sweeper: the\n"
    "sweeper NAME from the sweepers folders, the settings file FILE.sks, or by default the\n"
    "active sweeper (\"Skelmar Default\" unless the user chose another). The result goes to\n"
    "standard output, to OUT, or back into FILE with --in-place; files are written whole or\n"
    "not at all, in FILE's own encoding and line-break style.\n"
    "  --defs-dir DIR       style definitions folder (for sweepers that order by group)\n"
    "  --no-user-settings   ignore the user's settings (tabs, ColonStr, colour case, folders)\n"
    "Exit status: 0 swept (or nothing to change), 1 the sheet cannot be swept (braces or\n"
    "quotes do not pair; nothing is written), 2 bad usage, unknown sweeper or definition,\n"
    "unreadable input or a file that could not be written.");

// Holds the parsed command line; an empty string means the option was not given. Before Run reads
// files, ParseArgs has made sure it holds exactly one entry.
struct Args
{
    QString sweeper;
    QString settingsFile;
    QString defsDir;
    QString output;
    bool inPlace = false;
    bool userSettings = true;
    QStringList files;
};

// Consumes the argument after the option at i by advancing i, so the caller's loop skips it. When
// the option is the last argument, it reports the missing value and leaves i unchanged. A value
// that starts with '-' is taken as it is.
bool TakeValue(const QStringList &args, qsizetype &i, QString &value, CliIo &io)
{
    if (i + 1 >= args.size()) {
        io.err << "skelmar-cli sweep: " << args.at(i) << " needs a value\n";
        return false;
    }
    value = args.at(++i);
    return true;
}

// Options may come before or after FILE. A lone "-" counts as FILE, and any other argument
// starting with '-' that is not a known option is rejected. The checks after the loop run only
// once every argument has been read.
bool ParseArgs(const QStringList &args, Args &parsed, CliIo &io)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // ok stays true for flags and files; only a failed TakeValue clears it, which ends the
        // parse at once.
        bool ok = true;
        if (arg == QLatin1String("--sweeper"))
            ok = TakeValue(args, i, parsed.sweeper, io);
        else if (arg == QLatin1String("--settings"))
            ok = TakeValue(args, i, parsed.settingsFile, io);
        else if (arg == QLatin1String("--defs-dir"))
            ok = TakeValue(args, i, parsed.defsDir, io);
        else if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            ok = TakeValue(args, i, parsed.output, io);
        else if (arg == QLatin1String("--in-place"))
            parsed.inPlace = true;
        else if (arg == QLatin1String("--no-user-settings"))
            parsed.userSettings = false;
        else if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            io.err << "skelmar-cli sweep: unknown option '" << arg << "'\n";
            return false;
        } else
            parsed.files << arg;
        if (!ok)
            return false;
    }
    // Both no file and several files fail, because one run sweeps one sheet.
    if (parsed.files.size() != 1) {
        io.err << "skelmar-cli sweep: expected one FILE (see skelmar-cli help sweep)\n";
        return false;
    }
    if (!parsed.sweeper.isEmpty() && !parsed.settingsFile.isEmpty()) {
        io.err << "skelmar-cli sweep: --sweeper and --settings exclude each other\n";
        return false;
    }
    // --in-place needs a real file to write back to. Standard input ("-") has none, and -o would
    // name a second target, so either one makes the combination a usage error.
    if (parsed.inPlace && (!parsed.output.isEmpty() || parsed.files.first() == QLatin1String("-"))) {
        io.err << "skelmar-cli sweep: --in-place needs a FILE and no -o\n";
        return false;
    }
    return true;
}

// A --settings file wins outright and the sweeper folders are never searched. Otherwise the name
// comes from --sweeper or, when that is absent, from the active sweeper of the Settings that Run
// passes in.
bool LoadSettings(const Args &args, const Settings &userSettings, TqsSweeperSettings &settings, CliIo &io)
{
    if (!args.settingsFile.isEmpty()) {
        QString error;
        if (!LoadSweeperFile(args.settingsFile, settings, &error)) {
            io.err << "skelmar-cli sweep: " << error << '\n';
            return false;
        }
        return true;
    }
    // The same folders are used for the lookup and for the error message, so the message lists
    // exactly where the name was searched.
    const SweeperFolders folders = SweeperFoldersFromSettings(userSettings);
    const QString name = args.sweeper.isEmpty() ? userSettings.ActiveSweeper() : args.sweeper;
    if (!LoadSweeper(folders, name, settings)) {
        io.err << "skelmar-cli sweep: no sweeper named \"" << name << "\" (looked in " << folders.user
               << " and " << folders.shipped << ")\n";
        return false;
    }
    return true;
}

// The steps run so that nothing is written until the sweep has succeeded: parse, reject -o when it
// names the input, load the sweeper, read and decode the input, sweep, then write. Every failure
// before the write returns at once, so a sheet that cannot be swept leaves both FILE and OUT
// untouched.
int Run(const QStringList &argList, CliIo &io)
{
    Args args;
    if (!ParseArgs(argList, args, io))
        return kExitUsage;
    const QString &input = args.files.first();
    // This is checked before anything is loaded, so pointing -o at FILE is a usage error even when
    // the sweep would fail.
    if (OutputOverwritesInput(args.output, input)) {
        io.err << "skelmar-cli sweep: -o names the input file; use --in-place to overwrite it\n";
        return kExitUsage;
    }
    const Settings userSettings = SettingsForRun(args.userSettings);
    TqsSweeperSettings settings;
    if (!LoadSettings(args, userSettings, settings, io))
        return kExitUsage;

    DecodedText decoded;
    QString error;
    // decoded keeps the text together with its format. That format supplies the line break for the
    // sweep and the encoding for every way the result is written out.
    if (!ReadTextFile(input, &decoded, &error, io.inputLimit)) {
        io.err << "skelmar-cli sweep: " << error << '\n';
        return kExitUsage;
    }
    // The sweep starts from the user's sweep options, and the lines below override only what a
    // command line run needs.
    SweepOptions options = SweepOptionsFromSettings(userSettings);
    options.warnMedia = false; // nobody to ask; the sweep handles @media blocks whole
    options.prompt = nullptr;
    // --defs-dir replaces only the definitions folder; without it, the folder taken from the
    // settings stays.
    if (!args.defsDir.isEmpty())
        options.cssDefDir = args.defsDir;
    // The swept text uses the input's own line break, so a file with CRLF breaks comes out with
    // CRLF breaks.
    options.lineBreak = LineBreakText(decoded.format.lineBreak);

    const SweepResult result = SweepStyleSheet(settings, decoded.text, options);
    // Braces or quotes that do not pair are findings in the sheet, while a missing group
    // definition is a setup error. Every other outcome, Unchanged included, goes on to writing.
    switch (result.outcome) {
    case SweepOutcome::BraceMismatch:
    case SweepOutcome::MissingQuote:
        io.err << "skelmar-cli sweep: " << input << ": " << result.message << '\n';
        return kExitFindings;
    case SweepOutcome::GroupDefinitionMissing:
        io.err << "skelmar-cli sweep: cannot load the style definition \"" << settings.GroupDefName
               << "\" from " << options.cssDefDir << '\n';
        return kExitUsage;
    default:
        break;
    }
    // A selector warning is printed but does not stop the write or change the exit status.
    if (!result.selectorWarning.isEmpty())
        io.err << "skelmar-cli sweep: " << input << ": " << result.selectorWarning << '\n';

    // An empty target means neither --in-place nor -o was given.
    const QString target = args.inPlace ? input : args.output;
    if (target.isEmpty()) {
        // Standard output gets the input's own encoding, like a file would.
        if (!WriteStandardOutput(io.out, EncodeText(result.text, decoded.format), &error)) {
            io.err << "skelmar-cli sweep: cannot write standard output: " << error << '\n';
            return kExitUsage;
        }
        return kExitOk;
    }
    // An unchanged sheet is not rewritten in place, so FILE stays as it is. With -o, or on
    // standard output, the result is still written even when nothing changed.
    if (args.inPlace && result.outcome == SweepOutcome::Unchanged)
        return kExitOk;
    // The result is written with decoded.format, so OUT or FILE gets the input's encoding and line
    // breaks.
    if (!WriteTextAtomically(target, result.text, decoded.format, &error)) {
        io.err << "skelmar-cli sweep: " << error << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

// Registers the subcommand under "sweep" with its one-line summary, its usage text and Run.
const CliRegistration registration({QStringLiteral("sweep"),
                                    QStringLiteral("reformat a sheet with a saved Style Sweeper"), kUsage,
                                    Run});

} // namespace

} // namespace skelmar::cli
