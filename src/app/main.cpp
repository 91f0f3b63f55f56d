// The one place where the parts meet: the platform services, then the engine, then the
// window that shows it.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/OrvaneApplication.h"
#include "app/Skins.h"
#include "app/StartupRoutine.h"
#include "app/Translations.h"
#include "core/Sequencer.h"
#include "engine/Engine.h"
#include "platform/FirstRunMarker.h"
#include "platform/LoginStart.h"
#include "platform/MemoryUse.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "platform/TerminationRequests.h"
#include "settings/CredentialStoreFactory.h"
#include "settings/SettingsFile.h"

int main(int argc, char** argv) {
    platform::limitAllocatorArenas();
    app::OrvaneApplication application(argc, argv);
    // The language comes first: the help text and every later word are spoken in it.
    app::Translations::install(app::Translations::resolve(
        settings::SettingsFile::storedLanguage(settings::SettingsFile::defaultPath())));
    auto commandLine =
        app::CommandLine::parse(QApplication::arguments(), app::CommandLine::processFolders());
    if (const int status = app::CommandLine::carryOut(commandLine); status >= 0) {
        return status;
    }
    app::Skins::apply(app::Skins::defaultName());

    // Platform services.
    core::QtStepTimer stepTimer;
    const auto processes = platform::makeProcessTable();
    const auto shell = platform::makeShell();
    const auto firstRunMarker = platform::makeFirstRunMarker();
    const auto loginStart = platform::makeLoginStart();
    const auto credentials = settings::makeCredentialStore();

    // The engine, over the installation in the base directory.
    const core::InstallationLayout layout(commandLine.baseDir);
    engine::Engine engine(layout, {application.errorReport(), stepTimer, *processes, *shell,
                                   *credentials, settings::SettingsFile::defaultPath()});

    // The window.
    app::MainWindow window(engine, {application.messageBoxes(), application.errorReport(), *shell,
                                    *firstRunMarker, *loginStart});
    application.messageBoxes().setParentWindow(&window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
#if QT_CONFIG(sessionmanager)
    // A log-off or shut-down closes no window: the settings are saved when the session asks
    // its programs to save their data. The session is not asked to start Orvane again at the
    // next login: the login entry does that when the user wants it, and two Orvanes would
    // fight over the lines.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.saveForSessionEnd(); });
    QObject::connect(
        &application, &QGuiApplication::saveStateRequest, &window,
        [](QSessionManager& session) { session.setRestartHint(QSessionManager::RestartNever); });
#endif
    // When the system then ends the program, its window closes without a question even while
    // Orvane runs: a refusal would hold up the log-off or shut-down.
    QObject::connect(&application, &app::OrvaneApplication::quitRequested, &window,
                     [&window] { window.acceptCloseForQuit(); });
    // A log-off that ends the session's processes, a shut-down or Ctrl+C in a terminal ends
    // Orvane as the system's quit does: the settings are saved and the clients stopped.
    if (const int requests = platform::catchTerminationRequests(); requests >= 0) {
        auto* watcher = new QSocketNotifier(requests, QSocketNotifier::Read, &application);
        QObject::connect(watcher, &QSocketNotifier::activated, &application, [requests] {
            platform::takeTerminationRequests(requests);
            QCoreApplication::quit();
        });
    }
    // Shown, or hidden in the notification area; then Start pressed when the settings say so.
    app::StartupRoutine startup(window, {.minimized = commandLine.minimized});
    startup.run();
    engine.setOwnerWindow(static_cast<std::uintptr_t>(window.winId()));
    // What start-up used and let go of (settings, the password store's first answer, the
    // first paint) goes back to the system once the window has settled; from then on, once a
    // minute, so does what the allocator holds free: hours of client restarts and of a log
    // that turns over leave free pieces all through the heap, which it would keep for good.
    constexpr int kSettleMs = 5000;
    constexpr int kReleaseEveryMs = 60000;
    QTimer freeMemoryRelease;
    QObject::connect(&freeMemoryRelease, &QTimer::timeout, [] { platform::releaseFreeMemory(); });
    freeMemoryRelease.start(kReleaseEveryMs);
    QTimer::singleShot(kSettleMs, [] { platform::releaseFreeMemory(); });
    return application.exec();
}
