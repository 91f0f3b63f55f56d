#include <QApplication>

#include "app/MainWindow.h"
#include "app/OrvaneApplication.h"
#include "app/Skins.h"
#include "core/Pause.h"
#include "platform/FirstRunMarker.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "settings/CredentialStoreFactory.h"
#include "settings/SettingsFile.h"

int main(int argc, char** argv) {
    app::OrvaneApplication application(argc, argv);
    app::Skins::apply(app::Skins::defaultName());
    QApplication::setApplicationName(QStringLiteral("Orvane XE"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvane XE"));

    core::ThreadSleepPause pause;
    const auto processes = platform::makeProcessTable();
    const auto shell = platform::makeShell();
    const auto firstRunMarker = platform::makeFirstRunMarker();
    const auto credentials = settings::makeCredentialStore();

    app::MainWindow window({application.messageBoxes(), application.errorReport(), pause,
                            *processes, *shell, *credentials, *firstRunMarker,
                            settings::SettingsFile::defaultPath()});
    application.messageBoxes().setParentWindow(&window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
