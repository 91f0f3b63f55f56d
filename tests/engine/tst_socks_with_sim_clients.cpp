// SOCKS beside HTTP on a line, with real simulated clients behind it and curl in front: each
// way of asking reaches the instance the line serves, a name goes to the instance as a name,
// and what SOCKS cannot carry through an instance is refused at once.
#include <QProcess>
#include <QStandardPaths>

#include "SimLines.h"

class SocksWithSimClientsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyProxyKindReachesTheLinesInstance_data();
    void everyProxyKindReachesTheLinesInstance();
    void udpAssociateRefusedAtOnce();
    void cleanupTestCase();

  private:
    // Starts the engine with both lines following an instance; false when it did not.
    bool startLines();

    std::unique_ptr<EngineRig> m_rig;
};

namespace {

// curl's output for `arguments`, or empty after printing what it said.
QByteArray curl(const QStringList& arguments) {
    QProcess process;
    process.start(
        QStringLiteral("curl"),
        QStringList{QStringLiteral("-sS"), QStringLiteral("--max-time"), QStringLiteral("20")} +
            arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << "curl" << arguments << "failed:" << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

void SocksWithSimClientsTest::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        QSKIP("curl is not installed (scripts/install-deps installs it)");
    }
}

bool SocksWithSimClientsTest::startLines() {
#ifdef SIM_CLIENT_PATH
    if (m_rig && m_rig->state.isRunning()) {
        return true;
    }
    m_rig = rigWithFourClients();
    if (!m_rig) {
        return false;
    }
    m_rig->settings.tun = 3;  // both lines follow an instance, no companion programs
    m_rig->settings.kickstart = false;
    m_rig->click();
    return m_rig->state.isRunning();
#else
    return false;
#endif
}

void SocksWithSimClientsTest::everyProxyKindReachesTheLinesInstance_data() {
    QTest::addColumn<QString>("option");
    // The instance's reserved name, which only the instance can resolve: it must reach the
    // instance as a name. Otherwise a loopback web server by its address.
    QTest::addColumn<bool>("byName");
    QTest::newRow("SOCKS5, the name resolved by the instance")
        << QStringLiteral("--socks5-hostname") << true;
    QTest::newRow("SOCKS4a, the name resolved by the instance")
        << QStringLiteral("--socks4a") << true;
    QTest::newRow("SOCKS5 to an address") << QStringLiteral("--socks5") << false;
    QTest::newRow("SOCKS4 to an address") << QStringLiteral("--socks4") << false;
    QTest::newRow("HTTP proxy") << QStringLiteral("-x") << true;
}

void SocksWithSimClientsTest::everyProxyKindReachesTheLinesInstance() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    QFETCH(QString, option);
    QFETCH(bool, byName);
    QVERIFY(startLines());
    EngineRig& rig = *m_rig;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state.lineInstance(1).isEmpty(), 20000);
    const QString served = rig.state.lineInstance(1);
    const int instance = core::instanceFromTag(served);
    const quint16 line1 = rig.lines.localPort(1);
    const QString proxy = (option == QLatin1String("-x") ? QStringLiteral("http://") : QString()) +
                          QStringLiteral("127.0.0.1:") + QString::number(line1);

    if (byName) {
        // The instance answers its name itself with the text that names it, which a SOCKS
        // client reads as a reply of HTTP/0.9.
        const QByteArray body = curl({option, proxy, QStringLiteral("--http0.9"),
                                      QStringLiteral("http://orvane-instance.test/")});
        QCOMPARE(body.trimmed().split(' ').value(1), QByteArray::number(instance));
        return;
    }
    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(64 * 1024));
    const std::uint64_t before = rig.parts.traffic.readInstance(instance).downBytes;
    const QByteArray body = curl({option, proxy, QString::fromStdString(origin.url())});
    QCOMPARE(body.size(), 64 * 1024);
    // Carried by line 1's instance, and counted as its traffic.
    QTRY_VERIFY(rig.parts.traffic.readInstance(instance).downBytes >= before + 64 * 1024);
    QVERIFY(rig.parts.traffic.read(1).downBytes >= 64 * 1024);
#endif
}

void SocksWithSimClientsTest::udpAssociateRefusedAtOnce() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    QVERIFY(startLines());
    EngineRig& rig = *m_rig;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state.lineInstance(1).isEmpty(), 20000);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, rig.lines.localPort(1));
    QVERIFY(socket.waitForConnected(5000));
    socket.write(QByteArray("\x05\x01\x00", 3));
    QVERIFY(socket.waitForReadyRead(5000));
    QCOMPARE(socket.read(2), QByteArray("\x05\x00", 2));
    socket.write(QByteArray("\x05\x03\x00\x01\x00\x00\x00\x00\x00\x00", 10));
    QElapsedTimer answered;
    answered.start();
    while (socket.bytesAvailable() < 10 && socket.waitForReadyRead(5000)) {
    }
    const QByteArray reply = socket.read(10);
    QCOMPARE(reply.size(), 10);
    QCOMPARE(int(reply[0]), 5);
    QCOMPARE(int(reply[1]), 7);  // command not supported
    // At once, and the line closes: a game learns in a moment that it must do without.
    QVERIFY(answered.elapsed() < 2000);
    QVERIFY(socket.state() == QAbstractSocket::UnconnectedState ||
            socket.waitForDisconnected(5000));
#endif
}

void SocksWithSimClientsTest::cleanupTestCase() {
    if (m_rig && m_rig->state.isRunning()) {
        m_rig->click();
        QVERIFY(!m_rig->lines.isOpen(1) && !m_rig->lines.isOpen(2));
    }
}

QTEST_GUILESS_MAIN(SocksWithSimClientsTest)
#include "tst_socks_with_sim_clients.moc"
