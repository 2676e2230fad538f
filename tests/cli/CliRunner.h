#pragma once

// Runs the built skelmar-cli as a separate process, the way scripts use it.

#include "common/TestSupport.h"

#include <QProcess>
#include <QStringList>

namespace skelmar::test {

struct CliResult
{
    int exitCode = -1; // -1 when the process crashed or did not finish
    QByteArray outBytes;
    QString out;
    QString err;
};

// Feeds `input` to standard input; gives up after two minutes. The process
// runs in workingFolder when one is given.
inline CliResult RunCli(const QStringList &args, const QByteArray &input = {},
                        const QString &workingFolder = QString())
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(BinDir() + QStringLiteral("/skelmar-cli"), args);
    process.write(input);
    process.closeWriteChannel();
    CliResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.outBytes = process.readAllStandardOutput();
    result.out = QString::fromUtf8(result.outBytes);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace skelmar::test
