#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "fakes/FakeServices.h"
#include "fakes/RecordingMessageSink.h"

// A temporary base directory to install clients in, its layout with the lines on ports the
// system picks, and the fakes that launching reaches: ends of programs and pauses go into
// one journal. The helpers that install something say whether they could (a warning tells
// why not); tests check them with QVERIFY, so that a test stops where its set-up failed.
struct InstallationRig {
    explicit InstallationRig(core::InstallationPorts ports = {{0, 0}})
        : layout(base.path(), ports) {
        // The notices of the engine's operations reach the messages, as the window shows them.
        sequencing.errors.shownIn = &messages;
    }

    QString folder(int n) const { return layout.instanceFolder(n); }

#ifdef SCRIPTED_CLIENT_PATH
    // The scripted stand-in client as instance n's client, doing the steps of `script` (see
    // tests/fakes/scripted-client/main.cpp), on every system.
    [[nodiscard]] bool writeClient(int n, const QByteArray& script) {
        return installProgram(n, QStringLiteral(SCRIPTED_CLIENT_PATH)) &&
               writeFile(n, QStringLiteral("client-script.txt"), script);
    }
#endif

    // A file in place of instance n's client that no system can start: text, and not
    // executable.
    [[nodiscard]] bool writeUnstartableClient(int n) {
        return removeClient(n) &&
               writeFile(n, core::InstallationLayout::executableName(n), "not a program\n") &&
               done(QFile::setPermissions(layout.executablePath(n),
                                          QFile::ReadOwner | QFile::WriteOwner),
                    "cannot take the execute right from " + layout.executablePath(n));
    }

    // Instance n's executable gone from its name. It is moved aside, not deleted: Windows
    // deletes no program while it runs, but lets it be renamed.
    [[nodiscard]] bool removeClient(int n) {
        const QString exe = layout.executablePath(n);
        return !QFile::exists(exe) ||
               done(QFile::rename(exe, exe + QStringLiteral(".replaced-%1").arg(++m_replaced)),
                    "cannot move " + exe + " aside");
    }

#ifdef SIM_CLIENT_PATH
    // The simulated client as instance n's client, with its configuration and its script.
    [[nodiscard]] bool installSimClient(int n, const QByteArray& config,
                                        const QByteArray& simJson) {
        return installProgram(n, QStringLiteral(SIM_CLIENT_PATH)) &&
               writeFile(n, core::InstallationLayout::configFileName(n), config) &&
               writeFile(n, QStringLiteral("sim.json"), simJson);
    }
#endif

    // Instance n's client configuration file with `config` as its content.
    [[nodiscard]] bool writeConfig(int n, const QByteArray& config) {
        return writeFile(n, core::InstallationLayout::configFileName(n), config);
    }

    QTemporaryDir base;
    core::InstallationLayout layout;
    fakes::Journal journal;
    fakes::RecordingProcessTable processes{journal};
    fakes::Sequencing sequencing{journal};
    core::Sequencer& sequencer = sequencing.sequencer;
    fakes::RecordingMessageSink messages;

  private:
    // `program` copied in as instance n's executable, replacing what was there.
    [[nodiscard]] bool installProgram(int n, const QString& program) {
        const QString exe = layout.executablePath(n);
        return done(QDir().mkpath(folder(n)), "cannot make " + folder(n)) && removeClient(n) &&
               done(QFile::copy(program, exe), "cannot copy " + program + " to " + exe) &&
               done(QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner),
                    "cannot make " + exe + " executable");
    }

    [[nodiscard]] bool writeFile(int n, const QString& name, const QByteArray& content) {
        if (!done(QDir().mkpath(folder(n)), "cannot make " + folder(n))) {
            return false;
        }
        QFile file(QDir(folder(n)).filePath(name));
        return done(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
                    "cannot write " + file.fileName() + ": " + file.errorString());
    }

    // `succeeded`, with a warning that names what could not be done where it did not.
    static bool done(bool succeeded, const QString& failure) {
        if (!succeeded) {
            qWarning("set-up failed: %s", qPrintable(failure));
        }
        return succeeded;
    }

    int m_replaced = 0;
};
