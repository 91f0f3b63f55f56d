#include <QApplication>
#include <QDir>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/OrvaneApplication.h"
#include "app/Skins.h"
#include "core/Pause.h"
#include "platform/FirstRunMarker.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "settings/KeychainCredentialStore.h"
#include "settings/SettingsFile.h"

int main(int argc, char** argv) {
    app::OrvaneApplication application(argc, argv);
    auto commandLine =
        app::CommandLine::parse(QApplication::arguments(), app::CommandLine::processFolders());
    if (const int status = app::CommandLine::carryOut(commandLine); status >= 0) {
        return status;
    }
    // The window takes the current directory as its base directory.
    QDir::setCurrent(commandLine.baseDir);

    app::Skins::apply(app::Skins::defaultName());

    core::ThreadSleepPause pause;
    const auto processes = platform::makeProcessTable();
    const auto shell = platform::makeShell();
    const auto firstRunMarker = platform::makeFirstRunMarker();
    settings::KeychainCredentialStore credentials;

    app::MainWindow window({application.messageBoxes(), application.errorReport(), pause,
                            *processes, *shell, credentials, *firstRunMarker,
                            settings::SettingsFile::defaultPath()});
    application.messageBoxes().setParentWindow(&window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
