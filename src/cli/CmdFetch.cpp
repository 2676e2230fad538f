// skelmar-cli fetch URL [-o OUT]: a document over HTTP or HTTPS, fetched as
// "Open from Web" fetches it (the user's proxy, agent, time-out and login).
#include "base/AtomicFile.h"
#include "cli/CliCommand.h"
#include "cli/CliSettings.h"
#include "cli/StandardOutput.h"
#include "web/u_HTTP.h"

namespace skelmar::cli {

namespace {

// Downloads one document for the fetch subcommand and writes its bytes unchanged. Run first calls
// Parse to fill Args, then builds HTTP options from the settings chosen by --no-user-settings. The
// time-out is overridden only when --timeout was given, while the size cap from Args is always
// applied. Run makes a single Get call and sends the body either to standard output or atomically
// to the -o file. Every failure, from parsing through writing, returns kExitUsage, and success
// returns kExitOk.
const QString kUsage = QStringLiteral(
    "Usage: skelmar-cli fetch [--no-user-settings] [--timeout MS] [--max-size MB] URL [-o OUT]\n\n"
    "Downloads the document at URL (http or https only) and writes its bytes unchanged to OUT,\n"
    "or to standard output without -o. The proxy, user agent, time-out and login of the user's\n"
    "settings apply; the login is sent only to addresses inside the configured login domain.\n"
    "--timeout MS: give up when nothing arrives for MS milliseconds (default: the HTTPTimeout\n"
    "setting). --max-size MB: refuse a document larger than this (default 64).\n"
    "Exit status: 0 fetched, 2 bad usage, an address that is not http or https, an HTTP error\n"
    "(\"404: Not Found\"), a time-out, a network failure or an unwritable output.");

// Holds the parsed command line; Run reads these fields only after Parse has succeeded.
struct Args
{
    QString url;
    QString output;
    bool userSettings = true;
    // Zero means --timeout was not given, so Run keeps the time-out taken from the settings.
    int timeoutMs = 0;
    // Counted in bytes, not megabytes; --max-size replaces it with MB * 1024 * 1024.
    qint64 maxBytes = kDefaultDownloadLimit;
};

// Accepts only text that toLongLong reads in full as a number above zero. For example, "0", "-5"
// and "12abc" all fail, and *value is left untouched on failure.
bool ParsePositive(const QString &text, qint64 *value)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number <= 0)
        return false;
    *value = number;
    return true;
}

// Reads the arguments in one pass, so options may come before or after the URL. Value options take
// the next argument whatever it is. The first plain argument becomes the URL and a second one is
// rejected.
bool Parse(const QStringList &args, Args &parsed, QTextStream &err)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--no-user-settings")) {
            parsed.userSettings = false;
            continue;
        }
        const bool takesValue = arg == QLatin1String("-o") || arg == QLatin1String("--output") ||
                                arg == QLatin1String("--timeout") || arg == QLatin1String("--max-size");
        if (takesValue) {
            // The pre-increment moves onto the value. An option given as the last argument, such
            // as a trailing "-o", fails here.
            if (++i >= args.size()) {
                err << "skelmar-cli fetch: " << arg << " needs a value\n";
                return false;
            }
            const QString &value = args.at(i);
            qint64 number = 0;
            if (arg == QLatin1String("--timeout") || arg == QLatin1String("--max-size")) {
                // The 1'000'000'000 cap keeps the int cast for --timeout in range. It also keeps
                // MB * 1048576 far inside qint64, since 1e9 * 1048576 is about 1.05e15.
                if (!ParsePositive(value, &number) || number > 1'000'000'000) {
                    err << "skelmar-cli fetch: " << arg << " needs a positive number\n";
                    return false;
                }
                if (arg == QLatin1String("--timeout"))
                    parsed.timeoutMs = static_cast<int>(number);
                else
                    parsed.maxBytes = number * 1024 * 1024;
            } else {
                parsed.output = value;
            }
            continue;
        }
        // Any other argument that starts with '-', including a lone "-", is treated as an unknown
        // option and never as a URL.
        if (arg.startsWith(u'-')) {
            err << "skelmar-cli fetch: unknown option '" << arg << "'\n";
            return false;
        }
        if (!parsed.url.isEmpty()) {
            err << "skelmar-cli fetch: one address only\n";
            return false;
        }
        parsed.url = arg;
    }
    if (parsed.url.isEmpty()) {
        err << "skelmar-cli fetch: expected an address (see skelmar-cli help fetch)\n";
        return false;
    }
    return true;
}

int Run(const QStringList &arguments, CliIo &io)
{
    Args args;
    if (!Parse(arguments, args, io.err))
        return kExitUsage;
    const Settings settings = SettingsForRun(args.userSettings);
    TqsHttpOptions options = HttpOptionsFromSettings(settings);
    if (args.timeoutMs > 0)
        options.timeoutMs = args.timeoutMs;
    options.maxDownloadBytes = args.maxBytes;
    TqsHTTP http(options);
    const TqsHttpResult result = http.Get(args.url);
    // The failure text comes from TqsHTTP and is printed together with the URL; no output file is
    // created in this case.
    if (!result.ok) {
        io.err << "skelmar-cli fetch: " << result.error << " (" << args.url << ")\n";
        return kExitUsage;
    }
    QString error;
    if (args.output.isEmpty()) {
        if (!WriteStandardOutput(io.out, result.body, &error)) {
            io.err << "skelmar-cli fetch: cannot write standard output: " << error << '\n';
            return kExitUsage;
        }
        return kExitOk;
    }
    // The body is written as raw bytes with no text decoding, so the output matches what the
    // server sent.
    if (!WriteFileAtomically(args.output, result.body, std::nullopt, &error)) {
        io.err << "skelmar-cli fetch: cannot write " << args.output << ": " << error << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

// This object is built at namespace scope, so the fetch subcommand is registered during static
// initialisation, before any command runs.
const CliRegistration registration({QStringLiteral("fetch"),
                                    QStringLiteral("download a document over HTTP(S) as Open from Web does"),
                                    kUsage, Run});

} // namespace

} // namespace skelmar::cli
