// skelmar: the style sheet editor.
#include "shell/AppPaths.h"
#include "shell/gui/f_SKEditMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    skelmar::InitApplicationIdentity();
    QApplication::setApplicationDisplayName(QStringLiteral("Skelmar"));

    skelmar::TfSKEditMain window;
    window.show();
    return QApplication::exec();
}
