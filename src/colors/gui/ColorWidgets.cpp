/*
 * Converts between TColor and QColor by red, green and blue components, and reads screen pixels
 * through Qt's screen grabbing.
 */
#include "colors/gui/ColorWidgets.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace skelmar {

QColor ColorToQColor(TColor color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor &color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

bool ScreenGrabWorks()
{
    // Tested once per process with a 1x1 grab of the primary screen; the offscreen platform is
    // ruled out without trying.
    static const bool works = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return false;
        return !const_cast<QScreen *>(screen)->grabWindow(0, 0, 0, 1, 1).isNull();
    }();
    return works;
}

std::optional<TColor> ScreenPixel(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return std::nullopt;
    // grabWindow with window 0 takes coordinates relative to the screen, so the global position is
    // shifted by the screen's top-left corner.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (image.isNull())
        return std::nullopt;
    return FromQColor(image.pixelColor(0, 0));
}

} // namespace skelmar
