// skelmar-cli colors FILE: the colours of a style sheet with how often each
// occurs, written in the user's notation.
#include "cli/CliCommand.h"
#include "cli/CliSettings.h"
#include "model/TextFile.h"
#include "model/u_CssColorExtract.h"
#include "settings/SettingsOptions.h"

namespace skelmar::cli {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli colors [--format hex|rgb|percent|name] [--no-names] [--lower-names]\n"
    "                          [--lower-hex] [--no-user-settings] FILE\n\n"
    "Lists the distinct colours of the style sheet FILE (\"-\" reads standard input) in order of\n"
    "first appearance, one a line: COLOR<TAB>COUNT, followed by <TAB>body-text and/or\n"
    "body-background when a body rule uses the colour for its text or background.\n"
    "  --format      notation: hex (#RRGGBB, the default), rgb (rgb(r, g, b)),\n"
    "                percent (rgb(r%, g%, b%)) or name (a colour name when there is one)\n"
    "  --no-names    do not write the 16 standard colours by name\n"
    "  --lower-names write colour names in lower case\n"
    "  --lower-hex   write hexadecimal colours in lower case\n"
    "Exit status: 0 success, 2 bad usage or unreadable file.");

// Looks up the notation by its exact lower-case name. On an unknown name it returns false and
// leaves *format as it was.
bool ParseFormat(const QString &name, int *format)
{
    static const std::pair<const char *, int> kFormats[] = {
        {"hex", cfHex}, {"rgb", cfRgb}, {"percent", cfRgbPercent}, {"name", cfName}};
    for (const auto &[text, value] : kFormats) {
        if (name == QLatin1String(text)) {
            *format = value;
            return true;
        }
    }
    return false;
}

// --no-user-settings is looked for before the loop, so it applies wherever it stands. The flags in
// the loop then always override the settings-based options, never the reverse.
int Run(const QStringList &args, CliIo &io)
{
    // The user's notation unless the run must be reproducible.
    TqsColorOptions options =
        ColorOptionsFromSettings(SettingsForRun(!args.contains(QLatin1String("--no-user-settings"))));
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Already handled above; skipped here so it is not taken for an unknown option.
        if (arg == QLatin1String("--no-user-settings")) {
            continue;
        } else if (arg == QLatin1String("--no-names")) {
            options.useColorNames = false;
        } else if (arg == QLatin1String("--lower-names")) {
            options.lcaseColorNames = true;
        } else if (arg == QLatin1String("--lower-hex")) {
            options.lcaseColorHex = true;
        } else if (arg == QLatin1String("--format")) {
            // A missing value and an unknown one get the same message; a valid value is consumed
            // by the ++i below.
            if (i + 1 >= args.size() || !ParseFormat(args.at(i + 1), &options.colorFormat)) {
                io.err << "skelmar-cli colors: --format needs one of hex, rgb, percent, name\n";
                return kExitUsage;
            }
            ++i;
        } else if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            io.err << "skelmar-cli colors: unknown option '" << arg << "'\n";
            return kExitUsage;
        } else {
            files << arg;
        }
    }
    // Exactly one FILE; zero or several are bad usage.
    if (files.size() != 1) {
        io.err << "skelmar-cli colors: expected one FILE (see skelmar-cli help colors)\n";
        return kExitUsage;
    }
    DecodedText decoded;
    QString error;
    if (!ReadTextFile(files.first(), &decoded, &error, io.inputLimit)) {
        io.err << "skelmar-cli colors: " << error << '\n';
        return kExitUsage;
    }
    TqsExtractColorRecArray found;
    TqsExtractColorSummaryRecArray summary;
    // The summary holds one entry per distinct colour in order of first appearance, which is the
    // order written.
    ExtractColors(decoded.text, found, summary);
    for (const TqsExtractColorSummaryRec &entry : std::as_const(summary)) {
        // Each line is the colour in the chosen notation, a tab and its count, then optionally a
        // tab and the body flags joined by commas. Example: a colour used for both body text and
        // background gets "body-text,body-background".
        io.out << ColorToText(entry.Color, options) << '\t' << entry.Count;
        QStringList flags;
        if (entry.IsBodyText)
            flags << QStringLiteral("body-text");
        if (entry.IsBodyBackground)
            flags << QStringLiteral("body-background");
        if (!flags.isEmpty())
            io.out << '\t' << flags.join(u',');
        io.out << '\n';
    }
    return kExitOk;
}

const CliRegistration registration({QStringLiteral("colors"),
                                    QStringLiteral("the colours of a sheet with how often each occurs"),
                                    kUsage, Run});

} // namespace

} // namespace skelmar::cli
