#pragma once

#include <QString>
#include <QStringList>

namespace sim {

// One server that the pretend client tries to reach.
struct ServerCandidate {
    QString ipAddress;     // a plausible public IPv4 address
    QString diagnosticID;  // what current builds print in place of the address
    QString region;
    QString protocol;
};

// Draws random servers of the configured egress region (any region when it is empty).
class ServerCandidates {
  public:
    explicit ServerCandidates(const QString& egressRegion);

    ServerCandidate next() const;

    // The protocols the client says it will try, for the CandidateServers notice.
    static QStringList protocols();

    // Every region the simulated network has servers in, in code order.
    static const QStringList& regions();

    // A region for the ClientRegion notice.
    QString clientRegion() const;

  private:
    QString egressRegion_;
};

}  // namespace sim
