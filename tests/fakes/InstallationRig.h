#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cstdint>

#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Watchers.h"
#include "fakes/FakeServices.h"
#include "fakes/RecordingMessageSink.h"
#include "supervision/Launcher.h"
#include "supervision/Supervisor.h"

// A temporary base directory to install clients in, the runtime state over it, and the fakes
// that launching reaches: ends of programs and pauses go into one journal. Launching moves
// the process's current directory into an instance folder; it is put back afterwards.
struct InstallationRig {
    InstallationRig() {
        state.resetForCreation();
        state.setDefaultCommandLines();
        state.setBaseDir(base.path());
    }
    ~InstallationRig() { QDir::setCurrent(previousDir); }

    QString folder(int n) const { return supervision::Launcher::instanceFolder(base.path(), n); }

    // A shell script as instance n's client.
    void writeClient(int n, const QByteArray& script, bool executable = true) {
        QVERIFY(QDir().mkpath(folder(n)));
        QFile file(QDir(folder(n)).filePath(supervision::Launcher::executableName(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        file.close();
        if (executable) {
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
    }

#ifdef SIM_CLIENT_PATH
    // The simulated client as instance n's client, with its configuration and its script.
    void installSimClient(int n, const QByteArray& config, const QByteArray& simJson) {
        QVERIFY(QDir().mkpath(folder(n)));
        const QString exe = QDir(folder(n)).filePath(supervision::Launcher::executableName(n));
        QVERIFY(QFile::copy(QStringLiteral(SIM_CLIENT_PATH), exe));
        QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner);
        writeFile(n, QStringLiteral("psiphon%1.config").arg(n), config);
        writeFile(n, QStringLiteral("sim.json"), simJson);
    }
#endif

    QString previousDir = QDir::currentPath();
    QTemporaryDir base;
    fakes::Journal journal;
    fakes::RecordingProcessTable processes{journal};
    fakes::RecordingPause pause{journal};
    fakes::RecordingMessageSink messages;
    core::RuntimeState state;

  private:
    void writeFile(int n, const QString& name, const QByteArray& content) {
        QFile file(QDir(folder(n)).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// The installation under the whole supervision, with the relay lines on ports the system
// picks (or on the ports given).
struct SupervisionRig : InstallationRig {
    explicit SupervisionRig(std::array<std::uint16_t, 2> ports = {0, 0}) : lines(state, ports) {}

    // The Start/Stop button.
    void click() { supervisor.startStop().startBtnClick(); }

    fakes::FakeInputs inputs;
    core::Watchers watchers;
    core::RelayLines lines;
    supervision::Supervisor supervisor{state, lines, watchers, inputs, processes, pause, messages};
};
