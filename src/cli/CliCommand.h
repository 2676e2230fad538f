#pragma once

// The subcommands of skelmar-cli. Each subcommand lives in its own file
// (CmdCheck.cpp, CmdSweep.cpp, ...) and registers itself with a static
// CliRegistration, so adding one never touches main.cpp.

#include "base/BoundedRead.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace skelmar::cli {

// Exit codes that scripts rely on.
inline constexpr int kExitOk = 0;       // success, nothing to report
inline constexpr int kExitFindings = 1; // ran and found problems
inline constexpr int kExitUsage = 2;    // bad usage, unreadable input, failed write

// Standard streams and limits shared by all subcommands.
struct CliIo
{
    QTextStream &out;
    QTextStream &err;
    // The largest input file read whole (--max-input-size).
    qint64 inputLimit = kDefaultInputLimit;
};

struct CliCommand
{
    QString name;
    QString summary; // one line for `skelmar-cli --help`
    QString usage;   // full text for `skelmar-cli help NAME`
    // Receives the arguments after the subcommand name; returns the exit code.
    std::function<int(const QStringList &args, CliIo &io)> run;
};

class CliRegistry
{
public:
    static void Add(CliCommand command);
    static const CliCommand *Find(const QString &name);
    // Sorted by name.
    static std::vector<const CliCommand *> All();
};

struct CliRegistration
{
    explicit CliRegistration(CliCommand command) { CliRegistry::Add(std::move(command)); }
};

} // namespace skelmar::cli
