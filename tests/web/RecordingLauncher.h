#pragma once

// Stands in for starting programs: records what would have been started.

#include "web/ProcessLauncher.h"

#include <QList>

namespace skelmar::test {

struct LaunchRecord
{
    QString program;
    QStringList arguments;
};

class RecordingLauncher : public IProcessLauncher
{
public:
    bool Start(const QString &program, const QStringList &arguments, const QString &) override
    {
        started.append({program, arguments});
        return startSucceeds;
    }
    bool OpenWithSystem(const QString &pathOrAddress) override
    {
        opened.append(pathOrAddress);
        return true;
    }
    QList<LaunchRecord> started;
    QStringList opened;
    bool startSucceeds = true;
};

} // namespace skelmar::test
