#include "core/RelayLines.h"

#include <QCoreApplication>

#include <QHostAddress>
#include <QNetworkInterface>

#include "core/InstallationLayout.h"
#include "core/OrvaneError.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"

namespace core {

RelayLines::RelayLines(RuntimeState& state, Traffic& traffic, const InstallationLayout& layout,
                       relay::ListenScope scope)
    : m_state(state), m_layout(layout), m_scope(scope), m_pool(std::make_unique<relay::IoPool>()) {
    for (int line = 1; line <= kLineCount; ++line) {
        relay::LineOptions options;
        options.onRefusal = [this, line] {
            QMetaObject::invokeMethod(
                &m_windowThread, [this, line] { logRefusals(line); }, Qt::QueuedConnection);
        };
        options.onAcceptFailure = [this, line](const relay::AcceptFailure& failure) {
            QMetaObject::invokeMethod(
                &m_windowThread, [this, line, failure] { logAcceptFailure(line, failure); },
                Qt::QueuedConnection);
        };
        m_lines[static_cast<std::size_t>(line - 1)] = std::make_unique<relay::Line>(
            *m_pool, traffic.lineCounters(line), traffic.totalCounter(), std::move(options));
    }
    for (auto& health : m_health) {
        health = std::make_shared<relay::ProxyHealth>();
    }
    setListenScope(scope);
}

void RelayLines::setListenScope(relay::ListenScope scope) {
    m_scope = scope;
    m_ownSubnets =
        scope == relay::ListenScope::AnyIPv4 ? interfaceSubnets() : std::vector<relay::Subnet>{};
}

std::vector<relay::Subnet> RelayLines::interfaceSubnets() {
    std::vector<relay::Subnet> subnets;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlag(QNetworkInterface::IsUp)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() >= 0) {
                subnets.push_back({asio::ip::address_v4(ip.toIPv4Address()), entry.prefixLength()});
            }
        }
    }
    return subnets;
}

void RelayLines::logRefusals(int line) {
    for (const std::string& address : lineAt(line).takeRefusals()) {
        m_state.appendLog(
            QCoreApplication::translate("core", "Line %1: refused %2: not on the local network")
                .arg(line)
                .arg(QString::fromStdString(address)));
    }
}

void RelayLines::logAcceptFailure(int line, const relay::AcceptFailure& failure) {
    const QString reason = QString::fromStdString(failure.reason);
    m_state.appendLog(
        failure.outOfDescriptors
            ? QCoreApplication::translate("core",
                                          "Line %1: too many connections open (%2): new ones "
                                          "wait until others end")
                  .arg(line)
                  .arg(reason)
            : QCoreApplication::translate("core", "Line %1: cannot accept a connection: %2")
                  .arg(line)
                  .arg(reason));
}

RelayLines::~RelayLines() {
    for (auto& line : m_lines) {
        line->close();
    }
}

relay::Line& RelayLines::lineAt(int line) const {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return *m_lines[static_cast<std::size_t>(line - 1)];
}

Outcome RelayLines::open(int line) {
    try {
        lineAt(line).open(m_layout.linePort(line), m_scope, m_ownSubnets);
    } catch (const relay::LineError& error) {
        return Outcome::failure(QString::fromUtf8(error.what()));
    }
    m_state.setLineState(line, LineState::waiting());
    return Outcome::done();
}

void RelayLines::close(int line) {
    lineAt(line).close();
    m_state.setLineState(line, LineState::closed());
}

void RelayLines::serve(int line, int instance) {
    lineAt(line).setTarget(InstallationLayout::instanceProxyHost().toStdString(),
                           m_layout.instanceProxyPort(instance),
                           m_health[static_cast<std::size_t>(instance - 1)]);
    m_state.setLineState(line, LineState::serving(instance));
}

void RelayLines::release(int line) {
    m_state.setLineState(line, LineState::waiting());
}

const relay::ProxyHealth& RelayLines::proxyHealth(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    return *m_health[static_cast<std::size_t>(instance - 1)];
}

std::uint16_t RelayLines::proxyPort(int instance) const {
    return m_layout.instanceProxyPort(instance);
}

relay::Target RelayLines::target(int line) const {
    return lineAt(line).target();
}

bool RelayLines::isOpen(int line) const {
    return lineAt(line).isOpen();
}

std::uint16_t RelayLines::localPort(int line) const {
    return lineAt(line).localPort();
}

std::string RelayLines::localAddress(int line) const {
    return lineAt(line).localAddress();
}

}  // namespace core
