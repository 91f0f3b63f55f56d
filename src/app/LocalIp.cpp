/*
 * Picks the IPv4 address to show for this machine. Each call of current() takes a fresh snapshot
 * through the query and lets choose() walk it in order, so nothing about the adapters is cached.
 * The one state kept between calls is whether the present outage has been reported.
 */
#include "app/LocalIp.h"

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QNetworkInterface>

namespace app {
namespace {

bool usableIpv4(const LocalIp::Address& address) {
    const QHostAddress& ip = address.ip;
    // A self-assigned 169.254.x.x address passes this test too.
    return address.preferred && ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isNull() &&
           !ip.isMulticast() && !ip.isBroadcast();
}

}  // namespace

QString LocalIp::choose(const QList<Adapter>& adapters) {
    for (const Adapter& adapter : adapters) {
        if (!adapter.up || !adapter.running || adapter.loopback) {
            continue;
        }
        for (const Address& address : adapter.addresses) {
            if (usableIpv4(address)) {
                return address.ip.toString();
            }
        }
    }
    return fallback();
}

LocalIp::Snapshot LocalIp::systemSnapshot() {
    Snapshot snapshot;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // Every system has at least its loopback adapter; an empty list means the query failed.
    if (interfaces.isEmpty()) {
        snapshot.ok = false;
        snapshot.error = QCoreApplication::translate(
            "app::LocalIp", "The list of network adapters could not be read.");
        return snapshot;
    }
    for (const QNetworkInterface& interface : interfaces) {
        Adapter adapter;
        adapter.name = interface.name();
        const auto flags = interface.flags();
        adapter.up = flags.testFlag(QNetworkInterface::IsUp);
        adapter.running = flags.testFlag(QNetworkInterface::IsRunning);
        adapter.loopback = flags.testFlag(QNetworkInterface::IsLoopBack) ||
                           interface.type() == QNetworkInterface::Loopback;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            // An address whose lifetime the system does not tell counts as preferred; otherwise it
            // would be passed over for good.
            const bool preferred =
                !entry.isLifetimeKnown() || !entry.preferredLifetime().hasExpired();
            adapter.addresses.append({entry.ip(), preferred});
        }
        snapshot.adapters.append(adapter);
    }
    return snapshot;
}

LocalIp::LocalIp(FailureReport reportFailure, Query query)
    : m_reportFailure(std::move(reportFailure)), m_query(std::move(query)) {}

QString LocalIp::current() {
    const Snapshot snapshot = m_query();
    if (snapshot.ok) {
        // A good answer ends the outage, so the sequence fail, fail, good, fail reports twice.
        m_failureReported = false;
        return choose(snapshot.adapters);
    }
    if (!m_failureReported) {
        // Marked before reporting: the report may be a modal box, under which the watcher
        // keeps ticking and asks again.
        m_failureReported = true;
        // The report function may be empty, and the outage still counts as reported; the query is
        // called unchecked and must be set.
        if (m_reportFailure) {
            m_reportFailure(snapshot.error);
        }
    }
    return fallback();
}

}  // namespace app
