/*
 * Reads the simulator's settings from a JSON object into a SimBehaviour and refuses anything it
 * does not fully understand. load() fetches the file and parse() checks the syntax, then asks a
 * MemberReader for one key after another. A read removes its key from the reader's copy of the
 * object, so rejectLeftovers() has to come after the last read. The first fault is kept and turns
 * later reads into no-ops, which lets parse() look for it once, at the end.
 */
#include "SimBehaviour.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Reads the members of sim.json one by one; the first fault stops the reading.
class MemberReader {
  public:
    explicit MemberReader(const QJsonObject& object) : object_(object) {}

    void count(const char* name, int& target, int minimum = 0, int maximum = 1'000'000) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        const double number = value.toDouble(std::nan(""));
        // JSON has one number type, so wholeness is tested by value: 3.0 passes, 2.5 does not. The
        // limits are checked before the cast, because converting a double that does not fit an int
        // is undefined. A caller's maximum must therefore fit an int as well.
        if (!value.isDouble() || number != std::floor(number) || number < minimum ||
            number > maximum) {
            fail(name, QStringLiteral("a whole number from %1 to %2").arg(minimum).arg(maximum));
            return;
        }
        target = static_cast<int>(number);
    }

    void count(const char* name, std::optional<int>& target, int minimum, int maximum) {
        int number = 0;
        // Has to be asked before count() takes the key out. It keeps an absent key, which leaves
        // target as it was, apart from an explicit 0, which sets it.
        const bool present = object_.contains(QLatin1String(name));
        count(name, number, minimum, maximum);
        if (present && fault_.isEmpty()) {
            target = number;
        }
    }

    void seconds(const char* name, std::optional<double>& target) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        // 0 is a valid value and differs from an absent key, which leaves the optional untouched.
        if (!value.isDouble() || value.toDouble() < 0) {
            fail(name, QStringLiteral("a number of seconds, 0 or more"));
            return;
        }
        target = value.toDouble();
    }

    // A period in seconds where 0 or less means never, so any number will do.
    void period(const char* name, double& target) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        if (!value.isDouble()) {
            fail(name, QStringLiteral("a number"));
            return;
        }
        target = value.toDouble();
    }

    void flag(const char* name, bool& target) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        if (!value.isBool()) {
            fail(name, QStringLiteral("true or false"));
            return;
        }
        target = value.toBool();
    }

    void text(const char* name, QString& target) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        if (!value.isString()) {
            fail(name, QStringLiteral("a string"));
            return;
        }
        target = value.toString();
    }

    void texts(const char* name, QStringList& target) {
        const QJsonValue value = take(name);
        if (value.isUndefined()) {
            return;
        }
        const auto isText = [](const QJsonValue& element) { return element.isString(); };
        const QJsonArray array = value.toArray();
        // toArray() gives an empty array for any other type, and all_of() is true for an empty
        // one, so isArray() must be tested on its own.
        if (!value.isArray() || !std::all_of(array.begin(), array.end(), isText)) {
            fail(name, QStringLiteral("an array of strings"));
            return;
        }
        // The list in the file replaces the one already in target instead of adding to it; an
        // empty array leaves it empty.
        target.clear();
        for (const QJsonValue& element : array) {
            target << element.toString();
        }
    }

    void generation(const char* name, std::optional<NoticeGeneration>& target) {
        QString name_text;
        // Asked before text() removes the key. Without it an absent key would look like an empty
        // name and be reported as a fault.
        const bool present = object_.contains(QLatin1String(name));
        text(name, name_text);
        if (!present || !fault_.isEmpty()) {
            return;
        }
        target = noticeGenerationFromName(name_text);
        if (!target) {
            fail(name, QStringLiteral("\"legacy\" or \"current\""));
        }
    }

    void floodKind(const char* name, FloodKind& target) {
        // The starting value doubles as the default: with the key absent, target is set to Text
        // whatever it held before.
        QString kind = QStringLiteral("text");
        text(name, kind);
        if (!fault_.isEmpty()) {
            return;
        }
        if (kind == QLatin1String("text")) {
            target = FloodKind::Text;
        } else if (kind == QLatin1String("notice")) {
            target = FloodKind::Notice;
        } else {
            fail(name, QStringLiteral("\"text\" or \"notice\""));
        }
    }

    void deadTunnelKind(const char* name, DeadTunnelKind& target) {
        // As in floodKind(), an absent key sets the value named here, Close. The kinds are strings
        // throughout: "502" in quotes is accepted, while the number 502 already fails in text().
        QString kind = QStringLiteral("close");
        text(name, kind);
        if (!fault_.isEmpty()) {
            return;
        }
        if (kind == QLatin1String("close")) {
            target = DeadTunnelKind::Close;
        } else if (kind == QLatin1String("refuse")) {
            target = DeadTunnelKind::Refuse;
        } else if (kind == QLatin1String("502")) {
            target = DeadTunnelKind::BadGateway;
        } else if (kind == QLatin1String("silent")) {
            target = DeadTunnelKind::Silent;
        } else {
            fail(name, QStringLiteral("\"close\", \"refuse\", \"502\" or \"silent\""));
        }
    }

    // Members that no reader asked for: a misspelt key must not pass unnoticed.
    void rejectLeftovers() {
        // After a fault the remaining keys were never taken, so valid ones would be reported as
        // unknown and hide the real fault. If several keys are left over, one of them is named.
        if (fault_.isEmpty() && !object_.isEmpty()) {
            fault_ = QStringLiteral("unknown key \"%1\"").arg(object_.keys().constFirst());
        }
    }

    const QString& fault() const { return fault_; }

  private:
    // Undefined stands both for an absent key and for a reading that has stopped, so callers
    // handle the two with one check. A JSON null is neither: it is returned as a value and fails
    // the caller's type test.
    QJsonValue take(const char* name) {
        if (!fault_.isEmpty()) {
            return QJsonValue(QJsonValue::Undefined);
        }
        return object_.take(QLatin1String(name));
    }

    // An exitCode of 300 gives "exitCode" must be a whole number from 0 to 255; parse() puts the
    // source in front.
    void fail(const char* name, const QString& expected) {
        fault_ = QStringLiteral("\"%1\" must be %2").arg(QLatin1String(name), expected);
    }

    // The members not read yet; what remains after the last read is unknown.
    QJsonObject object_;
    // Empty as long as no read has failed. The readers test it to tell an absent or good value
    // from a bad one.
    QString fault_;
};

}  // namespace

// The comparison is exact, so "Legacy" gives nothing.
std::optional<NoticeGeneration> noticeGenerationFromName(const QString& name) {
    if (name == QLatin1String("legacy")) {
        return NoticeGeneration::Legacy;
    }
    if (name == QLatin1String("current")) {
        return NoticeGeneration::Current;
    }
    return std::nullopt;
}

std::optional<SimBehaviour> SimBehaviour::load(const QString& path, QString& error) {
    QFile file(path);
    // A missing file is no error and means default behaviour, whereas one that exists but cannot
    // be opened is refused.
    if (!file.exists()) {
        return SimBehaviour{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(file.readAll(), path, error);
}

std::optional<SimBehaviour> SimBehaviour::parse(QByteArray bytes, const QString& source,
                                                QString& error) {
    // Cuts off a UTF-8 byte order mark, which some editors write. Offsets in error messages then
    // count from the byte after it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON with an array at the top passes the parser but has no members to read, so it gets
    // a message of its own.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = parseError.error != QJsonParseError::NoError
                    ? QStringLiteral("%1 is not valid JSON: %2 at offset %3")
                          .arg(source, parseError.errorString())
                          .arg(parseError.offset)
                    : QStringLiteral("%1 does not hold a JSON object").arg(source);
        return std::nullopt;
    }
    SimBehaviour behaviour;
    MemberReader reader(document.object());
    // This order, not the one in the file, decides which of several faults is reported. A new
    // setting needs its read before rejectLeftovers(), or its key is refused as unknown.
    reader.count("instance", behaviour.instance, 0, 99);
    reader.generation("noticeGeneration", behaviour.noticeGeneration);
    reader.count("linePacingMs", behaviour.linePacingMs, 0, 3'600'000);
    reader.count("addressesBeforeTunnel", behaviour.addressesBeforeTunnel);
    reader.flag("neverConnect", behaviour.neverConnect);
    reader.seconds("fallbackAfterSeconds", behaviour.fallbackAfterSeconds);
    reader.count("fallbackAddresses", behaviour.fallbackAddresses);
    reader.seconds("reconnectAfterSeconds", behaviour.reconnectAfterSeconds);
    reader.flag("repeatFallback", behaviour.repeatFallback);
    reader.seconds("exitAfterSeconds", behaviour.exitAfterSeconds);
    reader.count("exitCode", behaviour.exitCode, 0, 255);
    reader.seconds("crashAfterSeconds", behaviour.crashAfterSeconds);
    reader.seconds("panicAfterSeconds", behaviour.panicAfterSeconds);
    reader.text("nonJsonLine", behaviour.nonJsonLine);
    reader.count("floodLinesPerSecond", behaviour.floodLinesPerSecond, 0, 10'000'000);
    reader.floodKind("floodKind", behaviour.floodKind);
    reader.seconds("floodAtEpochMs", behaviour.floodAtEpochMs);
    reader.period("bytesNoticeSeconds", behaviour.bytesNoticeSeconds);
    reader.deadTunnelKind("deadTunnel", behaviour.deadTunnel);
    reader.seconds("deadTunnelAfterSeconds", behaviour.deadTunnelAfterSeconds);
    // The maximum stays below the largest 32-bit int, 2,147,483,647, as the cast in count()
    // requires.
    reader.count("upstreamBytesPerSecond", behaviour.upstreamBytesPerSecond, 0, 2'000'000'000);
    reader.count("downstreamBytesPerSecond", behaviour.downstreamBytesPerSecond, 0, 2'000'000'000);
    reader.texts("regionsWithoutServer", behaviour.regionsWithoutServer);
    reader.rejectLeftovers();
    // By now behaviour may be partly filled from the members read before the fault, so it is
    // dropped as a whole.
    if (!reader.fault().isEmpty()) {
        error = QStringLiteral("%1: %2").arg(source, reader.fault());
        return std::nullopt;
    }
    return behaviour;
}

}  // namespace sim
