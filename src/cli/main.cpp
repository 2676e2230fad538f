// skelmar-cli: the program's checker, reformatter, export and site tools
// without a window. Subcommands register themselves (see CliCommand.h).
#include "base/AppPaths.h"
#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace skelmar::cli;

namespace {

void PrintOverview(QTextStream &out)
{
    out << "Usage: skelmar-cli SUBCOMMAND [OPTIONS] [FILES...]\n"
           "       skelmar-cli --help | --version | help SUBCOMMAND\n\n"
           "Subcommands:\n";
    for (const CliCommand *command : CliRegistry::All())
        out << "  " << command->name.leftJustified(12) << command->summary << '\n';
    out << "\nExit codes: 0 success, 1 problems found, 2 bad usage or unreadable input.\n";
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    skelmar::InitApplicationIdentity();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};

    QStringList args = app.arguments().mid(1);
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
    return command->run(args, io);
}
