// What the tests of the lines with real simulated clients share: a loopback web server, a
// fetch through a line, the engine over four simulated clients on ports of their own, and
// readers of what the engine reported.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "FallbackRequest.h"
#include "fakes/InstallationRig.h"
#include "support/ChildProcesses.h"
#include "support/Loopback.h"

namespace simlines {

using testsupport::fetchThrough;
using testsupport::freePortBase;

// A web server on 127.0.0.1 that answers every request, after `delay`, with `size` bytes
// written in blocks (so that a large answer never sits in memory), one connection after the
// other, on a thread of its own (the test's thread blocks while it fetches). The tests of the
// whole engine keep this Qt-socket server, which ends after at most a few seconds of a
// silent peer, rather than LoopbackOrigin: under Wine one run hung for minutes with it.
class BulkOrigin {
  public:
    explicit BulkOrigin(qint64 size, std::chrono::milliseconds delay = {})
        : m_size(size), m_delay(delay) {
        std::promise<quint16> listening;
        std::future<quint16> port = listening.get_future();
        m_thread = std::thread([this, &listening] { run(listening); });
        m_port = port.get();
    }
    ~BulkOrigin() {
        m_stopping = true;
        m_thread.join();
    }
    quint16 port() const { return m_port; }
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port) + "/"; }

  private:
    void run(std::promise<quint16>& listening) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        listening.set_value(server.serverPort());
        while (!m_stopping) {
            if (!server.waitForNewConnection(50)) {
                continue;
            }
            std::unique_ptr<QTcpSocket> client(server.nextPendingConnection());
            QByteArray head;
            while (!head.contains("\r\n\r\n") && client->waitForReadyRead(5000)) {
                head += client->readAll();
            }
            std::this_thread::sleep_for(m_delay);
            client->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(m_size) +
                          "\r\n\r\n");
            const QByteArray block(qMin<qint64>(m_size, 1 << 20), 'x');
            for (qint64 sent = 0;
                 sent < m_size && client->state() == QAbstractSocket::ConnectedState;) {
                const qint64 part = std::min<qint64>(block.size(), m_size - sent);
                client->write(block.constData(), part);
                sent += part;
                while (client->bytesToWrite() > (4 << 20) && client->waitForBytesWritten(5000)) {
                }
            }
            while (client->bytesToWrite() > 0 && client->waitForBytesWritten(5000)) {
            }
            client->disconnectFromHost();
            if (client->state() != QAbstractSocket::UnconnectedState) {
                client->waitForDisconnected(1000);
            }
        }
    }

    qint64 m_size;
    std::chrono::milliseconds m_delay;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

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
