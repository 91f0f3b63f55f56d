// The check addresses at fault, with real simulated clients: an address that no tunnel can
// reach (a site that is down) while line 1 carries traffic without a fault. The check must
// blame the address, not the tunnels: no instance is marked or restarted, however long it
// lasts.
#include <QTcpServer>

#include "SimLines.h"

namespace {

// Requests through a line without pause, on a thread of its own, until destroyed.
class TrafficPump {
  public:
    TrafficPump(quint16 linePort, QByteArray url) {
        m_thread = std::thread([this, linePort, url] {
            while (!m_stopping) {
                m_answered += fetchThrough(linePort, url).size() > 0;
            }
        });
    }
    ~TrafficPump() {
        m_stopping = true;
        m_thread.join();
    }
    int answered() const { return m_answered; }

  private:
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_answered{0};
    std::thread m_thread;
};

// A loopback address on which nothing listens now: no tunnel reaches it.
QString unreachableUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/generate_204").arg(probe.serverPort());
}

}  // namespace

class CheckAddressesWithSimClientsTest : public QObject {
    Q_OBJECT

  private slots:
    void unreachableAddressesMarkNoTunnelThatCarries();
};

void CheckAddressesWithSimClientsTest::unreachableAddressesMarkNoTunnelThatCarries() {
    const auto rigOwner = rigWithFourClients();
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    constexpr int kIdleSeconds = 2;
    rig.settings.tun = 0;  // line 1 only, no companion programs
    // The traffic would pass the auto reset limit, which restarts line 1's instance.
    rig.settings.autoReset = false;
    // Kickstart on and quick: an instance marked would be restarted within the test.
    rig.settings.kickstart = true;
    rig.settings.timeout = QStringLiteral("2");
    rig.settings.checkTimeoutSec = 1;
    rig.settings.checkIdleSec = kIdleSeconds;
    rig.settings.checkUrls = unreachableUrl() + u' ' + unreachableUrl();
    rig.click();
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !rig.state.lineInstance(1).isEmpty() &&
                   connectedCount(rig.state) == core::kInstanceCount;
        },
        20000));
    const QString first = rig.state.lineInstance(1);
    std::array<qint64, core::kInstanceCount> clients{};
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        clients[static_cast<std::size_t>(n - 1)] = clientIn(rig.folder(n));
        QVERIFY(clients[static_cast<std::size_t>(n - 1)] > 0);
    }
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    QSignalSpy statuses(&rig.state, &core::RuntimeState::instanceStatusChanged);

    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(4096));
    {
        const TrafficPump pump(rig.lines.localPort(1), urlOf(origin));
        // Five idle intervals: the idle instance a waiting line would pick is checked, fails,
        // and the control through line 1's instance fails too.
        QTest::qWait(5 * kIdleSeconds * 1000);
        QVERIFY(pump.answered() > 100);
    }
    QVERIFY(rig.parts.healthWatcher.checksSent() >= 2);
    QVERIFY(rig.parts.healthWatcher.addressesAtFault());
    QVERIFY2(statuses.isEmpty(), qPrintable(lastLoggedLines(log)));
    QCOMPARE(rig.state.lineInstance(1), first);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QCOMPARE(clientIn(rig.folder(n)), clients[static_cast<std::size_t>(n - 1)]);
    }
    const QString logged = loggedLines(log);
    QCOMPARE(logged.count(QStringLiteral("The check addresses do not answer through tunnels that "
                                         "carry traffic")),
             1);
    QVERIFY2(!logged.contains(QStringLiteral("not responding")), qPrintable(logged));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
}

QTEST_GUILESS_MAIN(CheckAddressesWithSimClientsTest)
#include "tst_check_addresses_with_sim_clients.moc"
