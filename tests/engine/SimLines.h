// What the tests of the lines with real simulated clients share: the loopback web server, a
// fetch through a line, the engine over four simulated clients on ports of their own, and
// readers of what the engine reported.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "FallbackRequest.h"
#include "fakes/EngineRig.h"
#include "support/ChildProcesses.h"
#include "support/Loopback.h"
#include "support/LoopbackOrigin.h"

namespace simlines {

using testsupport::fetchThrough;
using testsupport::freePortBase;
using testsupport::LoopbackOrigin;

// The address of a request to `origin`, for a fetch through a line.
inline QByteArray urlOf(const LoopbackOrigin& origin) {
    return QByteArray::fromStdString(origin.url());
}

inline QString servingInstance(quint16 linePort) {
    const QByteArray body = fetchThrough(linePort, "http://orvane-instance.test/");
    // "instance N port P"
    const QList<QByteArray> words = body.trimmed().split(' ');
    return words.size() == 4 ? QStringLiteral("P") + QString::fromLatin1(words[1]) : QString();
}

inline qint64 clientIn(const QString& folder) {
    return testsupport::processRunningFrom(folder);
}

inline int connectedCount(const core::RuntimeState& state) {
    int connected = 0;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        connected += state.instanceStatus(n) == core::InstanceStatus::Connected;
    }
    return connected;
}

#ifdef SIM_CLIENT_PATH
// The engine over four simulated clients that connect within moments of their start, on
// ports of their own; `simExtra` adds to instance n's sim.json. Fails the running test (and
// gives nothing) when they cannot be installed.
inline std::unique_ptr<EngineRig> rigWithFourClients(
    const std::function<QJsonObject(int)>& simExtra = {}) {
    const int portBase = freePortBase();
    if (portBase == 0) {
        QTest::qFail("no four free ports in a row", __FILE__, __LINE__);
        return nullptr;
    }
    auto rig = std::make_unique<EngineRig>(core::InstallationPorts{{0, 0}, portBase});
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QJsonObject sim{{"instance", n}, {"linePacingMs", 5}, {"addressesBeforeTunnel", 1}};
        if (simExtra) {
            const QJsonObject extra = simExtra(n);
            for (auto it = extra.begin(); it != extra.end(); ++it) {
                sim.insert(it.key(), it.value());
            }
        }
        if (!rig->installSimClient(n,
                                   QJsonDocument(QJsonObject{{"LocalHttpProxyPort", portBase + n},
                                                             {"EmitDiagnosticNotices", true}})
                                       .toJson(QJsonDocument::Compact),
                                   QJsonDocument(sim).toJson(QJsonDocument::Compact))) {
            QTest::qFail("the simulated clients cannot be installed", __FILE__, __LINE__);
            return nullptr;
        }
    }
    return rig;
}
#endif

// What the engine's operations reported as failed, as the program's error report would have
// shown it.
inline QString tickErrors(const EngineRig& rig) {
    return rig.errors.join('\n');
}

inline QString loggedLines(const QSignalSpy& log) {
    QStringList lines;
    for (const auto& call : log) {
        lines << call.at(0).toString();
    }
    return lines.join('\n');
}

// The last lines of the log, for a failure's message: a test's own log is long, and a
// message shows only its first kilobyte or so.
inline QString lastLoggedLines(const QSignalSpy& log, int count = 12) {
    QStringList lines;
    for (qsizetype i = std::max<qsizetype>(0, log.size() - count); i < log.size(); ++i) {
        lines << log.at(i).at(0).toString();
    }
    return lines.join('\n');
}

// The log lines that say a client ended by itself.
inline QStringList endLines(const QSignalSpy& log) {
    QStringList lines;
    for (const auto& call : log) {
        const QString line = call.at(0).toString();
        if (line.contains(QStringLiteral("the client ended"))) {
            lines << line;
        }
    }
    return lines;
}

}  // namespace simlines

using namespace simlines;
