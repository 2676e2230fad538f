#include "shell/gui/f_SKEditMain.h"

#include <QApplication>

namespace skelmar {

TfSKEditMain::TfSKEditMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fSKEditMain"));
    setWindowTitle(QApplication::applicationDisplayName());
    resize(1000, 700);
}

TfSKEditMain::~TfSKEditMain() = default;

} // namespace skelmar
