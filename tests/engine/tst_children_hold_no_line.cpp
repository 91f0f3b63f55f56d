// A program Orvane starts while a line listens and relays gets none of the line's sockets:
// closing the line stops the listening on its port and ends its connections at once,
// however long the program runs. The child here is this test program itself, started as Orvane
// starts a client.
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/LineCounters.h"
#include "supervision/ProcessRunner.h"

namespace {

constexpr int kWaitMs = 10000;
constexpr const char* kLingerArgument = "--linger";

int lingerAsAChild() {
    std::puts("lingering");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(120));
    return 0;
}

}  // namespace

class ChildrenHoldNoLineTest : public QObject {
    Q_OBJECT
  private slots:
    void closingALineEndsItsListenerAndConnectionsWhileAChildRuns();
};

void ChildrenHoldNoLineTest::closingALineEndsItsListenerAndConnectionsWhileAChildRuns() {
    QTcpServer target;
    QVERIFY(target.listen(QHostAddress::LocalHost));
    relay::IoPool pool(1);
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line line(pool, counters, total);
    line.setTarget("127.0.0.1", target.serverPort());
    line.open(0);
    const std::uint16_t port = line.localPort();

    // One connection relayed: the accepted socket and the one to the target both exist.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(target.hasPendingConnections(), kWaitMs);
    QTcpSocket* targetSide = target.nextPendingConnection();
    QTRY_COMPARE_WITH_TIMEOUT(line.connectionCount(), std::size_t{1}, kWaitMs);

    supervision::ProcessRunner child;
    QStringList printed;
    connect(&child, &supervision::ProcessRunner::newLine,
            [&printed](const QString& text, int) { printed << text; });
    child.start(QStringLiteral("\"%1\" %2")
                    .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                         QLatin1String(kLingerArgument)),
                QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(printed.contains(QStringLiteral("lingering")), kWaitMs);

    line.close();
    // Nothing listens on the port any more: a listener copied into the child would still
    // take connections there. (Listening on the port again is no test of it: the relay's
    // side of the closed connection may wait there in TIME_WAIT.)
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!probe.waitForConnected(kWaitMs));
    QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    // Both ends of the relayed connection see it end while the child still runs.
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(targetSide->state(), QAbstractSocket::UnconnectedState, kWaitMs);
    QVERIFY(child.isRunning());
    QVERIFY(!child.stop().failed());
}

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == kLingerArgument) {
        return lingerAsAChild();
    }
    QCoreApplication app(argc, argv);
    ChildrenHoldNoLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_children_hold_no_line.moc"
