#include "core/RelayLines.h"

#include <QCoreApplication>

#include <QHostAddress>
#include <QNetworkInterface>
#include <algorithm>

#include "core/InstallationLayout.h"
#include "core/OrvaneError.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"

namespace core {

RelayLines::RelayLines(RuntimeState& state, Traffic& traffic, const InstallationLayout& layout,
                       relay::ListenScope scope)
    : m_state(state),
      m_traffic(traffic),
      m_layout(layout),
      m_scope(scope),
      m_pool(std::make_unique<relay::IoPool>()),
      m_chooser(std::make_shared<relay::InstanceChooser>()),
      m_clients(std::make_shared<relay::ClientRegistry>()),
      m_lanCredentials(std::make_shared<relay::LineCredentials>()) {
    m_clients->setOnNewClient([this](const std::string& address, int line) {
        QMetaObject::invokeMethod(
            &m_windowThread,
            [this, line, text = QString::fromStdString(address)] { tellNewDevice(line, text); },
            Qt::QueuedConnection);
    });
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
        options.credentials = m_lanCredentials;
        options.onInputFault = [this, line] {
            QMetaObject::invokeMethod(
                &m_windowThread, [this, line] { logInputFaults(line); }, Qt::QueuedConnection);
        };
        m_lines[static_cast<std::size_t>(line - 1)] = std::make_unique<relay::Line>(
            *m_pool, traffic.lineCounters(line), traffic.totalCounter(), std::move(options),
            m_chooser, m_clients, line);
    }
    for (auto& health : m_health) {
        health = std::make_shared<relay::ProxyHealth>();
    }
    setListenScope(scope);
}

// Only stores the scope and the subnets; a line receives them in open(), so one that is already
// open must be reopened to get the new values. The subnets are a snapshot: an address the machine
// gains later is missing until this runs again.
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

void RelayLines::setLanCredentials(const QString& user, const QString& password) {
    m_lanCredentials->set(user.toStdString(), password.toStdString());
}

void RelayLines::logInputFaults(int line) {
    for (const relay::InputFaults::Note& note : lineAt(line).takeInputFaults()) {
        const QString address = QString::fromStdString(note.address);
        QString text;
        switch (note.fault) {
            case relay::InputFault::WrongPassword:
                text = QCoreApplication::translate(
                    "core", "Line %1: closed %2: no or wrong user name and password");
                break;
            case relay::InputFault::PasswordUnsupported:
                text = QCoreApplication::translate(
                    "core", "Line %1: closed %2: SOCKS4 cannot give the line's password");
                break;
            case relay::InputFault::MalformedSocks:
                text = QCoreApplication::translate(
                    "core", "Line %1: closed %2: a broken SOCKS greeting or request");
                break;
            case relay::InputFault::CutShort:
                text = QCoreApplication::translate("core",
                                                   "Line %1: closed %2: its request was cut short");
                break;
        }
        m_state.appendLog(text.arg(line).arg(address));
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

void RelayLines::tellNewDevice(int line, const QString& address) {
    m_state.appendLog(
        QCoreApplication::translate("core", "A device at %1 uses line %2").arg(address).arg(line));
    m_state.announceNewDevice(line, address);
}

std::vector<DeviceFigures> RelayLines::devices() const {
    std::vector<DeviceFigures> result;
    for (const relay::ClientRegistry::Figures& figures : m_clients->figures()) {
        DeviceFigures device;
        device.address = QString::fromStdString(figures.address);
        device.openConnections = static_cast<int>(figures.openConnections);
        device.bytesToday = figures.bytesToday;
        device.lastSeen =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               figures.lastSeen.time_since_epoch())
                                               .count());
        device.blocked = figures.blocked;
        result.push_back(device);
    }
    return result;
}

void RelayLines::block(const QString& address) {
    const std::string text = address.toStdString();
    for (auto& line : m_lines) {
        line->block(text);
    }
}

void RelayLines::unblock(const QString& address) {
    m_clients->unblock(address.toStdString());
}

void RelayLines::noteDate(const QDate& today) {
    if (m_deviceDay.isValid() && today != m_deviceDay) {
        m_clients->resetToday();
    }
    m_deviceDay = today;
}

RelayLines::~RelayLines() {
    // The destructor body runs before the members are destroyed, so the lines are closed while the
    // pool they use still exists.
    for (auto& line : m_lines) {
        line->close();
    }
}

relay::Line& RelayLines::lineAt(int line) const {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return *m_lines[static_cast<std::size_t>(line - 1)];
}

Outcome RelayLines::open(int line) {
    if (std::none_of(m_lines.begin(), m_lines.end(),
                     [](const auto& each) { return each->isOpen(); })) {
        // A Start: who used the lines, and whom the user blocked, is forgotten.
        m_clients->clear();
        std::vector<asio::ip::address_v4> own;
        for (const relay::Subnet& subnet : m_ownSubnets) {
            own.push_back(subnet.address);
        }
        m_clients->setOwnAddresses(std::move(own));
    }
    try {
        lineAt(line).open(m_layout.linePort(line), m_scope, m_ownSubnets);
    } catch (const relay::LineError& error) {
        return Outcome::failure(openFailureText(error));
    }
    m_state.setLineState(line, LineState::waiting());
    return Outcome::done();
}

QString RelayLines::openFailureText(const relay::LineError& error) {
    if (error.reason() == relay::LineError::Reason::PortInUse) {
        return QCoreApplication::translate(
            "core", "Could not bind socket. Address and port are already in use.");
    }
    return QCoreApplication::translate("core", "Could not bind socket. %1.")
        .arg(QString::fromStdString(error.systemMessage()));
}

void RelayLines::close(int line) {
    lineAt(line).close();
    m_state.setLineState(line, LineState::closed());
}

relay::Target RelayLines::targetOf(int instance) const {
    relay::Target target;
    target.host = InstallationLayout::instanceProxyHost().toStdString();
    target.port = m_layout.instanceProxyPort(instance);
    target.health = m_health[static_cast<std::size_t>(instance - 1)];
    target.instance = instance;
    target.instanceCounters = &m_traffic.instanceCounters(instance);
    return target;
}

void RelayLines::serve(int line, int instance) {
    lineAt(line).setTarget(targetOf(instance));
    m_state.setLineState(line, LineState::serving(instance));
}

void RelayLines::serveAll(int line, std::vector<int> instances, LineUse use,
                          std::chrono::minutes siteMemory) {
    m_chooser->setSiteMemory(siteMemory);
    std::sort(instances.begin(), instances.end());
    instances.erase(std::unique(instances.begin(), instances.end()), instances.end());
    if (!balances(use)) {
        if (instances.empty()) {
            release(line);
        } else {
            serve(line, instances.front());
        }
        return;
    }
    const relay::Spread spread =
        use == LineUse::Site ? relay::Spread::BySite : relay::Spread::ByConnection;
    const LineState& now = m_state.lineState(line);
    const std::shared_ptr<const relay::TargetSet> current = lineAt(line).targets();
    if (now.balances() && now.instances == instances && current->spread == spread) {
        return;
    }
    // The instances that this line served and serves no more are lost: their websites are
    // given anew. (One that the other line still serves loses them too: a website is kept
    // on one instance for both lines.)
    for (const relay::Target& served : current->targets) {
        if (served.instance != 0 &&
            std::find(instances.begin(), instances.end(), served.instance) == instances.end()) {
            m_chooser->forget(served.instance);
        }
    }
    if (instances.empty()) {
        // Waiting: new connections go on to the instances served last, as a waiting line of
        // one instance relays to its last one.
        m_state.setLineState(line, LineState::waiting());
        return;
    }
    std::vector<relay::Target> targets;
    targets.reserve(instances.size());
    for (const int instance : instances) {
        targets.push_back(targetOf(instance));
    }
    lineAt(line).serveAll(std::move(targets), spread);
    m_state.setLineState(line, LineState::servingAll(std::move(instances)));
}

std::size_t RelayLines::openConnections(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    return m_chooser->openConnections(instance);
}

void RelayLines::release(int line) {
    // Changes the state alone: the relay's target stays as serve() last set it.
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
