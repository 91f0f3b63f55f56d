#pragma once

#include <QString>

#include <optional>

namespace sim {

// The members of the client's configuration file that the simulated client acts on.
struct ClientConfig {
    int localHttpProxyPort = 0;  // 0: any free port, reported by the ListeningHttpProxyPort notice
    int localSocksProxyPort = 0;
    bool emitDiagnosticNotices = false;
    QString egressRegion;
    QString upstreamProxyUrl;
    QString noticeGeneration;  // "legacy", "current" or empty (then sim.json decides)

    // Reads the file at path (UTF-8, an optional UTF-8 byte-order mark). On failure returns
    // nothing and sets error to a message that names the file and the fault.
    static std::optional<ClientConfig> load(const QString& path, QString& error);

    // Same, from the file's bytes; source names the file in messages.
    static std::optional<ClientConfig> parse(QByteArray bytes, const QString& source,
                                             QString& error);
};

}  // namespace sim
