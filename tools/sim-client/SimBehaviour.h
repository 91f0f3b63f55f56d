#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sim {

enum class NoticeGeneration {
    Legacy,   // client builds up to v2.0.6: server addresses in data.ipAddress, showUser present
    Current,  // today's builds: data.diagnosticID, Warning notices, no showUser member
};

enum class FloodKind { Text, Notice };

// What the proxy does once the tunnel has died silently (the process and its notices carry on as
// if it were connected).
enum class DeadTunnelKind {
    Close,       // accepts each connection and closes it without a byte
    Refuse,      // stops listening, so that connects are refused
    BadGateway,  // answers every request with 502 Bad Gateway
    Silent,      // reads the request and never answers, keeping the connection open
};

// How one simulated instance behaves, read from the optional sim.json beside the executable.
// Every key is described in README.md; durations are in seconds, fractions allowed.
struct SimBehaviour {
    std::optional<int> instance;  // default: HTTP proxy port - 2000
    std::optional<NoticeGeneration> noticeGeneration;
    int linePacingMs = 100;
    int addressesBeforeTunnel = 3;
    bool neverConnect = false;
    std::optional<double> fallbackAfterSeconds;
    int fallbackAddresses = 5;
    std::optional<double> reconnectAfterSeconds;
    bool repeatFallback = false;
    std::optional<double> exitAfterSeconds;
    int exitCode = 0;
    std::optional<double> crashAfterSeconds;
    std::optional<double> panicAfterSeconds;
    QString nonJsonLine;
    int floodLinesPerSecond = 0;
    FloodKind floodKind = FloodKind::Text;
    // The flood starts at this moment (milliseconds since 1970), or at start-up once it is past.
    std::optional<double> floodAtEpochMs;
    double bytesNoticeSeconds = 300;  // 0 or less: no TotalBytesTransferred notices
    DeadTunnelKind deadTunnel = DeadTunnelKind::Close;
    std::optional<double> deadTunnelAfterSeconds;
    // Reported in TrafficRateLimits for each tunnel (0: no limit); the proxy does not throttle.
    int upstreamBytesPerSecond = 0;
    int downstreamBytesPerSecond = 0;
    // Region codes without a server: asked for one, the client counts 0 candidate servers and
    // never tries one; AvailableEgressRegions leaves them out.
    QStringList regionsWithoutServer;

    // Reads path; a file that does not exist gives the defaults. On failure returns nothing and
    // sets error to a message naming the file and the fault (unknown keys are faults too).
    static std::optional<SimBehaviour> load(const QString& path, QString& error);
    static std::optional<SimBehaviour> parse(QByteArray bytes, const QString& source,
                                             QString& error);
};

// "legacy" or "current"; anything else gives nothing.
std::optional<NoticeGeneration> noticeGenerationFromName(const QString& name);

}  // namespace sim
