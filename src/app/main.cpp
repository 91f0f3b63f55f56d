// The one place where the parts meet: the platform services, then the engine, then the
// window that shows it.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <optional>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/OrvaneApplication.h"
#include "app/SingleInstance.h"
#include "app/Skins.h"
#include "app/StartupRoutine.h"
#include "app/Translations.h"
#include "core/Sequencer.h"
#include "engine/Engine.h"
#include "platform/DescriptorLimit.h"
#include "platform/FirstRunMarker.h"
#include "platform/LoginStart.h"
#include "platform/MemoryUse.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "platform/TerminationRequests.h"
#include "settings/CredentialStoreFactory.h"
#include "settings/SettingsFile.h"

namespace {

// One Orvane per user. A later start (the menu entry, a double click, the login entry) hands
// its wish to the copy that runs and ends here, before anything is built: it never touches
// that copy's clients, lines or settings. The exit status when this start ends here.
std::optional<int> handOverToARunningCopy(app::SingleInstance& single,
                                          const app::CommandLine::Outcome& commandLine) {
    using Wish = app::SingleInstance::Wish;
    const auto claim = single.claim({commandLine.quit        ? Wish::Quit
                                     : commandLine.minimized ? Wish::StayHidden
                                                             : Wish::Show,
                                     commandLine.baseDir, commandLine.baseDirGiven});
    if (claim.run) {
        return std::nullopt;
    }
    if (!claim.error.isEmpty()) {
        app::CommandLine::report({}, claim.error + QLatin1Char('\n'));
    }
    return claim.exitCode;
}

// A later start's quit request ends Orvane as the end of the session does. It may come while a
// first start's Read Me box waits for its OK, before the event loop runs, where a quit would be
// lost: such boxes are closed as their OK would close them, and the program ends as soon as its
// event loop runs.
class QuitOnRequest {
  public:
    explicit QuitOnRequest(app::SingleInstance& single) {
        m_boxCloser.setInterval(100);
        QObject::connect(&m_boxCloser, &QTimer::timeout, &closeBox);
        QObject::connect(&single, &app::SingleInstance::quitRequested, &m_boxCloser, [this] {
            m_asked = true;
            m_boxCloser.start();
            closeBox();
            QCoreApplication::quit();
        });
    }
    // Once the event loop runs: a quit asked for before then is carried out.
    void quitIfAsked() const {
        if (m_asked) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

  private:
    static void closeBox() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    }
    QTimer m_boxCloser;
    bool m_asked = false;
};

// The ends the system asks for: a log-off or shut-down, a termination signal.
void followTheSessionsEnd(app::OrvaneApplication& application, app::MainWindow& window) {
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
}

}  // namespace

int main(int argc, char** argv) {
    platform::limitAllocatorArenas();
    // A line holds as many connections as the system allows the program, not as few as the
    // session's soft limit would.
    (void)platform::raiseDescriptorLimit();
    app::OrvaneApplication application(argc, argv);
    // The language comes first: the help text and every later word are spoken in it.
    app::Translations::install(app::Translations::resolve(
        settings::SettingsFile::storedLanguage(settings::SettingsFile::defaultPath())));
    auto commandLine =
        app::CommandLine::parse(QApplication::arguments(), app::CommandLine::processFolders());
    if (!commandLine.run) {
        return app::CommandLine::carryOut(commandLine);  // help, version, a usage error
    }
    app::SingleInstance single(app::SingleInstance::userPlace());
    if (const auto status = handOverToARunningCopy(single, commandLine)) {
        return *status;
    }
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
    const auto lanCredentials = settings::makeCredentialStore(settings::StoredPassword::Lan);

    // The engine, over the installation in the base directory.
    const core::InstallationLayout layout(commandLine.baseDir);
    engine::EngineServices services{application.errorReport(),
                                    stepTimer,
                                    *processes,
                                    *shell,
                                    *credentials,
                                    settings::SettingsFile::defaultPath()};
    services.lanCredentials = lanCredentials.get();
    engine::Engine engine(layout, services);

    QuitOnRequest quitOnRequest(single);

    // The window.
    app::MainWindow window(engine, {application.messageBoxes(), application.errorReport(), *shell,
                                    *firstRunMarker, *loginStart});
    application.messageBoxes().setParentWindow(&window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    followTheSessionsEnd(application, window);
    // A later start's wish to see the window: brought forward from the notification area, the
    // task bar or behind other windows.
    QObject::connect(&single, &app::SingleInstance::showRequested, &window,
                     [&window] { window.tray().restore(); });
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
    quitOnRequest.quitIfAsked();
    // A later `--quit` returns once this process is gone, not while it is still being taken
    // down.
    single.holdQuitRequestsUntilExit();
    return application.exec();
}
