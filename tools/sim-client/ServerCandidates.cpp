#include "ServerCandidates.h"

#include <QRandomGenerator>

#include <array>

namespace sim {

namespace {

// First octets of ordinary public address blocks; private, loopback and multicast ranges are
// left out so that an address never looks like a local one.
constexpr std::array kFirstOctets{37,  45,  46,  51,  78,  82,  85,  91,  95,  104, 109, 128,
                                  134, 138, 139, 142, 143, 146, 149, 157, 159, 162, 165, 167,
                                  176, 178, 185, 188, 193, 194, 195, 207, 209, 212, 213, 217};

// The list must not be empty. The result refers into the list: for the temporary that protocols()
// returns it is valid just to the end of the full expression, so callers copy it at once.
template <typename List>
const auto& pick(const List& list) {
    return list[QRandomGenerator::global()->bounded(static_cast<int>(list.size()))];
}

}  // namespace

const QStringList& ServerCandidates::regions() {
    // The seven every installation offers and a few beyond them, as a real network lists more.
    static const QStringList list{QStringLiteral("AT"), QStringLiteral("CA"), QStringLiteral("DE"),
                                  QStringLiteral("FR"), QStringLiteral("GB"), QStringLiteral("JP"),
                                  QStringLiteral("NL"), QStringLiteral("SG"), QStringLiteral("US")};
    return list;
}

ServerCandidates::ServerCandidates(const QString& egressRegion) : egressRegion_(egressRegion) {}

QStringList ServerCandidates::protocols() {
    return {QStringLiteral("OSSH"),
            QStringLiteral("UNFRONTED-MEEK-OSSH"),
            QStringLiteral("UNFRONTED-MEEK-HTTPS-OSSH"),
            QStringLiteral("FRONTED-MEEK-OSSH"),
            QStringLiteral("QUIC-OSSH"),
            QStringLiteral("TLS-OSSH")};
}

ServerCandidate ServerCandidates::next() const {
    QRandomGenerator* random = QRandomGenerator::global();
    ServerCandidate server;
    // bounded(256) gives 0 to 255; the last octet is 1 plus 0 to 253, so it stays clear of .0 and
    // .255.
    server.ipAddress = QStringLiteral("%1.%2.%3.%4")
                           .arg(pick(kFirstOctets))
                           .arg(random->bounded(256))
                           .arg(random->bounded(256))
                           .arg(1 + random->bounded(254));
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int i = 0; i < 10; ++i) {
        server.diagnosticID.append(alphabet.at(random->bounded(alphabet.size())));
    }
    server.region = egressRegion_.isEmpty() ? pick(regions()) : egressRegion_;
    server.protocol = pick(protocols());
    return server;
}

QString ServerCandidates::clientRegion() const {
    return pick(regions());
}

}  // namespace sim
