#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Engine.h"
#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "fakes/FakeServices.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/MemoryCredentialStore.h"

// A temporary base directory to install clients in, its layout with the lines on ports the
// system picks, and the fakes that launching reaches: ends of programs and pauses go into
// one journal. The helpers that install something fail the running test when they cannot;
// callers check with QTest::currentTestFailed() where going on would mislead.
struct InstallationRig {
    explicit InstallationRig(core::InstallationPorts ports = {{0, 0}})
        : layout(base.path(), ports) {}

    QString folder(int n) const { return layout.instanceFolder(n); }

    // A shell script as instance n's client.
    void writeClient(int n, const QByteArray& script, bool executable = true) {
        writeFile(n, core::InstallationLayout::executableName(n), "#!/bin/sh\n" + script);
        if (executable) {
            QFile file(layout.executablePath(n));
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        }
    }

#ifdef SIM_CLIENT_PATH
    // The simulated client as instance n's client, with its configuration and its script.
    void installSimClient(int n, const QByteArray& config, const QByteArray& simJson) {
        QVERIFY(QDir().mkpath(folder(n)));
        const QString exe = layout.executablePath(n);
        QVERIFY(QFile::copy(QStringLiteral(SIM_CLIENT_PATH), exe));
        QVERIFY(QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner));
        writeFile(n, core::InstallationLayout::configFileName(n), config);
        writeFile(n, QStringLiteral("sim.json"), simJson);
    }
#endif

    QTemporaryDir base;
    core::InstallationLayout layout;
    fakes::Journal journal;
    fakes::RecordingProcessTable processes{journal};
    fakes::RecordingPause pause{journal};
    fakes::RecordingMessageSink messages;

  private:
    void writeFile(int n, const QString& name, const QByteArray& content) {
        QVERIFY(QDir().mkpath(folder(n)));
        QFile file(QDir(folder(n)).filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        QCOMPARE(file.write(content), content.size());
    }
};

// The whole engine over the installation, wired exactly as the program wires it, with the
// command lines that window creation gives it.
struct EngineRig : InstallationRig {
    explicit EngineRig(core::InstallationPorts ports = {{0, 0}}) : InstallationRig(ports) {
        engine.setDefaultCommandLines();
    }

    // The Start/Stop button.
    void click() { engine.startBtnClick(); }

    fakes::RecordingShell shell{journal};
    settings::MemoryCredentialStore credentials;
    QTemporaryDir userDir;  // config.kfg
    core::Engine engine{layout,
                        {messages, pause, processes, shell, credentials,
                         userDir.filePath(QStringLiteral("config.kfg"))}};
    core::RuntimeState& state = engine.state();
    core::UserSettings& settings = engine.settings();
    core::RelayLines& lines = engine.lines();
    supervision::Supervisor& supervisor = engine.supervisor();
};
