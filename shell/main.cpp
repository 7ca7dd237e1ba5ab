// Zlatkor: the household bookkeeping program.
#include "bank_import/module/import_command_line.h"
#include "command/app_state.h"
#include "platform/czech_locale.h"
#include "platform/error.h"
#include "platform/linux/application.h"
#include "platform/linux/interaction_timing.h"
#include "platform/linux/linux_services.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "shell/loading_window.h"
#include "shell/main_window.h"
#include "shell/program_folder.h"
#include "shell/running_copy.h"
#include "shell/startup.h"
#include "shell/statement_import.h"
#include "widgets/program_icon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

// ZLATKOR_MEASURE_STARTUP=1: print the milliseconds until the main window shows, then quit.
void measureStartup(const QElapsedTimer& since) {
    if (qEnvironmentVariableIsEmpty("ZLATKOR_MEASURE_STARTUP"))
        return;
    QTimer::singleShot(0, qApp, [since] {
        QTextStream(stdout) << "startup-ms " << since.elapsed() << " shown-at-epoch-ms "
                            << QDateTime::currentMSecsSinceEpoch() << Qt::endl;
        qApp->quit();
    });
}

// `Zlatkor --import-statement FILE [--yes]`: the import without windows, in the program folder.
int importStatement(int argc, char* argv[], const zlatkor::ImportArguments& arguments) {
    QCoreApplication app(argc, argv);
    if (!arguments.error.isEmpty()) {
        QTextStream(stderr) << arguments.error << Qt::endl << zlatkor::importUsage() << Qt::endl;
        return 2;
    }
    QTextStream out(stdout);
    return zlatkor::importStatementInProgramFolder(arguments, out);
}

// Asked by a second copy: the main window, or the window it shows modally, comes forward.
void bringToFront(QWidget* mainWindow) {
    mainWindow->setWindowState((mainWindow->windowState() & ~Qt::WindowMinimized) |
                               Qt::WindowActive);
    mainWindow->show();
    QWidget* front =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow;
    front->raise();
    front->activateWindow();
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zlatkor::ImportArguments import = zlatkor::parseImportArguments(arguments);
    if (import.requested)
        return importStatement(argc, argv, import);

    QElapsedTimer since;
    since.start();
    zlatkor::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Zlatkor"));
    // Every window and the desktop's task bar show the installed program's icon and entry.
    app.setDesktopFileName(QStringLiteral("cz.zlatkor.Zlatkor"));
    app.setWindowIcon(zlatkor::programIcon());
    zlatkor::installCzechLocale(app);
    zlatkor::LinuxServices platform;
    app.setMessageService(platform.services().messages);
    const QString folder = zlatkor::programFolderPath();
    try {
        zlatkor::seedProgramFolder(folder, zlatkor::templateFolderPath());
        QDir::setCurrent(folder);
    } catch (const zlatkor::Error& e) {
        platform.services().messages->showMessage(e.message(), zlatkor::MessageKind::Error);
        return 1;
    }
    // A second copy on the same folder would overwrite the first one's rows and settings.
    zlatkor::RunningCopy copy(folder);
    if (!copy.claim()) {
        platform.services().messages->showMessage(copy.refusal(),
                                                  zlatkor::MessageKind::Information);
        copy.bringFirstToFront();
        return 0;
    }
    zlatkor::applyHintColour();

    const zlatkor::ProgramSettings settings(QDir::currentPath());
    zlatkor::AppState state;
    zlatkor::Startup startup(platform.services(), settings, state);
    {
        zlatkor::TFormLoad loading(zlatkor::AppState::Version);
        loading.showCentred();
        startup.run(&loading);
    }

    // Maximised by the window manager; the geometry first covers sessions without one.
    QWidget* mainWindow = startup.mainWindow();
    if (!mainWindow)
        return 1; // its failure has been reported; there is nothing to go on with
    if (const QScreen* screen = mainWindow->screen())
        mainWindow->setGeometry(screen->availableGeometry());
    mainWindow->showMaximized();
    QObject::connect(&copy, &zlatkor::RunningCopy::frontRequested, mainWindow,
                     [mainWindow] { bringToFront(mainWindow); });
    measureStartup(since);
    zlatkor::InteractionTiming::installFromEnvironment();
    return app.exec();
}
