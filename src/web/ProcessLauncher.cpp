/*
 * Starts a program detached from this process, with its argument list and working folder passed to
 * QProcess unchanged.
 */
#include "web/ProcessLauncher.h"

#include <QProcess>

namespace skelmar {

bool TqsProcessLauncher::Start(const QString &program, const QStringList &arguments,
                               const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace skelmar
