/*
 * Turns the client's JSON configuration file into a ClientConfig, or into one message naming the
 * file and the first fault found. Loading reads the whole file and hands its bytes to the parser,
 * which checks the syntax, then the top-level object, then each member it knows. The member
 * readers write straight into a config that starts with its defaults, and it is returned only if
 * every check passes. Members with other names are ignored.
 */
#include "ClientConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace sim {

namespace {

// An absent or null member counts as success and leaves port as the caller set it, so the default
// survives.
bool readPort(const QJsonObject& object, const char* name, int& port, QString& error) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull()) {
        return true;
    }
    const double number = value.toDouble(-1);
    // The cast drops any fraction, so 80.5 is compared with 80 and refused, while 8080.0 passes as
    // 8080.
    if (!value.isDouble() || number != static_cast<int>(number) || number < 0 || number > 65535) {
        error = QStringLiteral("%1 must be a port number from 0 to 65535").arg(QLatin1String(name));
        return false;
    }
    port = static_cast<int>(number);
    return true;
}

// Follows the same contract as readPort; only the type is checked, so any string is accepted, even
// an empty one.
bool readString(const QJsonObject& object, const char* name, QString& text, QString& error) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull()) {
        return true;
    }
    if (!value.isString()) {
        error = QStringLiteral("%1 must be a string").arg(QLatin1String(name));
        return false;
    }
    text = value.toString();
    return true;
}

}  // namespace

std::optional<ClientConfig> ClientConfig::load(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read config file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(file.readAll(), path, error);
}

std::optional<ClientConfig> ClientConfig::parse(QByteArray bytes, const QString& source,
                                                QString& error) {
    // The offset reported for a syntax error counts from after these three bytes.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("config file %1 is not valid JSON: %2 at offset %3")
                    .arg(source, parseError.errorString())
                    .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QStringLiteral("config file %1 does not hold a JSON object").arg(source);
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    ClientConfig config;
    QString fault;
    const QJsonValue diagnostics = object.value(QLatin1String("EmitDiagnosticNotices"));
    if (!diagnostics.isUndefined() && !diagnostics.isNull() && !diagnostics.isBool()) {
        fault = QStringLiteral("EmitDiagnosticNotices must be true or false");
    }
    // A value of the wrong type also gives false here, but the fault set above keeps that config
    // from being returned.
    config.emitDiagnosticNotices = diagnostics.toBool(false);
    // The chain stops at the first reader that fails, so fault holds a single message.
    if (fault.isEmpty() &&
        readPort(object, "LocalHttpProxyPort", config.localHttpProxyPort, fault) &&
        readPort(object, "LocalSocksProxyPort", config.localSocksProxyPort, fault) &&
        readString(object, "EgressRegion", config.egressRegion, fault) &&
        readString(object, "UpstreamProxyUrl", config.upstreamProxyUrl, fault) &&
        readString(object, "noticeGeneration", config.noticeGeneration, fault)) {
        return config;
    }
    error = QStringLiteral("config file %1: %2").arg(source, fault);
    return std::nullopt;
}

}  // namespace sim
