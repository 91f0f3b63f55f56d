// The simulated console client, run as a real process: the notice lines it prints, its proxy
// port before and after its pretend tunnel comes up, and the scripted behaviours of sim.json.

#include "BlockingSocket.h"
#include "FallbackRequest.h"
#include "SimClientProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpServer>
#include <QTest>
#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "support/LoopbackOrigin.h"

namespace {

using testsupport::LoopbackOrigin;

const QString kActiveTunnel = QStringLiteral("ActiveTunnel");
const QString kConnectingServer = QStringLiteral("ConnectingServer");
const QString kTunnels = QStringLiteral("Tunnels");

// LocalHttpProxyPort 0 lets the client take a free port, so that runs side by side do not collide;
// httpProxyPort() then reads it from the notice. Tests that look for ConnectingServer or
// ActiveTunnel need diagnostics left true, as those notices are not printed without it.
QJsonObject baseConfig(bool diagnostics = true) {
    return QJsonObject{{QStringLiteral("EgressRegion"), QString()},
                       {QStringLiteral("EmitDiagnosticNotices"), diagnostics},
                       {QStringLiteral("LocalHttpProxyPort"), 0},
                       {QStringLiteral("LocalSocksProxyPort"), 6161},
                       {QStringLiteral("SponsorId"), QStringLiteral("3E19C2F0A57D8E26")}};
}

// A notice without a data object gives an empty object, on which toInt() yields 0 and toString()
// an empty string. Where 0 or an empty string is also a legitimate answer, check for the member
// itself.
QJsonObject dataOf(const QJsonObject& notice) {
    return notice.value(QStringLiteral("data")).toObject();
}

// A line that is not a JSON object parses to an empty document and so gives an empty string.
// Callers can therefore walk over output in which notices and plain text are mixed.
QString typeOf(const QByteArray& line) {
    return QJsonDocument::fromJson(line).object().value(QStringLiteral("noticeType")).toString();
}

// The index of the first line at or after from whose notice type is type, or -1.
qsizetype indexOfType(const QList<QByteArray>& lines, const QString& type, qsizetype from = 0) {
    // Each line is parsed, because a search for the word alone would also hit a message that
    // mentions it. A start at or past the end skips the loop and gives -1; from itself must not be
    // negative.
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (typeOf(lines[i]) == type) {
            return i;
        }
    }
    return -1;
}

// The line with every JSON string taken out, so that what remains is the encoder's own layout.
QString withoutStrings(const QByteArray& line) {
    // A string is a quote, then a run of ordinary characters or of backslash pairs, then a quote.
    // Taking backslash pairs as units keeps an escaped quote from ending the match early, which
    // would leave part of the text, spaces included, in the result. Being static, the pattern is
    // compiled once for the many lines that pass through here.
    static const QRegularExpression jsonString(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\""));
    return QString::fromUtf8(line).remove(jsonString);
}

// A port on which nothing listens.
quint16 closedPort() {
    // With no port given, listen() takes a free one from the system. The server's destructor stops
    // listening on return, so that a connection attempt there is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Waits until the client's tunnel is up and its proxy port known.
bool bringUp(SimClientProcess& client) {
    // Tunnels is printed with or without diagnostics, unlike ActiveTunnel, so this works for both
    // kinds of configuration. It does not look at the count in the notice: it suits the first
    // coming up only, and tests that follow a fallback wait for a higher number of Tunnels notices
    // instead.
    return client.waitForNotices(kTunnels) && client.httpProxyPort() != 0;
}

// The request with which Orvane checks that a line works.
const QByteArray kCheckRequest =
    "GET http://orvane-instance.test/generate_204 HTTP/1.1\r\nHost: orvane-instance.test\r\n"
    "Connection: close\r\n\r\n";

// Compared byte for byte with the proxy's answer, so a header added, dropped or reordered in the
// simulated client fails the tests that use it.
const QByteArray kNoContent =
    "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// What one connection to the proxy saw.
struct Outcome {
    // When this is false nothing was sent or read, and the other two fields keep their defaults.
    bool connected = false;
    bool ended = false;  // the proxy closed it
    QByteArray answer;
};

// Each call opens a connection of its own. Pass a short time limit where silence is the expected
// outcome, as deadTunnel does with 300 ms: readToEnd then waits the limit out in full before it
// returns with ended still false.
Outcome sendCheck(quint16 port, int timeoutMs = 10000) {
    Outcome outcome;
    BlockingSocket socket(port, timeoutMs);
    outcome.connected = socket.isConnected();
    if (outcome.connected) {
        // A proxy that closes at once may do so before the request is out: then the read sees
        // the end or the reset.
        socket.sendAll(kCheckRequest);
        outcome.answer = socket.readToEnd(&outcome.ended);
    }
    return outcome;
}

// Checks that what a connection saw is what a tunnel that died as kind says shows. "silent"
// means no byte within the socket's time limit, the connection still open.
void verifyDead(const QString& kind, const Outcome& outcome) {
    // The failing macros return from this function only, and the calling test would go on;
    // deadTunnel therefore asks currentTestFailed() right after the call. The kind must be spelled
    // out here: an empty one, which means the default in sim.json, would land in the last branch
    // and be judged as silent.
    if (kind == QLatin1String("refuse")) {
        QVERIFY2(!outcome.connected, "the port no longer listens");
        return;
    }
    QVERIFY(outcome.connected);
    if (kind == QLatin1String("close")) {
        QVERIFY(outcome.ended);
        QCOMPARE(outcome.answer, QByteArray());
    } else if (kind == QLatin1String("502")) {
        QVERIFY(outcome.ended);
        QVERIFY2(outcome.answer.startsWith("HTTP/1.1 502 Bad Gateway\r\n"),
                 outcome.answer.constData());
        QVERIFY(!outcome.answer.endsWith("\r\n\r\n"));  // a text body follows the head
    } else {
        QVERIFY2(!outcome.ended, "the connection stays open");
        QCOMPARE(outcome.answer, QByteArray());
    }
}

// A CONNECT through the proxy to origin that stands, so that its end can be watched.
std::unique_ptr<BlockingSocket> openServed(quint16 proxyPort, const LoopbackOrigin& origin) {
    // The answer must equal the 200 head exactly, so a relayed byte read along with it would count
    // as a failure. None can come with an origin that is silent until the client half-closes.
    // Callers must check for null before they use the socket.
    auto socket = std::make_unique<BlockingSocket>(proxyPort);
    if (!socket->sendAll("CONNECT 127.0.0.1:" + QByteArray::number(origin.port()) +
                         " HTTP/1.1\r\n\r\n") ||
        socket->readUntil("\r\n\r\n") != "HTTP/1.1 200 OK\r\n\r\n") {
        return nullptr;
    }
    return socket;
}

const QString kRateLimits = QStringLiteral("TrafficRateLimits");
constexpr qint64 kMiB = 1024 * 1024;

// The largest burst a tunnel limited to `rate` lets through at once, as the simulated client
// (and the server it stands for) allows: 64 KiB or 100 ms worth, whichever is larger.
qint64 burstOf(qint64 rate) {
    // The two figures meet at 655360 bytes a second. At 1 MiB/s a tenth of the rate is larger and
    // gives 104857 bytes; at 1 byte a second the floor applies and gives 65536.
    return std::max<qint64>(64 * 1024, rate / 10);
}

// The least time a limit lets `bytes` take, in ms, its burst spent at once; 2 ms less for the
// clocks' granularity.
qint64 leastMs(qint64 bytes, qint64 rate) {
    // For 512 KiB at 1 MiB/s: 524288 - 104857 leaves 419431 bytes to be paced, which is 400 ms,
    // less 2 gives 398. When the bytes fit in the burst the figure is negative and becomes 0, a
    // bound that any measured time meets. The rate divides, so it must not be 0, although 0 means
    // no limit in sim.json.
    return std::max<qint64>(0, (bytes - burstOf(rate)) * 1000 / rate - 2);
}

// The body length of the answer to one absolute-URI request through the proxy to origin; -1
// when the answer did not come whole. Leaves the head (request sent, answer head read) to
// `afterHead`, when given, before reading the body.
qint64 download(quint16 proxyPort, quint16 originPort,
                const std::function<void()>& afterHead = {}) {
    BlockingSocket socket(proxyPort);
    if (!socket.sendAll("GET http://127.0.0.1:" + QByteArray::number(originPort) +
                        "/ HTTP/1.1\r\n\r\n")) {
        return -1;
    }
    QByteArray answer;
    if (afterHead) {
        // What is read up to the blank line may already hold the first bytes of the body. They
        // stay in answer, and readToEnd appends the rest, so the length computed at the end counts
        // both parts.
        answer = socket.readUntil("\r\n\r\n");
        afterHead();
    }
    bool ended = false;
    answer += socket.readToEnd(&ended);
    const qsizetype head = answer.indexOf("\r\n\r\n");
    // The 4 is the CR LF CR LF that ends the head. If the time limit ran out, ended is false and
    // the result is -1, so that a stalled transfer is not taken for a short one.
    return ended && head >= 0 ? answer.size() - head - 4 : -1;
}

// Sends `size` bytes up through a CONNECT to an origin that answers them back after the end;
// the bytes that came back, -1 on failure.
qint64 upload(quint16 proxyPort, const LoopbackOrigin& echo, qint64 size) {
    // All the bytes go up before the first one comes back, because the origin answers only after
    // the end of the stream. That makes shutdownWrite essential: without it readToEnd would wait
    // until its time limit and the result would be -1.
    auto socket = openServed(proxyPort, echo);
    if (!socket || !socket->sendAll(QByteArray(size, 'u'))) {
        return -1;
    }
    socket->shutdownWrite();
    bool ended = false;
    const qint64 back = socket->readToEnd(&ended).size();
    return ended ? back : -1;
}

// sim.json replaced whole, as a reload must find it. On Windows the replacement fails while
// the client has the file open to read it (after an earlier request): tried again until then.
bool rewrite(const QString& path, const QByteArray& text) {
    // QSaveFile writes to a temporary file and commit() renames it over the target, so the client
    // reads either the old text or the new one, not a part of it. A try that fails leaves the old
    // file in place, and the next poll begins with a fresh QSaveFile. After 5 seconds without
    // success the result is false.
    return QTest::qWaitFor(
        [&] {
            QSaveFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
                   file.commit();
        },
        5000);
}

}  // namespace

// Runs a separate client process for each test case and judges it from outside: by the notices on
// standard error, by what connections to its proxy port see, and by how it ends. Qt Test pairs a
// slot with the one of the same name ending in _data and runs it once per row of that table, so a
// renamed test needs its table renamed too.
class SimClientTest : public QObject {
    Q_OBJECT

  private slots:
    void noticeLines_data();
    void noticeLines();
    void diagnosticNoticesNeedTheFlag_data();
    void diagnosticNoticesNeedTheFlag();
    void acceptedConfigurations_data();
    void acceptedConfigurations();
    void badInputEndsWithAnError_data();
    void badInputEndsWithAnError();
    void busyPortIsReported();
    void proxyClosesConnectionsWhileDown();
    void connectRelaysBothWaysWithHalfClose_data();
    void connectRelaysBothWaysWithHalfClose();
    void absoluteUriIsForwarded_data();
    void absoluteUriIsForwarded();
    void instanceHostNamesTheInstance_data();
    void instanceHostNamesTheInstance();
    void refusedRequests_data();
    void refusedRequests();
    void checkRequestAnswersNoContent_data();
    void checkRequestAnswersNoContent();
    void connectedTunnelNotices_data();
    void connectedTunnelNotices();
    void rateLimitsHoldTheWholeTunnel_data();
    void rateLimitsHoldTheWholeTunnel();
    void rateLimitsChangeOnRequest();
    void deadTunnel_data();
    void deadTunnel();
    void fallbackWhileDeadServesAgain_data();
    void fallbackWhileDeadServesAgain();
    void fallbackStopsTheProxy_data();
    void fallbackStopsTheProxy();
    void reconnectsAfterFallback_data();
    void reconnectsAfterFallback();
    void scriptedEndings_data();
    void scriptedEndings();
    void strayOutput_data();
    void strayOutput();
};

// The first two columns are the two places a generation can be named in; an empty value leaves the
// key out of that place. With neither given, the client must fall back to legacy.
void SimClientTest::noticeLines_data() {
    QTest::addColumn<QByteArray>("simJson");
    QTest::addColumn<QString>("configGeneration");
    QTest::addColumn<bool>("legacy");
    QTest::newRow("legacy by default") << QByteArray() << QString() << true;
    QTest::newRow("current from sim.json")
        << QByteArray(R"({"noticeGeneration":"current"})") << QString() << false;
    QTest::newRow("current from the configuration")
        << QByteArray() << QStringLiteral("current") << false;
}

void SimClientTest::noticeLines() {
    QFETCH(QByteArray, simJson);
    QFETCH(QString, configGeneration);
    QFETCH(bool, legacy);
    // The row's settings are extended, not replaced, so that its noticeGeneration survives. The 3
    // addresses set here are the 3 ConnectingServer notices counted further down.
    QJsonObject settings = QJsonDocument::fromJson(simJson.isEmpty() ? "{}" : simJson).object();
    settings.insert(QStringLiteral("linePacingMs"), 2);
    settings.insert(QStringLiteral("addressesBeforeTunnel"), 3);
    QJsonObject config = baseConfig();
    if (!configGeneration.isEmpty()) {
        config.insert(QStringLiteral("noticeGeneration"), configGeneration);
    }
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact), config);
    QVERIFY(client.start());
    // ClientRegion ends the script of coming up, so once it is there ActiveTunnel and the lines
    // before it have been collected too.
    QVERIFY(client.waitForNotices(QStringLiteral("ClientRegion")));

    // The client's encoder: compact, keys sorted, a UTC timestamp with milliseconds.
    const QRegularExpression form(
        legacy
            ? QStringLiteral(
                  R"(^\{"data":\{.*\},"noticeType":"[A-Za-z]+",)"
                  R"("showUser":(true|false),"timestamp":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\}$)")
            : QStringLiteral(R"(^\{"data":\{.*\},"noticeType":"[A-Za-z]+",)"
                             R"("timestamp":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\}$)"));
    // A copy, since lines() returns a reference to a list that grows as more output is collected,
    // and the indexes and checks below should all refer to one fixed set.
    const QList<QByteArray> lines = client.lines();
    for (const QByteArray& line : lines) {
        QVERIFY2(form.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        // A compact encoder writes no space between tokens, so one that remains after the strings
        // are gone would be padding after a colon or a comma.
        QVERIFY2(!withoutStrings(line).contains(QLatin1Char(' ')), line.constData());
        const QStringList keys = dataOf(QJsonDocument::fromJson(line).object()).keys();
        // Each key must stand further right than the one before it. If a line held b at 9 and a at
        // 15, the sorted walk would find a at 15 first and then fail on b, as 9 is not above 15. A
        // key that is not found gives -1 and fails too, even as the first one, because previous
        // also starts at -1.
        qsizetype previous = -1;
        for (const QString& key : keys) {  // sorted by QJsonObject; the line must agree
            const qsizetype at = line.indexOf('"' + key.toUtf8() + "\":");
            QVERIFY2(at > previous, line.constData());
            previous = at;
        }
    }
    QVERIFY(client.standardOutput().isEmpty());

    const QString addressKey =
        legacy ? QStringLiteral("ipAddress") : QStringLiteral("diagnosticID");
    const QString otherKey = legacy ? QStringLiteral("diagnosticID") : QStringLiteral("ipAddress");
    const qsizetype firstAttempt = indexOfType(lines, kConnectingServer);
    // Strictly above 0, because 0 would mean that no start-up line came before the first attempt,
    // and -1 that there was no attempt at all. The call to first() below also relies on the number
    // not being negative.
    QVERIFY(firstAttempt > 0);
    QVERIFY2(lines.first(firstAttempt).join('\n').contains("starting"),
             "start-up messages come before the first attempt");
    const QList<QJsonObject> attempts = client.notices(kConnectingServer);
    QCOMPARE(attempts.size(), 3);
    for (const QJsonObject& attempt : attempts) {
        // Each generation names the server under a key of its own, so the expected key must hold
        // something and the other generation's key must be absent altogether.
        QVERIFY(!dataOf(attempt).value(addressKey).toString().isEmpty());
        QVERIFY(!dataOf(attempt).contains(otherKey));
        QVERIFY(!dataOf(attempt).value(QStringLiteral("protocol")).toString().isEmpty());
    }
    if (legacy) {
        QVERIFY(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+\.\d+$)"))
                    .match(dataOf(attempts[0]).value(addressKey).toString())
                    .hasMatch());
    }
    // The same kind of diagnostic is called Alert in the legacy generation and Warning in the
    // current one. Checking that the other name has a count of 0 catches a client that mixes the
    // two.
    QCOMPARE(client.count(legacy ? QStringLiteral("Alert") : QStringLiteral("Warning")), 2);
    QCOMPARE(client.count(legacy ? QStringLiteral("Warning") : QStringLiteral("Alert")), 0);

    // The tunnel comes up as the real client's does: the server named, its context started,
    // the tunnel's rate limits, the tunnel count, then ActiveTunnel.
    const qsizetype active = indexOfType(lines, kActiveTunnel);
    // Leaves room for the four lines before ActiveTunnel that are indexed below, all of them after
    // the first attempt. A missing ActiveTunnel, which gives -1, fails here too, before any index
    // is used.
    QVERIFY(active > firstAttempt + 4);
    const auto lineData = [&lines](qsizetype at) {
        return dataOf(QJsonDocument::fromJson(lines[at]).object());
    };
    const QString address = lineData(active).value(addressKey).toString();
    // The tunnel runs to the server tried last, so the last ConnectingServer notice and the
    // notices of coming up must agree on address, region and protocol.
    QCOMPARE(dataOf(attempts.last()).value(addressKey).toString(), address);
    const QStringList upTypes{typeOf(lines[active - 4]), typeOf(lines[active - 3]),
                              typeOf(lines[active - 2]), typeOf(lines[active - 1])};
    QCOMPARE(upTypes, (QStringList{"ConnectedServer", "Info", "TrafficRateLimits", "Tunnels"}));
    QCOMPARE(lineData(active - 4).value(addressKey).toString(), address);
    QCOMPARE(lineData(active - 4).value(QStringLiteral("region")),
             dataOf(attempts.last()).value(QStringLiteral("region")));
    QCOMPARE(lineData(active - 4).value(QStringLiteral("protocol")),
             dataOf(attempts.last()).value(QStringLiteral("protocol")));
    QCOMPARE(lineData(active - 3).value(QStringLiteral("message")).toString(),
             QStringLiteral("starting server context for ") + address);
    // This run sets no limits, and 0 in both members reports that. Comparing the whole object also
    // rejects any additional member.
    QCOMPARE(lineData(active - 2), (QJsonObject{{addressKey, address},
                                                {QStringLiteral("downstreamBytesPerSecond"), 0},
                                                {QStringLiteral("upstreamBytesPerSecond"), 0}}));
    QCOMPARE(lineData(active - 1).value(QStringLiteral("count")).toInt(), 1);
}

void SimClientTest::diagnosticNoticesNeedTheFlag_data() {
    QTest::addColumn<QJsonValue>("flag");
    QTest::newRow("false") << QJsonValue(false);
    // Undefined marks the row in which the key is left out of the configuration altogether; it
    // must silence the diagnostics just as false does.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
}

void SimClientTest::diagnosticNoticesNeedTheFlag() {
    QFETCH(QJsonValue, flag);
    QJsonObject config = baseConfig();
    config.remove(QStringLiteral("EmitDiagnosticNotices"));
    if (!flag.isUndefined()) {
        config.insert(QStringLiteral("EmitDiagnosticNotices"), flag);
    }
    // Six addresses before the tunnel give ConnectingServer ample opportunity to appear where it
    // should not. The two rates differ, so that upstream and downstream swapped in the notice
    // would show in the checks below.
    SimClientProcess client(R"({"linePacingMs":1,"addressesBeforeTunnel":6,"instance":7,)"
                            R"("upstreamBytesPerSecond":1000,"downstreamBytesPerSecond":250000})",
                            config);
    QVERIFY(client.start());
    // That a notice is absent proves something only once its moment has passed. ClientRegion comes
    // after the point where ActiveTunnel would have been printed, so the list is complete enough
    // to judge.
    QVERIFY(client.waitForNotices(QStringLiteral("ClientRegion")));
    QStringList types;
    for (const QByteArray& line : client.lines()) {
        types.append(typeOf(line));
    }
    for (const char* diagnostic : {"Info", "Alert", "CandidateServers", "ConnectingServer",
                                   "ConnectedServer", "ActiveTunnel"}) {
        QVERIFY2(!types.contains(QLatin1String(diagnostic)), diagnostic);
    }
    for (const char* always : {"BuildInfo", "SessionId", "ListeningHttpProxyPort",
                               "ListeningSocksProxyPort", "TrafficRateLimits", "Tunnels"}) {
        QVERIFY2(types.contains(QLatin1String(always)), always);
    }
    const QJsonObject limits = dataOf(client.notices(QStringLiteral("TrafficRateLimits")).first());
    QCOMPARE(limits.value(QStringLiteral("upstreamBytesPerSecond")).toInt(), 1000);
    QCOMPARE(limits.value(QStringLiteral("downstreamBytesPerSecond")).toInt(), 250000);

    // The tunnel count is all it says of its tunnel, and the proxy serves from then on.
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.sendAll("GET http://orvane-instance.test/ HTTP/1.1\r\n\r\n"));
    QVERIFY(socket.readToEnd().endsWith("instance 7 port " +
                                        QByteArray::number(client.httpProxyPort()) + '\n'));
}

void SimClientTest::acceptedConfigurations_data() {
    QTest::addColumn<QByteArray>("configText");
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF{\"EmitDiagnosticNotices\":true,\"LocalHttpProxyPort\":0}");
    QTest::newRow("spread over lines, other members") << QByteArray(
        "{\r\n  \"ClientVersion\": \"168\",\r\n  \"LocalHttpProxyPort\": 0,\r\n"
        "  \"UpstreamProxyUrl\": \"http://10.0.0.1:3128\"\r\n}\r\n");
}

void SimClientTest::acceptedConfigurations() {
    QFETCH(QByteArray, configText);
    // The constructor gets no configuration members, as start() puts the row's exact text in the
    // file. The second row does not ask for diagnostics, so the wait below is for Tunnels, which
    // needs no flag.
    SimClientProcess client(R"({"linePacingMs":1})", {});
    QVERIFY(client.start(configText));
    QVERIFY(client.waitForNotices(kTunnels));
    QVERIFY(client.httpProxyPort() != 0);
}

// Each row spoils one input and keeps the others in order, so that the message can only be about
// that one. The first two rows go wrong in the arguments, the next ones in the configuration file,
// the last ones in sim.json. The column messagePart is a part of the text, so the rest of the
// wording may change freely.
void SimClientTest::badInputEndsWithAnError_data() {
    QTest::addColumn<QByteArray>("simJson");
    QTest::addColumn<QByteArray>("configText");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("messagePart");
    const QStringList normal{QStringLiteral("-config"), QStringLiteral("psiphon.config")};
    const QByteArray fine = R"({"LocalHttpProxyPort":0})";
    QTest::newRow("no -config") << QByteArray() << fine << QStringList{QStringLiteral("-x")}
                                << QStringLiteral("-config FILE");
    QTest::newRow("missing file") << QByteArray() << fine
                                  << QStringList{QStringLiteral("-config"),
                                                 QStringLiteral("nope.config")}
                                  << QStringLiteral("cannot read config file nope.config");
    QTest::newRow("not JSON") << QByteArray() << QByteArray("{\"LocalHttpProxyPort\":") << normal
                              << QStringLiteral("is not valid JSON");
    QTest::newRow("an array") << QByteArray() << QByteArray("[1,2]") << normal
                              << QStringLiteral("does not hold a JSON object");
    QTest::newRow("port as text") << QByteArray() << QByteArray(R"({"LocalHttpProxyPort":"2001"})")
                                  << normal << QStringLiteral("LocalHttpProxyPort must be");
    // A TCP port has 16 bits and ends at 65535, so 70000 must be refused and not cut down to 4464.
    QTest::newRow("port too large") << QByteArray() << QByteArray(R"({"LocalHttpProxyPort":70000})")
                                    << normal << QStringLiteral("LocalHttpProxyPort must be");
    QTest::newRow("flag as text") << QByteArray()
                                  << QByteArray(R"({"EmitDiagnosticNotices":"yes"})") << normal
                                  << QStringLiteral("EmitDiagnosticNotices must be true or false");
    QTest::newRow("unknown generation in config")
        << QByteArray() << QByteArray(R"({"noticeGeneration":"future"})") << normal
        << QStringLiteral("noticeGeneration must be");
    // The real key ends in s. An unknown key has to be an error: if it were skipped, a test with a
    // misspelt script would run without the behaviour it asks for and might still pass.
    QTest::newRow("misspelt sim.json key")
        << QByteArray(R"({"fallbackAfterSecond":3})") << fine << normal
        << QStringLiteral("unknown key \"fallbackAfterSecond\"");
    QTest::newRow("negative pacing") << QByteArray(R"({"linePacingMs":-1})") << fine << normal
                                     << QStringLiteral("\"linePacingMs\" must be a whole number");
    QTest::newRow("unknown dead tunnel kind")
        << QByteArray(R"({"deadTunnel":"reset"})") << fine << normal
        << QStringLiteral("\"deadTunnel\" must be \"close\", \"refuse\", \"502\" or \"silent\"");
    QTest::newRow("bytes notice period as text")
        << QByteArray(R"({"bytesNoticeSeconds":"300"})") << fine << normal
        << QStringLiteral("\"bytesNoticeSeconds\" must be a number");
    QTest::newRow("sim.json not JSON")
        << QByteArray("{oops") << fine << normal << QStringLiteral("sim.json is not valid JSON");
}

void SimClientTest::badInputEndsWithAnError() {
    QFETCH(QByteArray, simJson);
    QFETCH(QByteArray, configText);
    QFETCH(QStringList, arguments);
    QFETCH(QString, messagePart);
    SimClientProcess client(simJson, {});
    // Written by hand, and before the start, because the overload of start() that takes an
    // argument list takes no configuration text.
    QFile config(client.folder() + QStringLiteral("/psiphon.config"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(configText);
    config.close();
    QVERIFY(client.start(arguments));
    QVERIFY(client.waitForEnd());
    // The exit status comes first, since Qt defines the exit code for a normal exit only.
    QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.process().exitCode(), 1);
    const QList<QJsonObject> errors = client.notices(QStringLiteral("Error"));
    QCOMPARE(errors.size(), 1);
    const QString message = dataOf(errors[0]).value(QStringLiteral("message")).toString();
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    // The Error notice is the only line of the run: the input is judged before any start-up notice
    // is printed.
    QCOMPARE(client.lines().size(), 1);
}

void SimClientTest::busyPortIsReported() {
    // The server stays in scope and keeps listening until the test ends, so the client finds this
    // port taken however long it needs to start.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost));
    QJsonObject config = baseConfig();
    config.insert(QStringLiteral("LocalHttpProxyPort"), occupant.serverPort());
    SimClientProcess client({}, config);
    QVERIFY(client.start());
    QVERIFY(client.waitForEnd());
    QCOMPARE(client.process().exitCode(), 1);
    const QList<QJsonObject> inUse = client.notices(QStringLiteral("HttpProxyPortInUse"));
    QCOMPARE(inUse.size(), 1);
    QCOMPARE(dataOf(inUse[0]).value(QStringLiteral("port")).toInt(), occupant.serverPort());
    // Unlike the port, showUser is a member of the notice itself and not of its data. It exists in
    // the legacy generation, which is what this configuration yields.
    QCOMPARE(inUse[0].value(QStringLiteral("showUser")).toBool(), true);
    // The port notice does not replace the general Error; a run that ends this way prints one of
    // each.
    QCOMPARE(client.count(QStringLiteral("Error")), 1);
}

void SimClientTest::proxyClosesConnectionsWhileDown() {
    SimClientProcess client(R"({"linePacingMs":2,"neverConnect":true})", baseConfig());
    QVERIFY(client.start());
    // With neverConnect the client goes on trying addresses. Six attempts show that it is in that
    // loop, with its proxy port already announced and no tunnel behind it.
    QVERIFY(client.waitForNotices(kConnectingServer, 6));
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.isConnected());
    // The result is left unchecked on purpose: the proxy may close the connection before the
    // request is out, and that is allowed here.
    socket.sendAll("CONNECT 127.0.0.1:9 HTTP/1.1\r\n\r\n");
    bool ended = false;
    QCOMPARE(socket.readToEnd(&ended), QByteArray());
    // An empty answer alone would also fit a proxy that accepts and then stays silent until the
    // time limit; ended tells the two apart.
    QVERIFY(ended);
    QCOMPARE(client.count(kActiveTunnel), 0);
}

void SimClientTest::connectRelaysBothWaysWithHalfClose_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sentWithHead");
    QTest::newRow("a few bytes") << 5 << false;
    // Head and payload go out in one call here, so the proxy may read payload bytes together with
    // the head and must hand them on to the origin instead of dropping them.
    QTest::newRow("bytes in the same packet as the head") << 5 << true;
    QTest::newRow("4 MiB, more than the relay buffers") << 4 * 1024 * 1024 << false;
}

void SimClientTest::connectRelaysBothWaysWithHalfClose() {
    QFETCH(int, size);
    QFETCH(bool, sentWithHead);
    LoopbackOrigin origin(LoopbackOrigin::echoAfterEnd);
    SimClientProcess client(R"({"linePacingMs":1,"addressesBeforeTunnel":1})", baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));

    QByteArray payload(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        // The term i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern by one every
        // 251 bytes, so a block that is lost, doubled or moved is likely to show. For example i =
        // 1 gives 7, and i = 251 gives 1757 + 1 = 1758, which the mask turns into 222.
        payload[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.isConnected());
    const QByteArray head = "CONNECT 127.0.0.1:" + QByteArray::number(origin.port()) +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    if (sentWithHead) {
        QVERIFY(socket.sendAll(head + payload));
        QCOMPARE(socket.readUntil("\r\n\r\n"), QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
    } else {
        QVERIFY(socket.sendAll(head));
        QCOMPARE(socket.readUntil("\r\n\r\n"), QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
        QVERIFY(socket.sendAll(payload));
    }
    // The origin answers only after our end of stream: the way back must stay open meanwhile.
    socket.shutdownWrite();
    bool ended = false;
    const QByteArray echoed = socket.readToEnd(&ended);
    QVERIFY(ended);
    // The sizes go first, so that an echo cut short is reported with two numbers; the contents
    // after that yield only a pass or a failure.
    QCOMPARE(echoed.size(), payload.size());
    QVERIFY(echoed == payload);
}

void SimClientTest::absoluteUriIsForwarded_data() {
    QTest::addColumn<QByteArray>("host");
    QTest::newRow("IPv4 loopback") << QByteArray("127.0.0.1");
    // The capitals here and in the next row check that host names are matched without regard to
    // case.
    QTest::newRow("localhost") << QByteArray("LocalHost");
    QTest::newRow("a name under localhost") << QByteArray("site3.Localhost");
}

void SimClientTest::absoluteUriIsForwarded() {
    QFETCH(QByteArray, host);
    const QByteArray body = "hello through the line\n";
    // The mutex guards forwarded, which the origin's callback writes and the checks at the end
    // read. Both are declared before origin and so are destroyed after it, which keeps the
    // callback from reaching variables that are gone.
    std::mutex headMutex;
    QByteArray forwarded;
    LoopbackOrigin origin(
        LoopbackOrigin::answerHttp(body.toStdString(), [&](const std::string& head) {
            std::lock_guard lock(headMutex);
            forwarded = QByteArray::fromStdString(head);
        }));
    SimClientProcess client(R"({"linePacingMs":1,"addressesBeforeTunnel":0})", baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    // With addressesBeforeTunnel at 0 the tunnel comes up without a single attempt being
    // announced.
    QCOMPARE(client.count(kConnectingServer), 0);

    BlockingSocket socket(client.httpProxyPort());
    const QByteArray authority = host + ':' + QByteArray::number(origin.port());
    // Several parts of this request must not reach the origin as they are. The absolute URI has to
    // become /page?x=1, without scheme, authority and fragment; Proxy-Connection has to go;
    // Connection: close has to be added; Host and User-Agent have to stay.
    QVERIFY(socket.sendAll("GET http://" + authority +
                           "/page?x=1#part HTTP/1.1\r\nHost: " + authority +
                           "\r\nProxy-Connection: keep-alive\r\nUser-Agent: probe\r\n\r\n"));
    bool ended = false;
    const QByteArray answer = socket.readToEnd(&ended);
    QVERIFY(ended);
    // Answers the proxy makes up itself begin with HTTP/1.1, so a status line with HTTP/1.0 shows
    // that this one came from the origin and was passed on as it was.
    QVERIFY2(answer.startsWith("HTTP/1.0 200 OK\r\n"), answer.constData());
    QVERIFY(answer.endsWith("\r\n\r\n" + body));
    // Declared after origin, so the lock is released before origin is destroyed. A destructor that
    // waits for a callback still wanting the mutex cannot be held up by it.
    std::lock_guard lock(headMutex);
    QVERIFY2(forwarded.startsWith("GET /page?x=1 HTTP/1.1\r\n"), forwarded.constData());
    QVERIFY(forwarded.contains("\r\nHost: " + authority + "\r\n"));
    QVERIFY(forwarded.contains("\r\nUser-Agent: probe\r\n"));
    QVERIFY(forwarded.contains("\r\nConnection: close\r\n"));
    QVERIFY(!forwarded.contains("Proxy-Connection"));
}

void SimClientTest::instanceHostNamesTheInstance_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("instance");  // 0: none in sim.json, so the port decides
    // For this host name CONNECT opens no relay: the client answers with the same complete 200
    // response, body included, that a GET receives, and closes.
    QTest::newRow("CONNECT, instance from sim.json")
        << QByteArray("CONNECT orvane-instance.test:443 HTTP/1.1\r\n\r\n") << 3;
    QTest::newRow("GET, instance from sim.json")
        << QByteArray("GET http://orvane-instance.test/ HTTP/1.1\r\n\r\n") << 3;
    QTest::newRow("GET in capitals, instance from the port")
        << QByteArray("GET http://ORVANE-INSTANCE.TEST:80/x HTTP/1.1\r\n\r\n") << 0;
}

void SimClientTest::instanceHostNamesTheInstance() {
    QFETCH(QByteArray, request);
    QFETCH(int, instance);
    const QByteArray simJson =
        instance > 0 ? "{\"linePacingMs\":1,\"instance\":" + QByteArray::number(instance) + '}'
                     : QByteArray(R"({"linePacingMs":1})");
    SimClientProcess client(simJson, baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    const quint16 port = client.httpProxyPort();
    BlockingSocket socket(port);
    QVERIFY(socket.sendAll(request));
    const QByteArray answer = socket.readToEnd();
    // Without an instance in sim.json the number is derived from the port: 2003 would give
    // instance 3. The port here is any free one, so the number is usually large; 50123 gives
    // 48123.
    const QByteArray body = "instance " +
                            QByteArray::number(instance > 0 ? instance : port - 2000) + " port " +
                            QByteArray::number(port) + '\n';
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
    QVERIFY(answer.contains("\r\nContent-Type: text/plain\r\n"));
    QVERIFY2(answer.endsWith("\r\n\r\n" + body), answer.constData());
}

void SimClientTest::refusedRequests_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");  // empty: closed without a byte, as the real client
    QTest::addColumn<QByteArray>("bodyPart");
    // A website the client cannot reach: the real client accepts and closes without a byte, the
    // same as behind a dead tunnel, and so does the simulated one (it reaches loopback only).
    const QByteArray closedAt = "127.0.0.1:" + QByteArray::number(closedPort());
    QTest::newRow("outside host")
        << QByteArray("GET http://example.com/ HTTP/1.1\r\nHost: example.com\r\n\r\n")
        << QByteArray() << QByteArray();
    // Guards against comparing only the beginning of the name. What counts as local is localhost
    // itself or a name that ends in it, such as the site3.Localhost of absoluteUriIsForwarded.
    QTest::newRow("a name that only begins with localhost")
        << QByteArray("GET http://localhost.example.com/ HTTP/1.1\r\n\r\n") << QByteArray()
        << QByteArray();
    QTest::newRow("outside address by CONNECT")
        << QByteArray("CONNECT 10.1.2.3:443 HTTP/1.1\r\n\r\n") << QByteArray() << QByteArray();
    QTest::newRow("nothing listens, CONNECT") << "CONNECT " + closedAt + " HTTP/1.1\r\n\r\n"
                                              << QByteArray() << QByteArray();
    QTest::newRow("nothing listens, GET") << "GET http://" + closedAt + "/ HTTP/1.1\r\n\r\n"
                                          << QByteArray() << QByteArray();
    // Requests that are no proxy requests at all are the proxy's own to refuse.
    QTest::newRow("not a proxy request")
        << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray("400 Bad Request")
        << QByteArray("absolute http:// URI");
    QTest::newRow("CONNECT without port")
        << QByteArray("CONNECT 127.0.0.1 HTTP/1.1\r\n\r\n") << QByteArray("400 Bad Request")
        << QByteArray("CONNECT needs host:port");
    QTest::newRow("garbage") << QByteArray("hello\r\n\r\n") << QByteArray("400 Bad Request")
                             << QByteArray("malformed request line");
}

void SimClientTest::refusedRequests() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, bodyPart);
    SimClientProcess client(R"({"linePacingMs":1,"addressesBeforeTunnel":0})", baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.sendAll(request));
    bool ended = false;
    const QByteArray answer = socket.readToEnd(&ended);
    QVERIFY(ended);
    // The end of the stream was verified just above, so an empty answer here means a connection
    // closed without a byte, not one that was still open when the time ran out.
    if (status.isEmpty()) {
        QCOMPARE(answer, QByteArray());
        return;
    }
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status + "\r\n"), answer.constData());
    QVERIFY(answer.contains("\r\nContent-Type: text/plain\r\n"));
    // The search begins at the blank line, so the words count only if they stand in the body and
    // not in a header.
    QVERIFY2(answer.mid(answer.indexOf("\r\n\r\n")).contains(bodyPart), answer.constData());
}

void SimClientTest::checkRequestAnswersNoContent_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("noContent");
    QTest::newRow("the check request") << kCheckRequest << true;
    // The check must be recognised whatever the case of the host, the port named with it and the
    // query after the path.
    QTest::newRow("capitals, a port, a query")
        << QByteArray("GET http://Orvane-Instance.TEST:8080/generate_204?t=1 HTTP/1.1\r\n\r\n")
        << true;
    // This path begins with that of the check request, so a comparison by prefix would wrongly
    // answer 204 here.
    QTest::newRow("another path keeps the instance answer")
        << QByteArray("GET http://orvane-instance.test/generate_2040 HTTP/1.1\r\n\r\n") << false;
    QTest::newRow("CONNECT keeps the instance answer")
        << QByteArray("CONNECT orvane-instance.test:80 HTTP/1.1\r\n\r\n") << false;
}

void SimClientTest::checkRequestAnswersNoContent() {
    QFETCH(QByteArray, request);
    QFETCH(bool, noContent);
    SimClientProcess client(R"({"linePacingMs":1,"addressesBeforeTunnel":0,"instance":2})",
                            baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.sendAll(request));
    bool ended = false;
    const QByteArray answer = socket.readToEnd(&ended);
    QVERIFY(ended);
    if (noContent) {
        QCOMPARE(answer, kNoContent);
    } else {
        QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
        QVERIFY(answer.endsWith("\r\n\r\ninstance 2 port " +
                                QByteArray::number(client.httpProxyPort()) + '\n'));
    }
}

void SimClientTest::connectedTunnelNotices_data() {
    QTest::addColumn<QString>("generation");
    QTest::addColumn<bool>("diagnostics");
    QTest::newRow("legacy") << QStringLiteral("legacy") << true;
    QTest::newRow("current") << QStringLiteral("current") << true;
    QTest::newRow("current, printed without the diagnostics flag")
        << QStringLiteral("current") << false;
}

void SimClientTest::connectedTunnelNotices() {
    QFETCH(QString, generation);
    QFETCH(bool, diagnostics);
    const QString addressKey = generation == QLatin1String("legacy")
                                   ? QStringLiteral("ipAddress")
                                   : QStringLiteral("diagnosticID");
    const QString otherKey = generation == QLatin1String("legacy") ? QStringLiteral("diagnosticID")
                                                                   : QStringLiteral("ipAddress");
    const QString kBytes = QStringLiteral("TotalBytesTransferred");
    LoopbackOrigin origin(LoopbackOrigin::echoAfterEnd);
    // A period of 0.05 is 50 ms between notices, short enough for several of them to come while
    // the test waits. The key takes fractions of a second.
    const QJsonObject settings{{QStringLiteral("linePacingMs"), 1},
                               {QStringLiteral("addressesBeforeTunnel"), 1},
                               {QStringLiteral("noticeGeneration"), generation},
                               {QStringLiteral("bytesNoticeSeconds"), 0.05}};
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact),
                            baseConfig(diagnostics));
    QVERIFY(client.start());
    QVERIFY(bringUp(client));

    // Nothing relayed yet: zeros.
    QVERIFY(client.waitForNotices(kBytes));
    // Compared as a QJsonValue and not through toInt(): a missing member is Undefined, which
    // differs from 0 here but would be turned into 0 by toInt().
    QCOMPARE(dataOf(client.notices(kBytes).constFirst()).value(QStringLiteral("sent")),
             QJsonValue(0));
    QCOMPARE(dataOf(client.notices(kBytes).constFirst()).value(QStringLiteral("received")),
             QJsonValue(0));

    // 2700 bytes up and back through a CONNECT.
    {
        auto served = openServed(client.httpProxyPort(), origin);
        QVERIFY(served);
        // The 2700 bytes go up, the half-close makes the origin send them back, and reading to the
        // end makes sure that all have come down before the sums are examined.
        QVERIFY(served->sendAll(QByteArray(2700, 'u')));
        served->shutdownWrite();
        QCOMPARE(served->readToEnd().size(), 2700);
    }
    // Each notice counts what was relayed since the one before: the sums come to the transfer.
    const auto relayed = [&client, &kBytes] {
        // One transfer may be spread over several periods, say 1000 bytes in one notice and 1700
        // in the next, so a single notice proves nothing and the sum over all of them is taken.
        QPair<qint64, qint64> sums;
        for (const QJsonObject& notice : client.notices(kBytes)) {
            sums.first += dataOf(notice).value(QStringLiteral("sent")).toInteger();
            sums.second += dataOf(notice).value(QStringLiteral("received")).toInteger();
        }
        return sums;
    };
    // Polled, because the last bytes are reported only when the next period ends. The sums must
    // match exactly, so the CONNECT head and the proxy's own 200 answer must not be counted, and a
    // byte counted twice would make the check run into its time limit.
    QTRY_COMPARE_WITH_TIMEOUT(relayed(), (QPair<qint64, qint64>(2700, 2700)), 10000);

    const QList<QByteArray> lines = client.lines();
    const qsizetype liveness = indexOfType(lines, QStringLiteral("LivenessTest"));
    // Right after the tunnel's announcement: its count, and ActiveTunnel with diagnostics.
    QCOMPARE(liveness, indexOfType(lines, kTunnels) + (diagnostics ? 2 : 1));
    const QJsonObject test = dataOf(QJsonDocument::fromJson(lines[liveness]).object());
    for (const char* member :
         {"upstreamBytes", "receivedUpstreamBytes", "downstreamBytes", "receivedDownstreamBytes"}) {
        QVERIFY2(test.value(QLatin1String(member)).isDouble(), member);
    }
    // The address in this notice is the reference: ActiveTunnel, TrafficRateLimits and each
    // TotalBytesTransferred must name the same server under the same key.
    const QString address = test.value(addressKey).toString();
    QVERIFY(!address.isEmpty());
    QVERIFY(!test.contains(otherKey));
    if (diagnostics) {
        QCOMPARE(dataOf(client.notices(kActiveTunnel).constFirst()).value(addressKey).toString(),
                 address);
    }
    const QJsonObject limits = dataOf(client.notices(QStringLiteral("TrafficRateLimits")).first());
    QCOMPARE(limits.value(addressKey).toString(), address);
    QVERIFY(!limits.contains(otherKey));
    for (const QJsonObject& notice : client.notices(kBytes)) {
        const QJsonObject data = dataOf(notice);
        QCOMPARE(data.value(addressKey).toString(), address);
        QVERIFY(!data.contains(otherKey));
        QVERIFY(data.value(QStringLiteral("sent")).isDouble());
        QVERIFY(data.value(QStringLiteral("received")).isDouble());
    }
}

void SimClientTest::rateLimitsHoldTheWholeTunnel_data() {
    QTest::addColumn<bool>("upstream");
    QTest::addColumn<int>("connections");
    QTest::addColumn<qint64>("size");  // per connection
    // 1 MiB/s: the lower bounds are a few hundred ms, which load cannot shorten.
    QTest::newRow("downstream, one download") << false << 1 << 512 * 1024LL;
    QTest::newRow("downstream, three downloads share it") << false << 3 << 256 * 1024LL;
    QTest::newRow("upstream, one upload") << true << 1 << 512 * 1024LL;
    QTest::newRow("upstream, two uploads share it") << true << 2 << 320 * 1024LL;
}

void SimClientTest::rateLimitsHoldTheWholeTunnel() {
    QFETCH(bool, upstream);
    QFETCH(int, connections);
    QFETCH(qint64, size);
    const qint64 rate = kMiB;
    // Both arms of the conditional need a common type, which naming Serve explicitly in the first
    // one provides. An upload needs an origin that echoes, a download one that sends size bytes at
    // once.
    LoopbackOrigin origin(upstream ? LoopbackOrigin::Serve(LoopbackOrigin::echoAfterEnd)
                                   : LoopbackOrigin::answerBulk(size));
    const QJsonObject settings{{QStringLiteral("linePacingMs"), 1},
                               {QStringLiteral("addressesBeforeTunnel"), 0},
                               {upstream ? QStringLiteral("upstreamBytesPerSecond")
                                         : QStringLiteral("downstreamBytesPerSecond"),
                                rate}};
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact), baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    const quint16 port = client.httpProxyPort();

    // The -1 stands until a transfer reports its result, which differs from every size in the
    // table. Both vectors get their full length here and are not resized later, so each thread can
    // write its own element without a lock.
    std::vector<qint64> moved(std::size_t(connections), -1);
    std::vector<qint64> endedMs(std::size_t(connections), 0);
    QElapsedTimer clock;
    clock.start();
    {
        // Leaving this block destroys the jthreads, and that joins them. Reading the two vectors
        // is sound only after it: before that, transfers may still be writing.
        std::vector<std::jthread> transfers;
        for (int i = 0; i < connections; ++i) {
            // The index is copied into the lambda, as the loop goes on changing it while the
            // threads run; the rest is shared by reference and outlives them.
            transfers.emplace_back([&, i] {
                moved[std::size_t(i)] =
                    upstream ? upload(port, origin, size) : download(port, origin.port());
                endedMs[std::size_t(i)] = clock.elapsed();
            });
        }
    }
    for (const qint64 bytes : moved) {
        QCOMPARE(bytes, size);
    }
    // One limiter for every connection of the tunnel: together they take as long as one
    // transfer of all their bytes would.
    const qint64 last = *std::max_element(endedMs.begin(), endedMs.end());
    // For three downloads of 256 KiB: 786432 bytes less the burst of 104857 leave 681575, which
    // take 650 ms at 1 MiB/s, less 2 gives 648. If every connection had a limiter of its own, each
    // would need only about 150 ms.
    const qint64 least = leastMs(size * connections, rate);
    QVERIFY2(last >= least, qPrintable(QStringLiteral("%1 ms for %2 bytes, at least %3 ms")
                                           .arg(last)
                                           .arg(size * connections)
                                           .arg(least)));
    // And they share it in turns of 20 ms worth: when the first one ends, each of the others
    // is a few turns behind at most (a turn cut short by a socket that had less at hand sends
    // its reader to the back of the queue), where a tunnel that let the busiest connection
    // take it all would end the first one long before the others.
    const qint64 first = *std::min_element(endedMs.begin(), endedMs.end());
    const qint64 turn = std::max<qint64>(4096, rate / 50);
    // In the same row a turn is 1048576 / 50 = 20971 bytes and three turns are 62913. That leaves
    // 199231 bytes for each connection and 597693 for the three; less the burst, 492836 remain,
    // 470 ms at this rate, so the first may not end before 468 ms. With a single connection the
    // first is also the last, and the bound above is the stricter one.
    const qint64 leastFirst = leastMs((size - 3 * turn) * connections, rate);
    QVERIFY2(first >= leastFirst, qPrintable(QStringLiteral("the first ended after %1 ms, "
                                                            "at least %2 ms")
                                                 .arg(first)
                                                 .arg(leastFirst)));
}

void SimClientTest::rateLimitsChangeOnRequest() {
    // Far more than the 65536 bytes that the starting limit lets through at once, so the download
    // is certain to be held up when the limit changes.
    const qint64 size = kMiB;
    LoopbackOrigin origin(LoopbackOrigin::answerBulk(size));
    const auto simJson = [](qint64 up, qint64 down) {
        return QJsonDocument(QJsonObject{{QStringLiteral("linePacingMs"), 1},
                                         {QStringLiteral("addressesBeforeTunnel"), 0},
                                         {QStringLiteral("upstreamBytesPerSecond"), up},
                                         {QStringLiteral("downstreamBytesPerSecond"), down}})
            .toJson(QJsonDocument::Compact);
    };
    // 1 byte a second: past its burst a download stalls until the limit changes.
    SimClientProcess client(simJson(0, 1), baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    const QString path = client.folder() + QStringLiteral("/sim.json");
    const qint64 pid = client.process().processId();
    // The third element is 1 when ipAddress is present as text and 0 otherwise, so that a single
    // comparison covers both figures and the presence of the address.
    const auto limitsOf = [](const QJsonObject& notice) {
        const QJsonObject data = dataOf(notice);
        return QList<qint64>{data.value(QStringLiteral("upstreamBytesPerSecond")).toInteger(),
                             data.value(QStringLiteral("downstreamBytesPerSecond")).toInteger(),
                             data.value(QStringLiteral("ipAddress")).isString() ? 1 : 0};
    };
    QCOMPARE(limitsOf(client.notices(kRateLimits).constFirst()), (QList<qint64>{0, 1, 1}));

    // Raised during a download that the old limit holds: it goes on at the new rate at once.
    QElapsedTimer clock;
    bool requested = false;
    // The callback runs on this thread after the answer's head and before the rest of the body is
    // read, which places the reload in the middle of the transfer.
    const qint64 body = download(client.httpProxyPort(), origin.port(), [&] {
        clock.start();
        // The file has to be in place before the request, because the request makes the client
        // read it; if the replacement fails, no request is sent. The outcome is kept and verified
        // outside, as a failing QVERIFY in here would leave only the lambda and not the test.
        requested = rewrite(path, simJson(0, kMiB)) && sim::requestRateReload(pid);
    });
    const qint64 elapsed = clock.elapsed();
    QVERIFY(requested);
    QCOMPARE(body, size);
    // What passed before the change was one burst of the old limit at most.
    const qint64 least = leastMs(size - burstOf(1), kMiB);
    QVERIFY2(elapsed >= least,
             qPrintable(QStringLiteral("%1 ms, at least %2 ms").arg(elapsed).arg(least)));
    QVERIFY(client.waitForNotices(kRateLimits, 2));
    const QList<QJsonObject> limits = client.notices(kRateLimits);
    QCOMPARE(limitsOf(limits[1]), (QList<qint64>{0, kMiB, 1}));
    QCOMPARE(dataOf(limits[1]).value(QStringLiteral("ipAddress")),
             dataOf(limits[0]).value(QStringLiteral("ipAddress")));

    // The same figures again say nothing; a faulty file is refused with a word and changes
    // nothing (when the two requests come as one, the faulty file is what is read).
    QVERIFY(rewrite(path, simJson(0, kMiB)) && sim::requestRateReload(pid));
    QVERIFY(rewrite(path, R"({"downstreamBytesPerSecond":-5})") && sim::requestRateReload(pid));
    // Waiting for the refusal also puts everything below after the faulty file was read. The
    // message is taken from constFirst(), so this test relies on no other Alert coming earlier in
    // the run.
    QVERIFY(client.waitForNotices(QStringLiteral("Alert")));
    const QString message = dataOf(client.notices(QStringLiteral("Alert")).constFirst())
                                .value(QStringLiteral("message"))
                                .toString();
    QVERIFY2(message.contains(QStringLiteral("rate limits not changed (upstream 0, downstream "
                                             "1048576 bytes per second)")) &&
                 message.contains(QStringLiteral("\"downstreamBytesPerSecond\" must be")),
             qPrintable(message));
    clock.start();
    QCOMPARE(download(client.httpProxyPort(), origin.port()), size);
    // At least 898 ms for 1 MiB, which shows that the refused file left the limit of 1 MiB/s in
    // force instead of lifting it.
    QVERIFY(clock.elapsed() >= leastMs(size, kMiB));
    // Still the two from before: neither the repeated figures nor the refused file may print a
    // TrafficRateLimits notice. Counting after the Alert and a whole download gives a stray one
    // time to show up.
    QCOMPARE(client.count(kRateLimits), 2);

    // No sim.json: no limits.
    QVERIFY(QFile::remove(path) && sim::requestRateReload(pid));
    QVERIFY(client.waitForNotices(kRateLimits, 3));
    QCOMPARE(limitsOf(client.notices(kRateLimits)[2]), (QList<qint64>{0, 0, 1}));
    QCOMPARE(download(client.httpProxyPort(), origin.port()), size);
}

void SimClientTest::deadTunnel_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("close, by default, on request") << QString() << true;
    QTest::newRow("refuse, on request") << QStringLiteral("refuse") << true;
    QTest::newRow("502, after deadTunnelAfterSeconds") << QStringLiteral("502") << false;
    QTest::newRow("silent, after deadTunnelAfterSeconds") << QStringLiteral("silent") << false;
}

void SimClientTest::deadTunnel() {
    QFETCH(QString, kind);
    QFETCH(bool, bySignal);
    const QString kBytes = QStringLiteral("TotalBytesTransferred");
    LoopbackOrigin origin(LoopbackOrigin::echoAfterEnd);
    QJsonObject settings{{QStringLiteral("linePacingMs"), 1},
                         {QStringLiteral("addressesBeforeTunnel"), 1},
                         {QStringLiteral("bytesNoticeSeconds"), 0.05}};
    // An empty kind leaves the key out, which is how the first row tests that close is the
    // default.
    if (!kind.isEmpty()) {
        settings.insert(QStringLiteral("deadTunnel"), kind);
    }
    if (!bySignal) {
        // Time enough to open the served connection before.
        settings.insert(QStringLiteral("deadTunnelAfterSeconds"), 1.0);
    }
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact), baseConfig());
    QVERIFY(client.start());
    // ClientRegion ends the script of coming up: from there on only periodic notices are due.
    QVERIFY(client.waitForNotices(QStringLiteral("ClientRegion")));
    const quint16 port = client.httpProxyPort();
    // Shows the tunnel working first, so that what verifyDead sees later is the effect of its
    // death and not of a proxy that never served.
    QCOMPARE(sendCheck(port).answer, kNoContent);

    auto served = openServed(port, origin);
    QVERIFY(served);
    if (bySignal) {
        QVERIFY(sim::requestDeadTunnel(client.process().processId()));
    }
    // Dying closes what was being served; that is also the moment to watch from.
    bool ended = false;
    // Nothing was sent on this connection, so nothing may come back, and the read blocks until the
    // dying tunnel closes it. In the rows that die by time it lasts for what is left of the
    // second; going on without it could test a tunnel that is still alive.
    QCOMPARE(served->readToEnd(&ended), QByteArray());
    QVERIFY(ended);

    // In the silent row the whole 300 ms go by, since only the time limit ends that read; the
    // other kinds show their outcome sooner. The default is passed on under its name, because
    // verifyDead has no case for an empty kind.
    verifyDead(kind.isEmpty() ? QStringLiteral("close") : kind, sendCheck(port, 300));
    if (QTest::currentTestFailed()) {
        return;
    }
    // The instance host is no exception, nor a CONNECT.
    if (kind == QLatin1String("502")) {
        BlockingSocket connect(port);
        QVERIFY(connect.sendAll("CONNECT 127.0.0.1:" + QByteArray::number(origin.port()) +
                                " HTTP/1.1\r\n\r\n"));
        QVERIFY(connect.readToEnd().startsWith("HTTP/1.1 502 Bad Gateway\r\n"));
    }

    // Not a word about it: the connected tunnel's notices go on, and nothing else is printed.
    QVERIFY(client.waitForNotices(kBytes, client.count(kBytes) + 2));
    const QList<QByteArray> lines = client.lines();
    for (qsizetype i = indexOfType(lines, QStringLiteral("ClientRegion")) + 1; i < lines.size();
         ++i) {
        QCOMPARE(typeOf(lines[i]), kBytes);
    }
}

void SimClientTest::fallbackWhileDeadServesAgain_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("refused, SIGUSR1: the same port listens again")
        << QStringLiteral("refuse") << true;
    QTest::newRow("silent, fallbackAfterSeconds: the open connection ends")
        << QStringLiteral("silent") << false;
}

void SimClientTest::fallbackWhileDeadServesAgain() {
    QFETCH(QString, kind);
    QFETCH(bool, bySignal);
    // Dead right after coming up, then a fallback, a few attempts and a working tunnel again.
    QJsonObject settings{
        {QStringLiteral("linePacingMs"), 1},      {QStringLiteral("addressesBeforeTunnel"), 1},
        {QStringLiteral("deadTunnel"), kind},     {QStringLiteral("deadTunnelAfterSeconds"), 0},
        {QStringLiteral("fallbackAddresses"), 2}, {QStringLiteral("reconnectAfterSeconds"), 0.02}};
    if (!bySignal) {
        // The tunnel dies as soon as it is up, and the fallback follows half a second later. The
        // probe below has to connect within that span to find the tunnel dead rather than already
        // falling back.
        settings.insert(QStringLiteral("fallbackAfterSeconds"), 0.5);
    }
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact), baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));
    const quint16 port = client.httpProxyPort();

    // Dead: refused at once, or a connection that hears nothing until the fallback ends it.
    BlockingSocket probe(port);
    // Only refuse stops listening, so that the connection itself fails. Under silent the
    // connection is accepted, and the probe then has something that the fallback can close.
    QCOMPARE(probe.isConnected(), kind != QLatin1String("refuse"));
    if (probe.isConnected()) {
        QVERIFY(probe.sendAll(kCheckRequest));
    }
    if (bySignal) {
        QVERIFY(sim::requestFallback(client.process().processId()));
    }
    if (probe.isConnected()) {
        bool ended = false;
        // The check request went out on this connection, yet not a byte of an answer may come, not
        // even when the fallback ends it.
        QCOMPARE(probe.readToEnd(&ended), QByteArray());
        QVERIFY2(ended, "the fallback closes the connection the dead tunnel kept open");
    }

    // The third notice is the tunnel coming back: 1 when it first came up, 0 when the fallback
    // dropped it, 1 again after the reconnect. Having waited for three also makes first(3) below
    // valid.
    QVERIFY(client.waitForNotices(kTunnels, 3));
    QList<int> counts;
    for (const QJsonObject& notice : client.notices(kTunnels)) {
        counts.append(dataOf(notice).value(QStringLiteral("count")).toInt());
    }
    QCOMPARE(counts.first(3), (QList<int>{1, 0, 1}));
    bool failed = false;
    // Other messages are printed as Alert too, so all of them are searched for this text instead
    // of taking the first or the last.
    for (const QJsonObject& alert : client.notices(QStringLiteral("Alert"))) {
        failed = failed || dataOf(alert).value(QStringLiteral("message")).toString() ==
                               QStringLiteral("tunnel failed: ssh keep alive timed out");
    }
    QVERIFY(failed);
    // A tunnel that comes up prints LivenessTest shortly after its Tunnels notice, so the second
    // one means that the new tunnel is in place before the check is sent. Although
    // deadTunnelAfterSeconds is 0, the check expects this second tunnel to stay alive.
    QVERIFY(client.waitForNotices(QStringLiteral("LivenessTest"), 2));

    // Up again and alive, on the same port.
    const Outcome check = sendCheck(port);
    QVERIFY(check.connected);
    QCOMPARE(check.answer, kNoContent);
}

void SimClientTest::fallbackStopsTheProxy_data() {
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("SIGUSR1, with a connection being served") << true;
    QTest::newRow("fallbackAfterSeconds") << false;
}

void SimClientTest::fallbackStopsTheProxy() {
    QFETCH(bool, bySignal);
    LoopbackOrigin origin(LoopbackOrigin::echoAfterEnd);
    const QByteArray simJson =
        bySignal ? QByteArray(R"({"linePacingMs":1,"addressesBeforeTunnel":1})")
                 : QByteArray(R"({"linePacingMs":1,"addressesBeforeTunnel":1,)"
                              R"("fallbackAfterSeconds":0.03,"fallbackAddresses":5})");
    SimClientProcess client(simJson, baseConfig());
    QVERIFY(client.start());
    QVERIFY(bringUp(client));

    std::unique_ptr<BlockingSocket> served;
    // Only the row with the signal opens a connection first, as there the test itself decides when
    // the fallback comes. In the other row it comes after 0.03 seconds, and the proxy might be
    // down before a CONNECT gets its answer.
    if (bySignal) {
        served = std::make_unique<BlockingSocket>(client.httpProxyPort());
        QVERIFY(served->sendAll("CONNECT 127.0.0.1:" + QByteArray::number(origin.port()) +
                                " HTTP/1.1\r\n\r\n"));
        QCOMPARE(served->readUntil("\r\n\r\n"), QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
        QVERIFY(sim::requestFallback(client.process().processId()));
    }
    QVERIFY(client.waitForNotices(kTunnels, 2));
    if (served) {
        bool ended = false;
        QCOMPARE(served->readToEnd(&ended), QByteArray());
        QVERIFY2(ended, "the connection served before the fallback is closed");
    }
    const QList<QJsonObject> tunnels = client.notices(kTunnels);
    QCOMPARE(dataOf(tunnels[1]).value(QStringLiteral("count")).toInt(), 0);

    // Enough address notices for the manager to show "Connecting", and no tunnel again.
    QVERIFY(client.waitForNotices(kConnectingServer, 1 + 6));
    const QList<QByteArray> lines = client.lines();
    // The inner search finds the notice of coming up, and the outer one starts just past it, so
    // down is the line that reports a count of 0.
    const qsizetype down = indexOfType(lines, kTunnels, indexOfType(lines, kTunnels) + 1);
    qsizetype addressesAfter = 0;
    for (qsizetype i = down; i < lines.size(); ++i) {
        addressesAfter += typeOf(lines[i]) == kConnectingServer ? 1 : 0;
    }
    QVERIFY(addressesAfter >= 5);
    // Neither row sets reconnectAfterSeconds, so the client keeps trying addresses and the one
    // ActiveTunnel from before the fallback must stay the only one.
    QCOMPARE(client.count(kActiveTunnel), 1);

    // Stopping the proxy does not close its port. A new connection is still accepted and then
    // closed without a byte, as in proxyClosesConnectionsWhileDown, and even the instance host
    // gets no answer.
    BlockingSocket later(client.httpProxyPort());
    QVERIFY(later.isConnected());
    later.sendAll("GET http://orvane-instance.test/ HTTP/1.1\r\n\r\n");
    bool ended = false;
    QCOMPARE(later.readToEnd(&ended), QByteArray());
    QVERIFY(ended);
}

void SimClientTest::reconnectsAfterFallback_data() {
    QTest::addColumn<bool>("repeat");
    QTest::newRow("once") << false;
    QTest::newRow("repeatFallback") << true;
}

void SimClientTest::reconnectsAfterFallback() {
    QFETCH(bool, repeat);
    QJsonObject settings{{QStringLiteral("linePacingMs"), 1},
                         {QStringLiteral("addressesBeforeTunnel"), 1},
                         {QStringLiteral("fallbackAfterSeconds"), 0.02},
                         {QStringLiteral("fallbackAddresses"), 5},
                         {QStringLiteral("reconnectAfterSeconds"), 0.02},
                         {QStringLiteral("repeatFallback"), repeat},
                         {QStringLiteral("instance"), 4}};
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact), baseConfig());
    QVERIFY(client.start());
    // With repeatFallback the tunnel that came back falls again, so the sequence is up, down, up,
    // down, up; without it, the sequence ends with the first return.
    const QList<int> expectedCounts = repeat ? QList<int>{1, 0, 1, 0, 1} : QList<int>{1, 0, 1};
    QVERIFY(client.waitForNotices(kTunnels, expectedCounts.size()));
    const QList<QByteArray> lines = client.lines();
    const qsizetype first = indexOfType(lines, kActiveTunnel);
    const qsizetype second = indexOfType(lines, kActiveTunnel, first + 1);
    QVERIFY(second > first);
    // Counts the attempts between the two ActiveTunnel notices. fallbackAddresses asks for 5, so
    // at least that many must be announced before the tunnel returns.
    qsizetype attempts = 0;
    for (qsizetype i = first; i < second; ++i) {
        attempts += typeOf(lines[i]) == kConnectingServer ? 1 : 0;
    }
    QVERIFY(attempts >= 5);
    QList<int> counts;
    for (const QJsonObject& notice : client.notices(kTunnels)) {
        counts.append(dataOf(notice).value(QStringLiteral("count")).toInt());
    }
    // Only the beginning is compared, because in the repeating row the client may have printed
    // more Tunnels notices by now.
    QCOMPARE(counts.first(expectedCounts.size()), expectedCounts);
    if (repeat) {
        return;  // the proxy may be down again at any moment
    }
    // Up again: the proxy serves once more.
    BlockingSocket socket(client.httpProxyPort());
    QVERIFY(socket.sendAll("CONNECT orvane-instance.test:443 HTTP/1.1\r\n\r\n"));
    QVERIFY(socket.readToEnd().endsWith("instance 4 port " +
                                        QByteArray::number(client.httpProxyPort()) + '\n'));
}

void SimClientTest::scriptedEndings_data() {
    QTest::addColumn<QByteArray>("simJson");
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<QProcess::ExitStatus>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("lastLinePart");
    QTest::newRow("exit") << QByteArray(R"({"exitAfterSeconds":0.02,"exitCode":3})") << false
                          << QProcess::NormalExit << 3 << QByteArray("\"noticeType\":\"Exiting\"");
    // The -1 is only a filler: scriptedEndings does not look at the exit code after a crash. The
    // empty last column likewise skips the check of the last line.
    QTest::newRow("crash") << QByteArray(R"({"crashAfterSeconds":0.02})") << false
                           << QProcess::CrashExit << -1 << QByteArray();
    // A Go program that panics ends by itself with exit code 2, so this is a normal exit to
    // QProcess, unlike the crash above.
    QTest::newRow("Go panic") << QByteArray(R"({"panicAfterSeconds":0.02})") << false
                              << QProcess::NormalExit << 2 << QByteArray("tunnel.go:262");
#ifndef Q_OS_WIN
    // On Windows terminate() asks a program's windows to close, and a console program has none.
    // As the real client: the tunnel reported gone, then Exiting.
    QTest::newRow("SIGTERM") << QByteArray(R"({"linePacingMs":1})") << true << QProcess::NormalExit
                             << 0 << QByteArray("\"noticeType\":\"Exiting\"");
#endif
}

void SimClientTest::scriptedEndings() {
    QFETCH(QByteArray, simJson);
    QFETCH(bool, terminate);
    QFETCH(QProcess::ExitStatus, status);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, lastLinePart);
    SimClientProcess client(simJson, baseConfig());
    QVERIFY(client.start());
    if (terminate) {
        // The tunnel must be up before the process is asked to end; otherwise there would be no
        // loss of it to report, and the two Tunnels notices expected below would not come.
        QVERIFY(client.waitForNotices(kTunnels));
        client.process().terminate();
    }
    QVERIFY(client.waitForEnd());
    QCOMPARE(client.process().exitStatus(), status);
    if (status == QProcess::NormalExit) {
        QCOMPARE(client.process().exitCode(), exitCode);
    }
    if (!lastLinePart.isEmpty()) {
        QVERIFY(!client.lines().isEmpty());
        QVERIFY2(client.lines().last().contains(lastLinePart),
                 client.lines().join('\n').constData());
    }
    if (terminate) {
        const QList<QJsonObject> tunnels = client.notices(kTunnels);
        QCOMPARE(tunnels.size(), 2);
        QCOMPARE(dataOf(tunnels.last()).value(QStringLiteral("count")).toInt(), 0);
    }
    // In the table the code 2 belongs to the panic row alone, so it serves to pick it. The lines
    // are joined again because the trace spreads over several, and the line break after the
    // message is checked as well.
    if (exitCode == 2) {
        QVERIFY(client.lines().join('\n').contains(
            "panic: runtime error: invalid memory address or nil pointer dereference\n"));
        QVERIFY(client.lines().join('\n').contains("\ngoroutine 37 [running]:\n"));
    }
}

void SimClientTest::strayOutput_data() {
    QTest::addColumn<QByteArray>("simJson");
    QTest::addColumn<bool>("notices");
    QTest::newRow("text flood")
        << QByteArray(R"({"floodLinesPerSecond":5000,"neverConnect":true,"linePacingMs":50})")
        << false;
    QTest::newRow("notice flood, printed without the diagnostics flag")
        << QByteArray(R"({"floodLinesPerSecond":5000,"floodKind":"notice","neverConnect":true})")
        << true;
}

void SimClientTest::strayOutput() {
    QFETCH(QByteArray, simJson);
    QFETCH(bool, notices);
    QJsonObject settings = QJsonDocument::fromJson(simJson).object();
    // Added to both rows, so that a line that is no notice has to come through whole in the midst
    // of either flood.
    settings.insert(QStringLiteral("nonJsonLine"), QStringLiteral("plain text, not a notice"));
    SimClientProcess client(QJsonDocument(settings).toJson(QJsonDocument::Compact),
                            baseConfig(false));
    QVERIFY(client.start());
    // Finds both kinds, since the text of a flood line and the message of a flood notice each hold
    // the word flood followed by a space.
    const auto floodLines = [&client] {
        qsizetype n = 0;
        for (const QByteArray& line : client.lines()) {
            n += line.contains("flood ") ? 1 : 0;
        }
        return n;
    };
    // At 5000 lines a second the first 1000 take about 0.2 seconds; the limit of 20 seconds leaves
    // room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(floodLines() >= 1000, 20000);
    QVERIFY(client.waitForNotices(QStringLiteral("ListeningHttpProxyPort")));
    QTRY_VERIFY_WITH_TIMEOUT(client.lines().contains("plain text, not a notice"), 10000);
    // Flood lines are numbered from 1 without gaps, so comparing each with a running number
    // reveals one that was lost, doubled, torn or out of order. Lines of other kinds in between
    // are skipped and do not advance the number.
    qsizetype expected = 1;
    for (const QByteArray& line : client.lines()) {
        if (!line.contains("flood ")) {
            continue;
        }
        if (notices) {
            const QJsonObject notice = QJsonDocument::fromJson(line).object();
            // Info is otherwise a diagnostic notice, and this run has the flag off, so the flood
            // has to be printed regardless of it.
            QCOMPARE(notice.value(QStringLiteral("noticeType")).toString(), QStringLiteral("Info"));
            QCOMPARE(dataOf(notice).value(QStringLiteral("message")).toString(),
                     QStringLiteral("flood notice %1").arg(expected));
        } else {
            QCOMPARE(line,
                     "flood line " + QByteArray::number(expected) + " of the simulated client");
        }
        ++expected;
    }
}

// Sets up a QCoreApplication without a window system; the waits in these tests run its event loop
// to collect what the client prints.
QTEST_GUILESS_MAIN(SimClientTest)
#include "tst_sim_client.moc"
