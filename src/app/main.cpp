#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "app/MainWindow.h"
#include "app/OrvaneApplication.h"
#include "core/Pause.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"

int main(int argc, char** argv) {
    app::OrvaneApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setApplicationName(QStringLiteral("Orvane XE"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvane XE"));

    core::ThreadSleepPause pause;
    const auto processes = platform::makeProcessTable();
    const auto shell = platform::makeShell();

    app::MainWindow window({application.messageBoxes(), application.errorReport(), pause,
                            *processes, *shell});
    application.messageBoxes().setParentWindow(&window);
    window.show();
    return application.exec();
}
