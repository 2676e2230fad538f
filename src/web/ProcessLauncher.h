#pragma once

// Starting other programs: always a program and a list of arguments, never a
// command string a shell would read. Tests put a recording launcher in place
// of the real one.

#include <QString>
#include <QStringList>

namespace skelmar {

class IProcessLauncher
{
public:
    virtual ~IProcessLauncher() = default;
    // Starts program with arguments, detached, in workingFolder (empty: the
    // current one). False when it could not be started.
    virtual bool Start(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) = 0;
    // Opens a file or address with the desktop's program for it.
    virtual bool OpenWithSystem(const QString &pathOrAddress) = 0;
};

// QProcess::startDetached; OpenWithSystem goes through the function given
// (the GUI's desktop opener), false without one.
class TqsProcessLauncher : public IProcessLauncher
{
public:
    using Opener = bool (*)(const QString &);
    explicit TqsProcessLauncher(Opener opener = nullptr) : m_opener(opener) {}
    bool Start(const QString &program, const QStringList &arguments, const QString &workingFolder) override;
    bool OpenWithSystem(const QString &pathOrAddress) override { return m_opener && m_opener(pathOrAddress); }

private:
    Opener m_opener;
};

} // namespace skelmar
