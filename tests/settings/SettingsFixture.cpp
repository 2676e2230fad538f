/*
 * Collects Qt log messages whose category starts with "skelmar.settings" into the lines of the
 * single live capture; construction installs the handler and destruction restores the previous
 * one, so captures must not nest.
 */
#include "SettingsFixture.h"

namespace skelmar::test {

namespace {
SettingsLogCapture *g_capture = nullptr;

void Capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_capture && context.category && QByteArray(context.category).startsWith("skelmar.settings"))
        g_capture->lines << message;
}
} // namespace

SettingsLogCapture::SettingsLogCapture()
{
    g_capture = this;
    m_previous = qInstallMessageHandler(Capture);
}

SettingsLogCapture::~SettingsLogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

} // namespace skelmar::test
