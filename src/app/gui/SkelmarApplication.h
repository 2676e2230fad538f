#pragma once

// The editor's application object. Every exception that reaches the event
// loop is written to the error log and shown; exhausted memory shows the
// "Low Resources" warning, once per run.

#include <QApplication>

namespace skelmar {

class TSkelmarApplication : public QApplication
{
    Q_OBJECT

public:
    TSkelmarApplication(int &argc, char **argv);

    // Where exceptions are logged; empty: not logged.
    void SetErrorLogPath(const QString &path) { m_errorLogPath = path; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Logs and shows one exception that reached the event loop.
    void HandleException(const QString &message, bool outOfMemory);

private:
    QString m_errorLogPath;
    bool m_lowResourcesShown = false;
};

} // namespace skelmar
