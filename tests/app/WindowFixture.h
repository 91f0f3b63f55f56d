#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "fakes/FakeServices.h"
#include "fakes/RecordingMessageSink.h"

// A window built on fakes, created with a temporary folder as the current directory that
// holds (or lacks) the first client configuration.
struct WindowFixture {
    QTemporaryDir baseDir;
    QString previousDir = QDir::currentPath();
    fakes::RecordingMessageSink messages;
    app::ErrorReport errors{messages};
    fakes::RecordingPause pause;
    fakes::RecordingProcessTable processes;
    fakes::RecordingShell shell;
    std::unique_ptr<app::MainWindow> window;

    explicit WindowFixture(bool withClientConfig = true) {
        if (withClientConfig) {
            QDir(baseDir.path()).mkpath(QStringLiteral("Resources/Psiphon1"));
            QFile config(baseDir.filePath(QStringLiteral("Resources/Psiphon1/psiphon1.config")));
            if (config.open(QIODevice::WriteOnly)) {
                config.write(
                    R"({"EgressRegion":"","LocalHttpProxyPort":2001,"LocalSocksProxyPort":6161,"SponsorId":"3E19C2F0A57D8E26"})"
                    "\r\n");
            }
        }
        QDir::setCurrent(baseDir.path());
        window = std::make_unique<app::MainWindow>(
            app::WindowServices{messages, errors, pause, processes, shell, {0, 0}});
    }

    ~WindowFixture() {
        window.reset();
        QDir::setCurrent(previousDir);
    }
};
