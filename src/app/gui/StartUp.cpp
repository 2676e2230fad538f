#include "app/gui/StartUp.h"

#include "app/gui/FileAssociations.h"
#include "app/gui/MainWindowTexts.h"
#include "app/gui/MakerSite.h"
#include "app/gui/SkelmarApplication.h"
#include "app/gui/f_SKEditMain.h"
#include "base/AppPaths.h"
#include "base/CommandLine.h"
#include "base/SingleInstance.h"
#include "definitions/StyleDefCatalogue.h"
#include "help/HelpTopics.h"
#include "help/gui/f_HelpWindow.h"
#include "settings/RegistryStore.h"
#include "settings/Settings.h"
#include "settings/gui/KeychainSecretStore.h"
#include "settings/gui/StoreSessionState.h"
#include "welcome/gui/f_WelcomeWizard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace skelmar {

namespace {

// The name of the lock and socket in the user's runtime folder.
constexpr QStringView kInstanceKey = u"skelmar-editor";

// Whether the windowing system can be reached at all. Without one Qt would
// end the process with its own abort; a plain message says what to do. An
// explicit platform choice (offscreen, a remote one) is trusted as it is.
bool HasDisplay()
{
    const auto set = [](const char *name) { return !qEnvironmentVariableIsEmpty(name); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// The folder of this program, where skelmar-cli sits beside it; read before
// any application object exists.
QString ProgramFolder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString path = self.exists() ? self.symLinkTarget() : QString::fromLocal8Bit(argv0);
    return QFileInfo(path).absolutePath();
}

// The welcome wizard, before the main window exists. Its choices are stored
// as they are made; whether it was finished or skipped does not matter.
void RunWelcomeWizard(Settings &settings)
{
    TqsStyleDefCatalogue catalogue(settings.CSSDefDir());
    TfWelcomeWizard wizard(settings, &catalogue);
    TfHelpWindow *help = nullptr; // child of the wizard, so it stays usable beside it
    QObject::connect(&wizard, &TfWelcomeWizard::HelpRequested, &wizard, [&](int topic) {
        if (!help) {
            help = new TfHelpWindow(&wizard);
            help->setWindowFlag(Qt::Window);
            help->LoadHelpSet(settings.HelpRootDir());
        }
        help->ShowPage(HelpTopicPath(topic));
        help->show();
        help->raise();
    });
    QObject::connect(&wizard, &TfWelcomeWizard::WebPageRequested, &wizard, [](TqsWelcomeLink link) {
        // The maker's site has no page of its own for questions: they are
        // answered on the support page.
        const int page = link == TqsWelcomeLink::Home ? 1 : 3;
        QDesktopServices::openUrl(MakerPageUrl(page, QApplication::applicationFilePath()));
    });
    wizard.exec();
}

} // namespace

int RunEditor(int argc, char **argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(texts::sNoDisplay.toString().arg(ProgramFolder(argc > 0 ? argv[0] : ""))));
        return 2;
    }
    // 1. The application and its title. The preview's browser engine shares
    // its GL contexts with the widgets, which must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TSkelmarApplication app(argc, argv);
    InitApplicationIdentity();
    QApplication::setApplicationDisplayName(texts::sAppTitle.toString());
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString workingFolder = QDir::currentPath();

    // 2. Previous-instance test. A later start sends absolute names, because
    // the running instance resolves against its own working folder.
    SingleInstance instance(kInstanceKey.toString());
    QString error;
    switch (instance.Start(&error)) {
    case SingleInstance::Outcome::AnotherRuns: {
        const QString text =
            JoinCommandLineArguments(AbsolutizeArguments(arguments, DiskEnvironment(workingFolder)));
        if (instance.HandOver(text, 10000, &error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(texts::sHandOverFailed.toString().arg(error)));
        return 1;
    }
    case SingleInstance::Outcome::Failed:
        // Without the lock the program still runs; it just cannot receive
        // the command lines of later starts.
        std::fprintf(stderr, "%s\n", qPrintable(error));
        break;
    case SingleInstance::Outcome::Primary:
        break;
    }

    InstallKeychainSecretStoreIfAvailable();
    Settings settings = Settings::OverStore();
    StoreSessionState session;
    app.SetErrorLogPath(settings.ErrorLog());

    // 3. Upgrade offer: no earlier version of the program ever ran on this
    // platform, so there are no settings to copy from.
    // 4. Welcome offer.
    if (settings.ShowWelcome() && arguments.isEmpty())
        RunWelcomeWizard(settings);

    // 5. The main window and the event loop.
    const FileAssociations associations(QString(), QApplication::applicationFilePath());
    TfSKEditMain window(settings, session, arguments, workingFolder);
    window.SetFileAssociations(&associations);
    QObject::connect(&instance, &SingleInstance::ActivateRequested, &window,
                     &TfSKEditMain::ActivateFromHandOver);
    QObject::connect(&instance, &SingleInstance::CommandLineReceived, &window,
                     &TfSKEditMain::CommandLineFromHandOver);
    if (!window.Create())
        return 1;
    // A damaged settings file found while starting is reported once, over
    // the window.
    QTimer::singleShot(0, &window, [&window] {
        for (const QString &warning : RegistryStore::Instance().TakePendingWarnings())
            QMessageBox::warning(&window, QApplication::applicationDisplayName(), warning);
    });
    return QApplication::exec();
}

} // namespace skelmar
