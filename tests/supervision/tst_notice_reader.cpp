/*
 * Plays JSON notices, as a supervised client prints them one per line, into a NoticeReader and
 * checks what they leave in a RuntimeState: status, attempt count, log, server information, last
 * error and regions. The tables come from functions ending in _data; the slot of the same base
 * name runs once per row, so a table and its slot must agree on column names and types. A slot
 * that needs state builds its own RuntimeState and reader, and nothing carries over between rows.
 * The JSON readers underneath, getJsTxt and getConStat, are tested first by themselves. Further
 * slots replay recorded runs and drive the wait that decides that a region has no server.
 */
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <optional>

#include "core/JsonMembers.h"
#include "core/RuntimeState.h"
#include "supervision/NoticeReader.h"

using core::getConStat;
using core::getJsTxt;
using core::InstanceStatus;
using core::JsonReadError;
using supervision::NoticeReader;

// Both types travel in QVariants, as test columns and as signal arguments read with value<>(),
// which needs them declared as metatypes. The macro specializes a Qt template, so it has to stand
// at global scope, outside the namespace below and ahead of the first use.
Q_DECLARE_METATYPE(core::InstanceStatus)
Q_DECLARE_METATYPE(core::InstanceInfo)

namespace {

// The default type is the one that counts as a connection attempt; other types passed here test
// notices that name a server without being an attempt. The two-argument arg() fills both places in
// one pass, so text in the address is not itself searched for place markers.
QString addressNotice(const QString& address, const QString& type = "ConnectingServer") {
    return QStringLiteral(R"({"data":{"ipAddress":"%1","region":"US"},"noticeType":"%2",)"
                          R"("showUser":false,"timestamp":"2019-07-15T08:41:02.114Z"})")
        .arg(address, type);
}

// The count goes in as raw JSON, without quotes of its own. So tunnels("1") holds a number,
// tunnels(R"("1")") a string, and tunnels("1.5") a fraction.
QString tunnels(const QString& count) {
    return QStringLiteral(R"({"data":{"count":%1},"noticeType":"Tunnels","timestamp":"x"})")
        .arg(count);
}

// Region and protocol are raw JSON and must bring their own quotes, as in R"("US")", which lets a
// row pass the number 7 as a region. The type is quoted here. Mind the order: %3 stands before %2
// in the text, while the arguments are type, region, protocol.
QString serverNotice(const QString& type, const QString& region, const QString& protocol) {
    return QStringLiteral(R"({"data":{"diagnosticID":"d1","protocol":%3,"region":%2},)"
                          R"("noticeType":"%1","timestamp":"x"})")
        .arg(type, region, protocol);
}

// The members follow an existing one, so a non-empty argument must begin with a comma. An empty
// argument gives a valid notice that names no limit in either direction.
QString rateLimits(const QString& members) {
    return QStringLiteral(R"({"data":{"diagnosticID":"d1"%1},"noticeType":"TrafficRateLimits"})")
        .arg(members);
}

// Leaving the limits out means that no limits notice has been taken in, which is not the same as
// limits of {0, 0}, where a notice came and set none. Comparisons in the tables rely on that
// difference.
core::InstanceInfo info(const char* region, const char* protocol,
                        std::optional<core::TrafficRateLimits> limits = std::nullopt) {
    return {region, protocol, limits};
}

// The lines of a recorded run of the real client.
QStringList recordedLines(const QString& name) {
    // The path lies in Qt's resource system, so the recordings must be compiled into the test
    // program; they are not looked up on disk.
    QFile file(QStringLiteral(":/real-client/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read the recording %s", qPrintable(name));
        // An empty list stands for a recording that could not be read. followsRecordedClients
        // checks for it, since playing no lines would otherwise look like a client that printed
        // nothing.
        return {};
    }
    // The line break at the end of the recording would give one empty last element; skipping empty
    // parts drops it.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Unlike the count and region of the builders above, the region is quoted here, so an empty
// argument arrives as a member that is present but empty, which is how a client says that no
// region was asked for.
QString candidates(int count, const QString& region) {
    return QStringLiteral(R"({"data":{"count":%1,"initialCount":0,"region":"%2"},)"
                          R"("noticeType":"CandidateServers","timestamp":"x"})")
        .arg(count)
        .arg(region);
}

// Has neither ipAddress nor diagnosticID, so it connects the instance without adding a log line.
// The expected logs below depend on that.
const QString kActiveTunnel =
    QStringLiteral(R"({"data":{"protocol":"OSSH"},"noticeType":"ActiveTunnel","showUser":true,)"
                   R"("timestamp":"2019-07-15T08:41:09.000Z"})");

}  // namespace

// Qt Test calls the private slots in the order of declaration and takes a slot ending in _data as
// the table of the slot before it, not as a test.
class NoticeReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void readsMembers_data();
    void readsMembers();
    void followsNotices_data();
    void followsNotices();
    void ignoresBeginningsOfLines();
    void failedReadKeepsWhatWasDoneBefore();
    void endedClientCountsAsFallenBackWhileRunning();
    void keepsTheLastErrorMessage();
    void readsServerAndTunnel_data();
    void readsServerAndTunnel();
    void followsRecordedClients_data();
    void followsRecordedClients();
    void findsNoServer_data();
    void findsNoServer();
    void tellsNoServerOnceAndCountsEachRun();
    void reportsAvailableRegions_data();
    void reportsAvailableRegions();
};

// Three outcomes are kept apart: a string member gives its text, a missing member gives an empty
// string, and text that cannot be read or a member of another type throws. Code that calls the
// readers can therefore take empty as "not there" without hiding a malformed notice.
void NoticeReaderTest::readsMembers_data() {
    QTest::addColumn<bool>("inData");  // getConStat, else getJsTxt
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // "!" for a failed read

    QTest::newRow("top-level string") << false << R"({"noticeType":"Info"})"
                                      << "noticeType"
                                      << "Info";
    // In the raw literal the backslashes reach the JSON reader as they stand; in the expected
    // value the C++ compiler resolves them. The result is four characters: x, a quote, é and a
    // line feed.
    QTest::newRow("escapes decoded") << false << R"({"a":"x\"\u00e9\n"})"
                                     << "a" << QStringLiteral("x\"\u00e9\n");
    QTest::newRow("missing member is empty") << false << R"({"a":"x"})"
                                             << "b"
                                             << "";
    QTest::newRow("names match case") << false << R"({"Name":"x"})"
                                      << "name"
                                      << "";
    // Reading ends at the brace that closes the first value, so what follows need not be JSON. The
    // next row shows the same with a second, valid object behind the first.
    QTest::newRow("leading white space, trailing rest ignored")
        << false << " \r\n\t{\"a\":\"x\"} trailing {garbage"
        << "a"
        << "x";
    QTest::newRow("only the first value is read") << false << R"({"a":"x"}{"a":"y"})"
                                                  << "a"
                                                  << "x";
    QTest::newRow("many lines") << false << "{\n  \"a\": 1,\n  \"b\": \"v\"\n}\n"
                                << "b"
                                << "v";
    QTest::newRow("empty text fails") << false << ""
                                      << "a"
                                      << "!";
    QTest::newRow("plain text fails") << false << "starting server context"
                                      << "a"
                                      << "!";
    // The member asked for is complete, yet the read fails because the object never closes. A
    // member is not handed out before the whole object has proved readable, so a truncated notice
    // cannot be half acted on.
    QTest::newRow("unfinished object fails") << false << R"({"a":"x")"
                                             << "a"
                                             << "!";
    QTest::newRow("array fails") << false << R"(["a"])"
                                 << "a"
                                 << "!";
    QTest::newRow("string value fails") << false << R"("a")"
                                        << "a"
                                        << "!";
    // This and the four rows after it cover the other JSON types. None is converted to text, and
    // null counts as a member that is present with the wrong type, not as a missing one.
    QTest::newRow("number member fails") << false << R"({"a":1})"
                                         << "a"
                                         << "!";
    QTest::newRow("true member fails") << false << R"({"a":true})"
                                       << "a"
                                       << "!";
    QTest::newRow("null member fails") << false << R"({"a":null})"
                                       << "a"
                                       << "!";
    QTest::newRow("object member fails") << false << R"({"a":{}})"
                                         << "a"
                                         << "!";
    QTest::newRow("array member fails") << false << R"({"a":[]})"
                                        << "a"
                                        << "!";
    QTest::newRow("data member") << true << R"({"data":{"ipAddress":"1.2.3.4"}})"
                                 << "ipAddress"
                                 << "1.2.3.4";
    QTest::newRow("data member missing is empty") << true << R"({"data":{}})"
                                                  << "message"
                                                  << "";
    // With inData set, only the object under "data" is searched. The "message" beside it is no
    // fallback, so the result is empty although the name occurs in the text.
    QTest::newRow("top-level member is not looked at") << true << R"({"message":"x","data":{}})"
                                                       << "message"
                                                       << "";
    QTest::newRow("data missing fails") << true << R"({"noticeType":"Info"})"
                                        << "message"
                                        << "!";
    QTest::newRow("data not an object fails") << true << R"({"data":"x"})"
                                              << "message"
                                              << "!";
    QTest::newRow("data member not a string fails") << true << R"({"data":{"ipAddress":7}})"
                                                    << "ipAddress"
                                                    << "!";

    // Pathological texts: each is read or fails like any other, without taking the reader
    // down.
    const int million = 1'000'000;
    // A reader that called itself once per level would need a million stack frames here and could
    // end the process. The row asks for an ordinary JsonReadError instead.
    QTest::newRow("a million arrays deep fails") << false << QString(million, u'[') << "a"
                                                 << "!";
    // The same depth through objects: five characters repeated a million times, ending without a
    // value or a closing brace.
    QTest::newRow("a million objects deep fails")
        << false << QString(R"({"a":)").repeated(million) << "a"
        << "!";
    // The wanted member comes after the deep value, so the reader has to find the exact bracket
    // that closes it, a million levels back, and then go on with "a".
    QTest::newRow("a complete value nested a million deep is read past")
        << false << R"({"deep":)" + QString(million, u'[') + QString(million, u']') + R"(,"a":"x"})"
        << "a"
        << "x";
    // A high surrogate has to be followed by the escape of a low one. Here an x follows, so the
    // text stands for no valid character and the read throws.
    QTest::newRow("escaped lone high surrogate fails") << false << R"({"a":"\ud800x"})"
                                                       << "a"
                                                       << "!";
    // The two escapes join into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A
    // QString holds it as two UTF-16 units.
    QTest::newRow("escaped surrogate pair decoded") << false << R"({"a":"\ud83d\ude00"})"
                                                    << "a" << QStringLiteral("\U0001F600");
    // The expected value is built with an explicit length of 3, as a plain C string would end at
    // the NUL and compare as "x" alone.
    QTest::newRow("escaped NUL kept") << false << R"({"a":"x\u0000y"})"
                                      << "a" << QString::fromUtf8("x\0y", 3);
    // The text is put together from pieces to get a real NUL character between x and y. JSON
    // allows control characters in a string only as escapes, so this fails where the row above
    // succeeds.
    QTest::newRow("raw NUL in a string fails")
        << false << QString(R"({"a":"x)") + QChar(u'\0') + R"(y"})"
        << "a"
        << "!";
    // The number is 1 followed by 400 zeros, far above the largest double, about 1.8e308. It fails
    // the whole read even though another member is asked for.
    QTest::newRow("number of 400 digits fails")
        << false << R"({"n":1)" + QString(400, u'0') + R"(,"a":"x"})"
        << "a"
        << "!";
    // As many digits, but after the point: the value is about 0.78 and in range, so its length
    // alone is no reason to fail and "a" is still found.
    QTest::newRow("fraction of 400 digits is read past")
        << false << R"({"n":0.)" + QString(400, u'7') + R"(,"a":"x"})"
        << "a"
        << "x";
    QTest::newRow("duplicate member: the first counts") << false << R"({"a":"x","a":"y"})"
                                                        << "a"
                                                        << "x";
}

void NoticeReaderTest::readsMembers() {
    QFETCH(bool, inData);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // The read is wrapped in a lambda so that it runs inside the macro that expects the exception;
    // called earlier, it would throw out of the test. It captures the row's values by reference
    // and is used only while they live.
    const auto read = [&] { return inData ? getConStat(text, name) : getJsTxt(text, name); };
    if (expected == QStringLiteral("!")) {
        QVERIFY_THROWS_EXCEPTION(JsonReadError, read());
    } else {
        QCOMPARE(read(), expected);
    }
}

// Each row gives instance 2's state after its last line, not after each one, and the log in order.
// The rows turn on one rule: the fifth connection attempt without a tunnel in between sets the
// instance "Connecting", shows the button and puts the count back to 0.
void NoticeReaderTest::followsNotices_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<InstanceStatus>("status");
    QTest::addColumn<bool>("watched");  // KickStart button shown
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("log");

    const QString a = addressNotice("10.0.0.1");
    // This constructor makes a list of four equal elements: one log line for each of the four
    // attempts.
    const QStringList fourLog(4, "P2: ConnectingServer 10.0.0.1");

    // One attempt short of the limit. The tunnel sets the status and clears the count, so 4
    // becomes 0 and earlier attempts cannot add to later ones.
    QTest::newRow("four addresses then ActiveTunnel")
        << QStringList{a, a, a, a, kActiveTunnel} << InstanceStatus::Connected << false << 0
        << fourLog;
    QTest::newRow("counting starts over after ActiveTunnel")
        << QStringList{a, a, a, a, kActiveTunnel, a} << InstanceStatus::Connected << false << 1
        << fourLog + QStringList{"P2: ConnectingServer 10.0.0.1"};
    // The count reads 0 and not 5, because reaching the limit starts it over.
    QTest::newRow("five addresses in a row")
        << QStringList(5, a) << InstanceStatus::Connecting << true << 0
        << QStringList(5, "P2: ConnectingServer 10.0.0.1");
    // The count runs 1 to 5 and back to 0, the tunnel connects the instance, and five more
    // attempts run it to 5 again. The status therefore goes to Connecting, Connected and
    // Connecting, with ten log lines, as the tunnel adds none.
    QTest::newRow("tenth address fires again after a tunnel")
        << QStringList{a, a, a, a, a, kActiveTunnel, a, a, a, a, a} << InstanceStatus::Connecting
        << true << 0 << QStringList(10, "P2: ConnectingServer 10.0.0.1");
    // Only connection attempts count: the address on the tunnel's own notice is logged, and
    // would once have been the fifth address that made a connected instance "Connecting".
    QTest::newRow("ActiveTunnel with an address is logged, not counted")
        << QStringList{a, a, a, a, addressNotice("10.0.0.9", "ActiveTunnel")}
        << InstanceStatus::Connected << false << 0
        << fourLog + QStringList{"P2: ActiveTunnel 10.0.0.9"};
    // A connected client names its server every 5 minutes (TotalBytesTransferred) and after
    // connecting (LivenessTest). Counting those set a working tunnel "Connecting" after about
    // 25 minutes, moving its line and restarting it.
    const QString bytes = addressNotice("10.0.0.9", "TotalBytesTransferred");
    const QString liveness = addressNotice("10.0.0.9", "LivenessTest");
    // Twelve periodic notices are more than twice the limit of five, so counting them would show
    // in the status as well as in the count. They are still logged, after the one attempt and the
    // liveness line.
    QTest::newRow("a connected tunnel's own notices never count")
        << QStringList{a, kActiveTunnel, liveness} + QStringList(12, bytes)
        << InstanceStatus::Connected << false << 0
        << QStringList{"P2: ConnectingServer 10.0.0.1", "P2: LivenessTest 10.0.0.9"} +
               QStringList(12, "P2: TotalBytesTransferred 10.0.0.9");
    // Six are enough to pass the limit of five if they counted. With no ipAddress, the log line
    // takes the diagnosticID.
    QTest::newRow("current builds: periodic notices never count either")
        << QStringList{kActiveTunnel} +
               QStringList(6, R"({"data":{"diagnosticID":"4f2a9c","received":10,"sent":3},)"
                              R"("noticeType":"TotalBytesTransferred","timestamp":"x"})")
        << InstanceStatus::Connected << false << 0
        << QStringList(6, "P2: TotalBytesTransferred 4f2a9c");
    // The status stays Disconnected: a server that has been connected to is not yet a tunnel. Only
    // ActiveTunnel or a positive tunnel count makes the instance Connected in these tables.
    QTest::newRow("other notices naming a server never count")
        << QStringList(5, addressNotice("10.0.0.9", "ConnectedServer"))
        << InstanceStatus::Disconnected << false << 0
        << QStringList(5, "P2: ConnectedServer 10.0.0.9");
    const QString noTunnels = R"({"data":{"count":0},"noticeType":"Tunnels","timestamp":"x"})";
    // A count of 0 does not wait for five attempts. The status changes on that line, and the
    // single attempt made since the tunnel is cleared from the count.
    QTest::newRow("no tunnel left: connecting at once")
        << QStringList{a, a, kActiveTunnel, a, noTunnels} << InstanceStatus::Connecting << true << 0
        << QStringList(3, "P2: ConnectingServer 10.0.0.1");
    // The count has to be a JSON number: "0" in quotes is not taken as a loss, and 1 only confirms
    // the tunnel.
    QTest::newRow("a tunnel count as text, or of one, is no loss")
        << QStringList{kActiveTunnel, R"({"data":{"count":"0"},"noticeType":"Tunnels"})",
                       R"({"data":{"count":1},"noticeType":"Tunnels"})"}
        << InstanceStatus::Connected << false << 0 << QStringList{};
    // A client with its diagnostic notices off says no more than its tunnel count.
    QTest::newRow("diagnostics off: a count of one connects")
        << QStringList{tunnels("1")} << InstanceStatus::Connected << false << 0 << QStringList{};
    // A tunnel count ends a series of attempts just as ActiveTunnel does: 3 goes back to 0.
    QTest::newRow("a count of two connects and ends the attempts' count")
        << QStringList{a, a, a, tunnels("2")} << InstanceStatus::Connected << false << 0
        << QStringList(3, "P2: ConnectingServer 10.0.0.1");
    QTest::newRow("lost and back by counts alone")
        << QStringList{tunnels("1"), tunnels("0"), tunnels("1")} << InstanceStatus::Connected
        << false << 0 << QStringList{};
    // Only a positive whole number connects. Nothing is rounded or converted, so 1.5 is not taken
    // as 1.
    QTest::newRow("counts as text, negative, fractional or missing connect nothing")
        << QStringList{tunnels(R"("1")"), tunnels("-1"), tunnels("1.5"),
                       R"({"data":{},"noticeType":"Tunnels"})"}
        << InstanceStatus::Disconnected << false << 0 << QStringList{};
    // The word is looked for in the line as a whole, here found in "note", while the text logged
    // is data's "message". That member is missing and so reads as empty, which leaves the bare
    // tag.
    QTest::newRow("starting without a message logs the tag alone")
        << QStringList{R"({"data":{},"noticeType":"Info","note":"starting"})"}
        << InstanceStatus::Disconnected << false << 0 << QStringList{"P2: "};
    QTest::newRow("starting with a message")
        << QStringList{R"({"data":{"message":"starting server context for 1.2.3.4"},)"
                       R"("noticeType":"Info"})"}
        << InstanceStatus::Disconnected << false << 0
        << QStringList{"P2: starting server context for 1.2.3.4"};
    QTest::newRow("Starting with a capital is not logged")
        << QStringList{R"({"data":{"message":"Starting up"},"noticeType":"Info"})"}
        << InstanceStatus::Disconnected << false << 0 << QStringList{};
    QTest::newRow("ActiveTunnel in other case is no tunnel")
        << QStringList{R"({"data":{},"noticeType":"activeTunnel"})"} << InstanceStatus::Disconnected
        << false << 0 << QStringList{};
    // An empty address drops out of the log as well as the count, although the notice type is one
    // that counts.
    QTest::newRow("empty address is not counted")
        << QStringList{addressNotice("")} << InstanceStatus::Disconnected << false << 0
        << QStringList{};
    QTest::newRow("current builds: diagnosticID stands in for the address")
        << QStringList(5, R"({"data":{"diagnosticID":"4f2a9c","region":"DE"},)"
                          R"("noticeType":"ConnectingServer","timestamp":"x"})")
        << InstanceStatus::Connecting << true << 0 << QStringList(5, "P2: ConnectingServer 4f2a9c");
    // diagnosticID is used only when ipAddress is missing. A present but empty ipAddress is taken
    // as the answer, so there is nothing to log.
    QTest::newRow("an empty ipAddress wins over diagnosticID")
        << QStringList{R"({"data":{"ipAddress":"","diagnosticID":"4f"},"noticeType":"X"})"}
        << InstanceStatus::Disconnected << false << 0 << QStringList{};
    // The last two lines are valid JSON and name ActiveTunnel, but without a "data" object they
    // are not accepted as notices, so the status stays Disconnected.
    QTest::newRow("lines that are not notices change nothing")
        << QStringList{"",
                       "panic: runtime error",
                       "goroutine 1 [running]:",
                       "{\"data\":",
                       R"({"noticeType":"ActiveTunnel"})",
                       R"({"data":[],"noticeType":"ActiveTunnel"})"}
        << InstanceStatus::Disconnected << false << 0 << QStringList{};
    // A client that prints deeply nested text, unfinished or complete, costs no more than a
    // line that is not a notice; a notice around a deep value is read as usual.
    const int deep = 1'000'000;
    // Three lines, of which only the last is a notice: it gives one attempt and one log line,
    // which also proves that the two unreadable ones did not stop the reader.
    QTest::newRow("deep nesting on a client's output")
        << QStringList{QString(deep, u'['), QString(R"({"data":)").repeated(deep),
                       R"({"data":{"ipAddress":"10.0.0.1","deep":)" + QString(deep, u'[') +
                           QString(deep, u']') + R"(},"noticeType":"ConnectingServer"})"}
        << InstanceStatus::Disconnected << false << 1
        << QStringList{"P2: ConnectingServer 10.0.0.1"};
}

void NoticeReaderTest::followsNotices() {
    QFETCH(QStringList, lines);
    QFETCH(InstanceStatus, status);
    QFETCH(bool, watched);
    QFETCH(int, count);
    QFETCH(QStringList, log);

    core::RuntimeState state;
    QSignalSpy logSpy(&state, &core::RuntimeState::logAppended);
    NoticeReader reader(state);
    for (const QString& line : lines) {
        // Instance 2's own entry point; the DosCommand methods carry the instance number in their
        // name, where handleLine takes it as an argument.
        reader.DosCommand2NewLine(line, 0);
    }

    QCOMPARE(state.instanceStatus(2), status);
    QCOMPARE(state.isKickStartShown(2), watched);
    QCOMPARE(state.ipNoticeCount(2), count);
    QStringList logged;
    for (const auto& call : logSpy) {
        logged << call.at(0).toString();
    }
    QCOMPARE(logged, log);
    // State is kept per instance, so lines for instance 2 must leave the other three as they
    // started.
    for (int other : {1, 3, 4}) {
        QCOMPARE(state.instanceStatus(other), InstanceStatus::Disconnected);
        QCOMPARE(state.ipNoticeCount(other), 0);
    }
}

void NoticeReaderTest::ignoresBeginningsOfLines() {
    // A block that ended just after a complete notice delivers it as a beginning first; it
    // is counted once, when it comes whole.
    core::RuntimeState state;
    NoticeReader reader(state);
    const QString a = addressNotice("10.0.0.1");
    // Eight deliveries of four notices. If beginnings counted too, the fifth delivery would
    // already set the instance Connecting, and the count would end at 3 instead of 4.
    for (int i = 0; i < 4; ++i) {
        reader.DosCommand1NewLine(a, 1);
        reader.DosCommand1NewLine(a, 0);
    }
    QCOMPARE(state.ipNoticeCount(1), 4);
    QCOMPARE(state.instanceStatus(1), InstanceStatus::Disconnected);
    reader.DosCommand1NewLine(kActiveTunnel, 1);
    QCOMPARE(state.instanceStatus(1), InstanceStatus::Disconnected);
}

void NoticeReaderTest::failedReadKeepsWhatWasDoneBefore() {
    // "starting" logs its message; the numeric address then ends the line before it counts
    // and before the tunnel test.
    core::RuntimeState state;
    QSignalSpy logSpy(&state, &core::RuntimeState::logAppended);
    NoticeReader reader(state);
    reader.DosCommand3NewLine(
        R"({"data":{"message":"starting","ipAddress":5},"noticeType":"ActiveTunnel"})", 0);
    // One log line and no second one for the address: what ran before the bad member stays done,
    // and what comes after it is skipped, including the tunnel test that would have connected the
    // instance.
    QCOMPARE(logSpy.size(), 1);
    QCOMPARE(logSpy.at(0).at(0).toString(), QStringLiteral("P3: starting"));
    QCOMPARE(state.instanceStatus(3), InstanceStatus::Disconnected);

    // A non-string notice type ends the line after the address was read, before it counts.
    reader.DosCommand3NewLine(R"({"data":{"ipAddress":"1.1.1.1"},"noticeType":3})", 0);
    // The address was readable, but neither counted nor logged, because both steps come after the
    // notice type has been read.
    QCOMPARE(state.ipNoticeCount(3), 0);
    QCOMPARE(logSpy.size(), 1);
}

void NoticeReaderTest::endedClientCountsAsFallenBackWhileRunning() {
    core::RuntimeState state;
    NoticeReader reader(state);
    QSignalSpy log(&state, &core::RuntimeState::logAppended);

    // Idle: a client that ends changes nothing.
    reader.clientEnded(2, {false, 1});
    QCOMPARE(state.instanceStatus(2), InstanceStatus::Disconnected);
    QVERIFY(!state.isKickStartShown(2));
    QCOMPARE(log.size(), 0);

    // Running: a connected instance whose client dies reads as fallen back.
    state.setRunning(true);
    // These four notices set up everything the end of the client has to undo: a tunnel, then an
    // attempt that leaves the count at 1, then server information.
    reader.handleLine(2, addressNotice("1.2.3.4"), 0);
    reader.handleLine(2, kActiveTunnel, 0);
    reader.handleLine(2, addressNotice("1.2.3.5"), 0);
    reader.handleLine(2, serverNotice("ConnectedServer", R"("US")", R"("OSSH")"), 0);
    QCOMPARE(state.instanceStatus(2), InstanceStatus::Connected);
    // Drops the lines logged by the setup, so that the check for exactly one line below concerns
    // clientEnded alone.
    log.clear();
    reader.clientEnded(2, {true, 9});
    // Everything that belonged to the ended client goes at once: its server information, its
    // Connected status and its attempt count.
    QCOMPARE(state.instanceInfo(2), core::InstanceInfo{});
    QCOMPARE(state.instanceStatus(2), InstanceStatus::Connecting);
    QVERIFY(state.isKickStartShown(2));
    QCOMPARE(state.ipNoticeCount(2), 0);
    QCOMPARE(log.size(), 1);
    // The expected text calls describe() itself, so this checks that the description is put into
    // the line, not how it is worded. The check for instance 3 below fixes the wording of one
    // case.
    QCOMPARE(
        log.first().first().toString(),
        QStringLiteral("P2: the client ended (%1)").arg(supervision::RunEnd{true, 9}.describe()));
    // Instance 3 has had no notice at all, and its client ended with exit code 0. While running,
    // that too counts as fallen back.
    reader.clientEnded(3, {false, 0});
    QCOMPARE(log.last().first().toString(), QStringLiteral("P3: the client ended (exit code 0)"));
    QCOMPARE(state.instanceStatus(3), InstanceStatus::Connecting);
}

void NoticeReaderTest::keepsTheLastErrorMessage() {
    // What the real client prints before it exits when its data folder is missing, and what
    // may come before it.
    const auto error = [](const QString& message) {
        // The message is put between the quotes as it stands, so it must not contain quotes or
        // backslashes.
        return QStringLiteral(R"({"data":{"message":"%1"},"noticeType":"Error",)"
                              R"("timestamp":"2024-05-02T09:12:00.101Z"})")
            .arg(message);
    };
    core::RuntimeState state;
    NoticeReader reader(state);
    reader.handleLine(3, error("first"), 0);
    reader.handleLine(3, error("open /data: no such file or directory"), 0);
    // Neither another kind of notice nor the beginning of a line replaces it.
    reader.handleLine(3, R"({"data":{"message":"later"},"noticeType":"Warning"})", 0);
    reader.handleLine(3, error("a beginning"), 1);
    // The second error replaced the first, and neither the warning nor the beginning replaced the
    // second. The other instances have none, and an error by itself does not change the status.
    QCOMPARE(state.lastClientError(3), QStringLiteral("open /data: no such file or directory"));
    QCOMPARE(state.lastClientError(1), QString());
    QCOMPARE(state.instanceStatus(3), InstanceStatus::Disconnected);
}

// The "changes" column counts signals, not notices: information equal to what is already known
// announces nothing. This shows a needless announcement that the final value alone would not
// reveal.
void NoticeReaderTest::readsServerAndTunnel_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<core::InstanceInfo>("expected");
    QTest::addColumn<int>("changes");  // announcements of instance 2's information

    const QString connecting = serverNotice("ConnectingServer", R"("DE")", R"("OSSH")");
    const QString connected = serverNotice("ConnectedServer", R"("US")", R"("SSH")");
    const core::TrafficRateLimits unlimited{0, 0};
    QTest::newRow("the server tried") << QStringList{connecting} << info("DE", "OSSH") << 1;
    QTest::newRow("the server connected to replaces it")
        << QStringList{connecting, connected} << info("US", "SSH") << 2;
    // Three lines and one announcement: the repeated server is equal to the stored one, and a
    // tunnel count of 1 touches only the status.
    QTest::newRow("the same server again announces nothing")
        << QStringList{connected, connected, tunnels("1")} << info("US", "SSH") << 1;
    // In TrafficRateLimits the upstream value comes first, although the notice prints downstream
    // first: {1000, 250000} is 1000 up and 250000 down.
    QTest::newRow("the tunnel's limits")
        << QStringList{connected, rateLimits(R"(,"downstreamBytesPerSecond":250000,)"
                                             R"("upstreamBytesPerSecond":1000)")}
        << info("US", "SSH", core::TrafficRateLimits{1000, 250000}) << 2;
    // The expected limits are {0, 0}, a value that is present, and not the missing value that
    // info() gives by default. So the notice is a change and is announced.
    QTest::newRow("no limits") << QStringList{rateLimits(R"(,"downstreamBytesPerSecond":0,)"
                                                         R"("upstreamBytesPerSecond":0)")}
                               << info("", "", unlimited) << 1;
    QTest::newRow("a direction left out has no limit")
        << QStringList{rateLimits(R"(,"upstreamBytesPerSecond":64)")}
        << info("", "", core::TrafficRateLimits{64, 0}) << 1;
    // A limit that is no count of bytes makes the whole notice unread: half of it would be
    // taken for the tunnel's limits.
    QTest::newRow("limits that are not byte counts keep the last ones")
        << QStringList{rateLimits(R"(,"upstreamBytesPerSecond":5)"),
                       rateLimits(R"(,"upstreamBytesPerSecond":-1)"),
                       rateLimits(R"(,"upstreamBytesPerSecond":"9")"),
                       rateLimits(R"(,"downstreamBytesPerSecond":2.5,"upstreamBytesPerSecond":7)")}
        << info("", "", core::TrafficRateLimits{5, 0}) << 1;
    // Missing members read as empty and replace the earlier US and SSH; keeping those would
    // describe a server that is no longer the one in use. The limits were never set, so the result
    // equals an empty InstanceInfo.
    QTest::newRow("a server without region or protocol is unknown")
        << QStringList{connected,
                       R"({"data":{"diagnosticID":"d2"},"noticeType":"ConnectedServer"})"}
        << info("", "") << 2;
    // The number 7 makes the read fail before anything is stored, so the valid protocol next to it
    // is not taken either and region and protocol always come from one notice.
    QTest::newRow("a region that is no text leaves the last server")
        << QStringList{connected, serverNotice("ConnectingServer", "7", R"("OSSH")")}
        << info("US", "SSH") << 1;
    // The three announcements are the server, the limits notice, which sets {0, 0} even without
    // members, and the loss. The count of 1 between them announces nothing.
    QTest::newRow("a lost tunnel forgets its server and limits")
        << QStringList{connected, rateLimits(""), tunnels("1"), tunnels("0")} << info("", "") << 3;
    // The loss clears the limits as well as the server, so the new attempt starts with no limits
    // known: DE and OSSH, without the {0, 0} that came before.
    QTest::newRow("the next attempt after a loss names the next server")
        << QStringList{connected, rateLimits(""), tunnels("0"), connecting} << info("DE", "OSSH")
        << 4;
    QTest::newRow("other notices leave it")
        << QStringList{connected, addressNotice("1.2.3.4", "ActiveTunnel"),
                       addressNotice("1.2.3.4", "TotalBytesTransferred")}
        << info("US", "SSH") << 1;
}

void NoticeReaderTest::readsServerAndTunnel() {
    QFETCH(QStringList, lines);
    QFETCH(core::InstanceInfo, expected);
    QFETCH(int, changes);

    core::RuntimeState state;
    QSignalSpy changed(&state, &core::RuntimeState::instanceInfoChanged);
    NoticeReader reader(state);
    for (const QString& line : lines) {
        reader.handleLine(2, line, 0);
    }
    QCOMPARE(state.instanceInfo(2), expected);
    QCOMPARE(changed.size(), changes);
    if (changes > 0) {
        QCOMPARE(changed.last().at(0).toInt(), 2);
        // The last signal must carry the same information the state now holds, as a receiver may
        // use its argument without asking the state again.
        QCOMPARE(changed.last().at(1).value<core::InstanceInfo>(), expected);
    }
    QCOMPARE(state.instanceInfo(1), core::InstanceInfo{});
}

// The statuses are each change in order, so a passing detour through another status fails a row
// even when the final status is right.
void NoticeReaderTest::followsRecordedClients_data() {
    QTest::addColumn<QStringList>("recordings");          // played one after the other
    QTest::addColumn<QList<InstanceStatus>>("statuses");  // each change of instance 3's status
    QTest::addColumn<core::InstanceInfo>("expected");

    const core::TrafficRateLimits unlimited{0, 0};
    // The only change is the one to Connected: fewer than five attempts before the tunnel leave
    // the status alone, so no Connecting comes first.
    QTest::newRow("start to a tunnel")
        << QStringList{"1-start-to-tunnel.jsonl"} << QList{InstanceStatus::Connected}
        << info("US", "OSSH", unlimited);
    // After the loss the expected information has no limits: those of the lost tunnel are
    // forgotten, and US and SSH come from notices after it.
    QTest::newRow("server killed, no traffic: the loss found late")
        << QStringList{"1-start-to-tunnel.jsonl", "2-server-killed-no-traffic-until-detected.jsonl"}
        << QList{InstanceStatus::Connected, InstanceStatus::Connecting} << info("US", "SSH");
    QTest::newRow("server killed with traffic: five attempts after the loss")
        << QStringList{"1-start-to-tunnel.jsonl", "run1-2-server-killed-with-traffic.jsonl"}
        << QList{InstanceStatus::Connected, InstanceStatus::Connecting} << info("US", "SSH");
    QTest::newRow("server back") << QStringList{"1-start-to-tunnel.jsonl",
                                                "2-server-killed-no-traffic-until-detected.jsonl",
                                                "3-server-back.jsonl"}
                                 << QList{InstanceStatus::Connected, InstanceStatus::Connecting,
                                          InstanceStatus::Connected}
                                 << info("US", "SSH", unlimited);
    // With diagnostic notices off there is nothing that names a server, so both changes rest on
    // the Tunnels counts and the information stays empty.
    QTest::newRow("diagnostics off: connected by the tunnel count, lost by it")
        << QStringList{"emit-diagnostic-false.jsonl"}
        << QList{InstanceStatus::Connected, InstanceStatus::Connecting} << info("", "");
    QTest::newRow("ended by SIGTERM")
        << QStringList{"1-start-to-tunnel.jsonl", "4-client-terminated-SIGTERM.jsonl"}
        << QList{InstanceStatus::Connected, InstanceStatus::Connecting} << info("", "");
}

void NoticeReaderTest::followsRecordedClients() {
    QFETCH(QStringList, recordings);
    QFETCH(QList<InstanceStatus>, statuses);
    QFETCH(core::InstanceInfo, expected);

    core::RuntimeState state;
    state.setRunning(true);
    // The spy is attached after setRunning, so the list holds only changes caused by the recorded
    // lines.
    QSignalSpy changes(&state, &core::RuntimeState::instanceStatusChanged);
    NoticeReader reader(state);
    for (const QString& name : recordings) {
        const QStringList lines = recordedLines(name);
        QVERIFY2(!lines.isEmpty(), qPrintable(name));
        for (const QString& line : lines) {
            reader.handleLine(3, line, 0);
        }
    }
    QList<InstanceStatus> seen;
    for (const auto& change : changes) {
        QCOMPARE(change.at(0).toInt(), 3);
        seen << change.at(1).value<InstanceStatus>();
    }
    QCOMPARE(seen, statuses);
    QCOMPARE(state.instanceInfo(3), expected);
    // The button goes with the status: shown whenever the last change was not to Connected. last()
    // needs a non-empty list, so a new row must expect at least one change.
    QCOMPARE(state.isKickStartShown(3), statuses.last() != InstanceStatus::Connected);
}

// noServerIn does double duty: it is the region the state must name at the end, and when it is
// empty it means that no wait may be running after the last line. The log column covers only lines
// about a missing server.
void NoticeReaderTest::findsNoServer_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("recording");  // played first, when given
    QTest::addColumn<QString>("noServerIn");
    QTest::addColumn<QStringList>("log");

    const QString attempt = serverNotice("ConnectingServer", R"("JP")", R"("OSSH")");
    const QStringList told{"P2: no server in Japan right now"};
    QTest::newRow("none to try in the region, no attempt after")
        << QStringList{candidates(0, "JP")} << QString() << "JP" << told;
    // The later notice replaces the region being waited for, so only Japan is told and Germany is
    // never mentioned.
    QTest::newRow("the last count is the one that counts")
        << QStringList{candidates(0, "DE"), candidates(0, "JP")} << QString() << "JP" << told;
    // A count of 0 is no verdict by itself; it starts a wait. An attempt in that time shows that
    // there are servers to try, and the wait is dropped without a trace.
    QTest::newRow("an attempt within the wait: servers after all")
        << QStringList{candidates(0, "JP"), attempt} << QString() << "" << QStringList{};
    QTest::newRow("a tunnel within the wait")
        << QStringList{candidates(0, "JP"), kActiveTunnel} << QString() << "" << QStringList{};
    QTest::newRow("servers to try")
        << QStringList{candidates(12, "JP")} << QString() << "" << QStringList{};
    QTest::newRow("a count of servers to try after none")
        << QStringList{candidates(0, "JP"), candidates(3, "JP")} << QString() << ""
        << QStringList{};
    QTest::newRow("no region asked for: a count of 0 proves nothing")
        << QStringList{candidates(0, "")} << QString() << "" << QStringList{};
    // The real client prints a count of 0 without a region at a start that connects at once.
    QTest::newRow("the recorded start to a tunnel") << QStringList{} << "1-start-to-tunnel.jsonl"
                                                    << "" << QStringList{};
    QTest::newRow("the recorded client with diagnostics off prints neither notice")
        << QStringList{} << "emit-diagnostic-false.jsonl"
        << "" << QStringList{};
}

void NoticeReaderTest::findsNoServer() {
    QFETCH(QStringList, lines);
    QFETCH(QString, recording);
    QFETCH(QString, noServerIn);
    QFETCH(QStringList, log);

    core::RuntimeState state;
    state.setRunning(true);
    QStringList logged;
    // Attempts and other notices are logged too, above all in the recordings, so the lines are
    // filtered by words that belong to the message about a missing server.
    connect(&state, &core::RuntimeState::logAppended, this, [&](const QString& line) {
        if (line.contains("server in")) {
            logged << line;
        }
    });
    int failedRuns = 0;
    // The reader calls this once for each run that found no server, with the number of the
    // instance concerned.
    NoticeReader reader(state, [&](int instance) {
        QCOMPARE(instance, 2);
        ++failedRuns;
    });
    QStringList played = recording.isEmpty() ? QStringList{} : recordedLines(recording);
    played << lines;
    for (const QString& line : played) {
        reader.handleLine(2, line, 0);
    }
    supervision::NoServerWatch& watch = reader.noServerWatch();
    // Checked before the wait is ended: the region must not be told at once, only be waited for.
    QCOMPARE(watch.isWaiting(2), !noServerIn.isEmpty());
    // The watch's wait is the one for a region with no server: it is told well within 15 s of
    // the client's start, which prints its count at once.
    QVERIFY(supervision::NoServerWatch::kWait <= std::chrono::seconds(10));
    if (watch.isWaiting(2)) {
        // Ends the wait by hand, so the test does not have to let kWait pass in real time.
        watch.waitOver(2);
    }
    QCOMPARE(state.noServerRegion(2), noServerIn);
    QCOMPARE(logged, log);
    QCOMPARE(failedRuns, noServerIn.isEmpty() ? 0 : 1);
    QCOMPARE(state.noServerRegion(1), QString());
}

// Two things with different rhythms are checked here: the log tells of a region without servers
// once, while the callback counts each run that ends that way.
void NoticeReaderTest::tellsNoServerOnceAndCountsEachRun() {
    core::RuntimeState state;
    state.setRunning(true);
    QSignalSpy logged(&state, &core::RuntimeState::logAppended);
    int failedRuns = 0;
    NoticeReader reader(state, [&](int) { ++failedRuns; });
    supervision::NoServerWatch& watch = reader.noServerWatch();

    // Three restarts that each find no server: one log line, three failed runs.
    for (int run = 0; run < 3; ++run) {
        reader.handleLine(4, candidates(0, "SG"), 0);
        // A region that has already been told still starts a new wait on the next run; otherwise
        // the second and third runs would not be counted.
        QVERIFY(watch.isWaiting(4));
        watch.waitOver(4);
    }
    QCOMPARE(failedRuns, 3);
    // The spy sees every log line, so this also shows that the CandidateServers notices log
    // nothing of their own.
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged.at(0).at(0).toString(), QStringLiteral("P4: no server in Singapore right now"));
    QCOMPARE(state.noServerRegion(4), QStringLiteral("SG"));

    // The next run finds a server: it is forgotten.
    reader.handleLine(4, candidates(0, "SG"), 0);
    reader.handleLine(4, serverNotice("ConnectingServer", R"("SG")", R"("OSSH")"), 0);
    QVERIFY(!watch.isWaiting(4));
    // The attempt does more than end the wait: it also clears the region remembered from the three
    // earlier runs.
    QCOMPARE(state.noServerRegion(4), QString());

    // Stop ends the wait; a wait that is over while idle tells nothing.
    reader.handleLine(4, candidates(0, "SG"), 0);
    // The watch is not told directly; it learns of the stop through the state. The waitOver call
    // after it plays a wait that ends late and must have no effect, which leaves the callback
    // count at 3.
    state.setRunning(false);
    QVERIFY(!watch.isWaiting(4));
    watch.waitOver(4);
    QCOMPARE(state.noServerRegion(4), QString());
    QCOMPARE(failedRuns, 3);
}

void NoticeReaderTest::reportsAvailableRegions_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("the regions as printed")
        << R"({"data":{"regions":["AT","CA","DE"]},"noticeType":"AvailableEgressRegions"})"
        << QStringList{"AT", "CA", "DE"};
    QTest::newRow("an empty list, as a client offline prints it")
        << R"({"data":{"regions":[]},"noticeType":"AvailableEgressRegions"})" << QStringList{};
    // The number and the null are skipped one by one and the rest keeps its order. One odd element
    // does not cost the whole list.
    QTest::newRow("elements that are no text left out")
        << R"({"data":{"regions":["FR",7,null,"IT"]},"noticeType":"AvailableEgressRegions"})"
        << QStringList{"FR", "IT"};
    // A string in place of the list is reported as an empty list and does not end the line
    // silently.
    QTest::newRow("no list") << R"({"data":{"regions":"FR"},"noticeType":"AvailableEgressRegions"})"
                             << QStringList{};
}

void NoticeReaderTest::reportsAvailableRegions() {
    QFETCH(QString, line);
    QFETCH(QStringList, reported);
    core::RuntimeState state;
    QSignalSpy spy(&state, &core::RuntimeState::regionsReported);
    NoticeReader reader(state);
    reader.handleLine(1, line, 0);
    // Exactly one signal also for the rows that expect no regions: an empty report has to be told
    // apart from no report.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), reported);
}

// Runs the tests under a QCoreApplication, so they need no display. The include below it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(NoticeReaderTest)
#include "tst_notice_reader.moc"
