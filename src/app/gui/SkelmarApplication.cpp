/*
 * Catches any exception thrown while an event is delivered, so that it ends the handling of that
 * event instead of leaving the event loop. notify turns the exception into a message and an
 * out-of-memory flag. HandleException then appends the message to the error log, if a path was
 * set, and shows either a low-resources box or a critical box with the message.
 */
#include "app/gui/SkelmarApplication.h"

#include "app/gui/ErrorLog.h"
#include "app/gui/MainWindowTexts.h"

#include <QMessageBox>

#include <exception>
#include <new>

namespace skelmar {

TSkelmarApplication::TSkelmarApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TSkelmarApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        HandleException(QStringLiteral("Out of memory"), true);
    } catch (const std::exception &error) {
        HandleException(QString::fromLocal8Bit(error.what()), false);
    } catch (...) {
        HandleException(QStringLiteral("Unknown exception"), false);
    }
    // Reached only after one of the catches; false tells Qt the event was not handled.
    return false;
}

void TSkelmarApplication::HandleException(const QString &message, bool outOfMemory)
{
    if (!m_errorLogPath.isEmpty()) {
        try {
            WriteErrorLogEntry(m_errorLogPath, message);
        } catch (...) {
            // The log is written while something already went wrong; a second
            // failure here must not hide the first.
        }
    }
    if (outOfMemory) {
        // After the first out-of-memory box, later out-of-memory failures in the same run are only
        // logged.
        if (m_lowResourcesShown)
            return;
        m_lowResourcesShown = true;
        QMessageBox box(QMessageBox::Critical, texts::sLowResourcesTitle.toString(),
                        texts::sLowResources.toString());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return;
    }
    QMessageBox::critical(activeWindow(), texts::sAppTitle.toString(), message);
}

} // namespace skelmar
