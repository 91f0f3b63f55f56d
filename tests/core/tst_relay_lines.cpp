// What the two relay lines tell the run-time state as they serve one instance or several, and
// where they count each connection's bytes. The instance behind them is an echo server on
// loopback, at the port of instance 1.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTranslator>
#include <QtTest>
#include <asio/write.hpp>

#include "core/InstallationLayout.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"
#include "relay/TestPeers.h"

Q_DECLARE_METATYPE(core::LineUse)

class RelayLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void lineStates();
    void countsPerInstance_data();
    void countsPerInstance();
    void openFailureIsTranslated();
};

namespace {

// Gives the two texts of a line that cannot be opened as a translation would, and nothing
// else, so that a text shown untranslated fails.
class BindTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "core") != 0) {
            return {};
        }
        if (qstrcmp(source, "Could not bind socket. Address and port are already in use.") == 0) {
            return QStringLiteral("Port taken.");
        }
        if (qstrcmp(source, "Could not bind socket. %1.") == 0) {
            return QStringLiteral("Refused: %1!");
        }
        return {};
    }
};

}  // namespace

// A balancing line serves its sorted set and holds no single instance; the same set again
// tells nothing; an empty one makes it wait; a line of one instance serves it as before.
void RelayLinesTest::lineStates() {
    const core::InstallationLayout layout(QDir::tempPath(), core::InstallationPorts{{0, 0}, 3000});
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines(state, traffic, layout);
    QVERIFY(!lines.open(1).failed());
    QSignalSpy changes(&state, &core::RuntimeState::lineStateChanged);

    lines.serveAll(1, {4, 1, 2}, core::LineUse::Site);
    QCOMPARE(state.lineState(1), core::LineState::servingAll({1, 2, 4}));
    QVERIFY(state.lineState(1).balances());
    QCOMPARE(state.lineInstance(1), QString());
    QCOMPARE(lines.target(1).port, layout.instanceProxyPort(1));
    QCOMPARE(changes.size(), 1);

    lines.serveAll(1, {1, 2, 4}, core::LineUse::Site);
    QCOMPARE(changes.size(), 1);
    lines.serveAll(1, {1, 2, 4}, core::LineUse::Connection);
    QCOMPARE(state.lineState(1), core::LineState::servingAll({1, 2, 4}));
    lines.serveAll(1, {2}, core::LineUse::Connection);
    QCOMPARE(state.lineState(1), core::LineState::servingAll({2}));
    QCOMPARE(changes.size(), 2);

    lines.serveAll(1, {}, core::LineUse::Connection);
    QCOMPARE(state.lineState(1), core::LineState::waiting());
    QVERIFY(!state.lineState(1).balances());

    lines.serveAll(1, {3, 2}, core::LineUse::One);
    QCOMPARE(state.lineState(1), core::LineState::serving(2));
    QCOMPARE(state.lineInstance(1), QStringLiteral("P2"));
    lines.serve(1, 3);
    QCOMPARE(state.lineState(1), core::LineState::serving(3));
    QVERIFY(!state.lineState(1).balances());
    lines.close(1);
    QCOMPARE(state.lineState(1), core::LineState::closed());
}

void RelayLinesTest::countsPerInstance_data() {
    QTest::addColumn<core::LineUse>("use");
    QTest::newRow("one instance") << core::LineUse::One;
    QTest::newRow("by site") << core::LineUse::Site;
    QTest::newRow("by connection") << core::LineUse::Connection;
}

// Every use counts a connection's bytes into its line, the total and the instance that
// carried it, and counts the connection open on that instance while it lasts.
void RelayLinesTest::countsPerInstance() {
    QFETCH(core::LineUse, use);
    relaytest::LoopbackOrigin instance(relaytest::LoopbackOrigin::echo);
    const core::InstallationLayout layout(QDir::tempPath(),
                                          core::InstallationPorts{{0, 0}, instance.port() - 1});
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines(state, traffic, layout);
    QVERIFY(!lines.open(2).failed());
    lines.serveAll(2, {1}, use);

    asio::io_context context;
    asio::ip::tcp::socket socket = relaytest::connectTo(context, lines.localPort(2));
    const std::string request = "CONNECT a.test:443 HTTP/1.1\r\n\r\n";
    std::vector<char> data(request.begin(), request.end());
    const std::vector<char> more = relaytest::randomBytes(100000, 3);
    data.insert(data.end(), more.begin(), more.end());
    QVERIFY(relaytest::roundTrip(socket, data) == data);
    QCOMPARE(lines.openConnections(1), std::size_t(1));
    QCOMPARE(lines.openConnections(2), std::size_t(0));
    socket.close();
    QTRY_COMPARE(lines.openConnections(1), std::size_t(0));

    const auto size = static_cast<std::uint64_t>(data.size());
    QCOMPARE(traffic.read(2).upBytes, size);
    QCOMPARE(traffic.read(2).downBytes, size);
    QCOMPARE(traffic.readInstance(1).upBytes, size);
    QCOMPARE(traffic.readInstance(1).downBytes, size);
    QCOMPARE(traffic.readInstance(2).bytes(), std::uint64_t(0));
    QCOMPARE(traffic.read(1).bytes(), std::uint64_t(0));
    lines.close(2);
}

// The relay's refusal reaches the user in the user's language, the system's own description
// kept word for word; a port held by another program fails the open with that text.
void RelayLinesTest::openFailureIsTranslated() {
    BindTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto uninstall =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    QCOMPARE(core::RelayLines::openFailureText(
                 relay::LineError(relay::LineError::Reason::System, "Permission denied")),
             QStringLiteral("Refused: Permission denied!"));
    QCOMPARE(core::RelayLines::openFailureText(
                 relay::LineError(relay::LineError::Reason::PortInUse, {})),
             QStringLiteral("Port taken."));

    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    const core::InstallationLayout layout(QDir::tempPath(),
                                          core::InstallationPorts{{holder.serverPort(), 0}, 3000});
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines(state, traffic, layout);
    const core::Outcome outcome = lines.open(1);
    QVERIFY(outcome.failed());
    QCOMPARE(outcome.message(), QStringLiteral("Port taken."));
    QCOMPARE(state.lineState(1), core::LineState::closed());
}

QTEST_GUILESS_MAIN(RelayLinesTest)
#include "tst_relay_lines.moc"
