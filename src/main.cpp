// skelmar: the style sheet editor.
#include "shell/AppPaths.h"
#include "shell/RegistryStore.h"
#include "shell/gui/KeychainSecretStore.h"
#include "shell/gui/f_SKEditMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    skelmar::InitApplicationIdentity();
    QApplication::setApplicationDisplayName(QStringLiteral("Skelmar"));
    skelmar::InstallKeychainSecretStoreIfAvailable();

    skelmar::TfSKEditMain window;
    window.show();
    // A damaged settings file found while the window was built is reported once.
    QTimer::singleShot(0, &window, [&window] {
        for (const QString &warning : skelmar::RegistryStore::Instance().TakePendingWarnings())
            QMessageBox::warning(&window, QApplication::applicationDisplayName(), warning);
    });
    return QApplication::exec();
}
