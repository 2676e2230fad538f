// skelmar-cli: the program's checker, reformatter, export and site tools
// without a window. Subcommands register themselves (see CliCommand.h).
#include "base/AppPaths.h"
#include "cli/CliCommand.h"
#include "cli/StandardOutput.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace skelmar::cli;

namespace {

void PrintOverview(QTextStream &out)
{
    out << "Usage: skelmar-cli SUBCOMMAND [OPTIONS] [FILES...]\n"
           "       skelmar-cli --help | --version | help SUBCOMMAND\n\n"
           "Subcommands:\n";
    for (const CliCommand *command : CliRegistry::All())
        out << "  " << command->name.leftJustified(12) << command->summary << '\n';
    out << "\nEvery subcommand takes --max-input-size MB: files larger than that are not read\n"
           "(default: "
        << skelmar::kDefaultInputLimit / (1024 * 1024)
        << ").\n"
           "\nExit codes: 0 success, 1 problems found, 2 bad usage or unreadable input.\n";
}

int RunHelp(const QStringList &args, CliIo &io)
{
    if (args.isEmpty()) {
        PrintOverview(io.out);
        return kExitOk;
    }
    const CliCommand *command = CliRegistry::Find(args.first());
    if (!command) {
        io.err << "skelmar-cli: unknown subcommand '" << args.first() << "'\n";
        return kExitUsage;
    }
    io.out << command->usage << '\n';
    return kExitOk;
}

// Takes "--max-input-size MB" out of a subcommand's arguments (every
// subcommand that reads files accepts it); false with a message when its
// value is not a positive number of megabytes.
bool TakeInputLimit(QStringList &args, CliIo &io)
{
    const qsizetype at = args.indexOf(QLatin1String("--max-input-size"));
    if (at < 0)
        return true;
    bool ok = false;
    const qint64 megabytes = at + 1 < args.size() ? args.at(at + 1).toLongLong(&ok) : 0;
    // Up to a terabyte: far beyond memory, and the byte count cannot overflow.
    if (!ok || megabytes <= 0 || megabytes > 1024 * 1024) {
        io.err << "skelmar-cli: --max-input-size needs a number of megabytes\n";
        return false;
    }
    io.inputLimit = megabytes * 1024 * 1024;
    args.remove(at, 2);
    return TakeInputLimit(args, io);
}

// Runs what the arguments (after the program's name) ask for; the exit code.
int Dispatch(QStringList args, CliIo &io)
{
    QTextStream &out = io.out;
    QTextStream &err = io.err;
    if (args.isEmpty()) {
        PrintOverview(err);
        return kExitUsage;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return RunHelp({}, io);
    if (first == QLatin1String("--version")) {
        out << "skelmar-cli " << QCoreApplication::applicationVersion() << '\n';
        return kExitOk;
    }
    if (first == QLatin1String("help"))
        return RunHelp(args, io);

    const CliCommand *command = CliRegistry::Find(first);
    if (!command) {
        err << "skelmar-cli: unknown subcommand '" << first << "' (see skelmar-cli --help)\n";
        return kExitUsage;
    }
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << command->usage << '\n';
        return kExitOk;
    }
    if (!TakeInputLimit(args, io))
        return kExitUsage;
    return command->run(args, io);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    skelmar::InitApplicationIdentity();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};
    const int exitCode = Dispatch(app.arguments().mid(1), io);
    // A result that did not reach standard output whole is no result. A
    // command that already failed has said why.
    QString reason;
    if (!FinishStandardOutput(out, &reason)) {
        if (exitCode != kExitUsage)
            err << "skelmar-cli: cannot write standard output: " << reason << '\n';
        return kExitUsage;
    }
    return exitCode;
}
