#include "relay/Connection.h"

#include <asio/dispatch.hpp>
#include <cstring>
#include <string_view>
#include <utility>

#include "relay/ConnectionSet.h"
#include "relay/FirstRequest.h"
#include "relay/ProxyAuthorization.h"
#include "relay/SiteOfHost.h"

// How a connection of a balancing line chooses its target: at once, or after reading the
// client's first request for its site. Each of these runs once or a few times in a
// connection's life, before its first byte is forwarded. They are compiled apart from the
// data path so that the compiler's inlining of the per-block work is the same as without them.

namespace relay {

void Connection::startBalanced(std::shared_ptr<Connection> connection,
                               std::shared_ptr<const TargetSet> targets,
                               std::chrono::milliseconds firstRequestWait) {
    connection->m_set->add(*connection);
    Connection& self = *connection;
    if (targets->spread != Spread::BySite && !self.m_credentials) {
        // Chosen at once, with nothing to read first.
        asio::dispatch(self.m_client.get_executor(),
                       [connection = std::move(connection), targets = std::move(targets)] {
                           connection->chooseAmong(*targets, {});
                       });
        return;
    }
    beginOpening(std::move(connection), std::move(targets), false, firstRequestWait);
}

void Connection::beginOpening(std::shared_ptr<Connection> connection,
                              std::shared_ptr<const TargetSet> targets, bool chosenAlready,
                              std::chrono::milliseconds wait) {
    Connection& self = *connection;
    self.m_opening = std::make_unique<Opening>(self.m_client.get_executor());
    self.m_opening->targets = std::move(targets);
    self.m_opening->chosenAlready = chosenAlready;
    asio::dispatch(self.m_client.get_executor(), [connection = std::move(connection), wait] {
        // Read without blocking the loop: the client may not have spoken.
        asio::error_code ec;
        connection->m_client.non_blocking(true, ec);
        if (ec) {
            connection->abort();
            return;
        }
        Opening& opening = *connection->m_opening;
        opening.wait.expires_after(wait);
        opening.wait.async_wait([connection](const asio::error_code& error) {
            // Cancelled once the site was read, or the connection closed.
            if (error || !connection->choosing()) {
                return;
            }
            if (connection->m_credentials && !connection->m_socks &&
                !connection->m_opening->authenticated) {
                // Nothing goes through before the credentials are shown.
                connection->noteFault(InputFault::CutShort);
                connection->abort();
                return;
            }
            connection->choose({});
        });
        // The client has often spoken by now: read it without waiting.
        connection->readFirstRequest();
    });
}

void Connection::readFirstRequest() {
    Opening& opening = *m_opening;
    asio::error_code ec;
    opening.size += m_client.read_some(
        asio::buffer(opening.bytes + opening.size, kFirstRequestLimit - opening.size), ec);
    if (ec == asio::error::would_block) {
        m_client.async_wait(asio::socket_base::wait_read,
                            [self = shared_from_this()](const asio::error_code& error) {
                                if (!self->choosing()) {
                                    return;
                                }
                                if (error) {
                                    self->abort();
                                    return;
                                }
                                self->readFirstRequest();
                            });
        return;
    }
    if (ec == asio::error::eof && opening.size > 0) {
        // The client has ended its sending after a part of a request: it is served with what
        // it sent, and the upload sees the end again once it reads on.
        // (A SOCKS client's first bytes have left this reading already.)
        if (checkProxyAuthorization(true)) {
            choose({});
        }
        return;
    }
    if (ec) {
        abort();
        return;
    }
    if (SocksHandshake::opensHandshake(opening.bytes[0])) {
        const std::size_t size = std::exchange(opening.size, 0);
        enterSocks(opening.bytes, size);
        return;
    }
    if (!checkProxyAuthorization(false)) {
        return;
    }
    if (m_credentials && !opening.authenticated) {
        readFirstRequest();
        return;
    }
    if (opening.targets->spread != Spread::BySite) {
        choose({});
        return;
    }
    const FirstRequest::Reading reading =
        FirstRequest::read(std::string_view(opening.bytes, opening.size));
    if (reading.status == FirstRequest::Status::Found) {
        choose(siteOfHost(reading.host));
    } else if (reading.status == FirstRequest::Status::NoHost ||
               opening.size == kFirstRequestLimit) {
        choose({});
    } else {
        readFirstRequest();
    }
}

void Connection::choose(std::string site) {
    Opening& opening = *m_opening;
    opening.chosen = true;
    opening.wait.cancel();
    // Held here: connecting may forward the first request and let the opening go.
    const std::shared_ptr<const TargetSet> targets = opening.targets;
    if (opening.chosenAlready) {
        connectTo(targets->targets.front());
        return;
    }
    chooseAmong(*targets, std::move(site));
}

void Connection::chooseAmong(const TargetSet& set, std::string site) {
    if (m_closed) {
        return;
    }
    std::vector<int> offered;
    offered.reserve(set.targets.size());
    for (const Target& target : set.targets) {
        offered.push_back(target.instance);
    }
    m_ticket = m_chooser->choose(offered, std::move(site));
    for (const Target& target : set.targets) {
        if (target.instance == m_ticket.instance) {
            connectTo(target);
            return;
        }
    }
    abort();
}

bool Connection::checkProxyAuthorization(bool clientEnded) {
    Opening& opening = *m_opening;
    if (!m_credentials || opening.authenticated) {
        return true;
    }
    const std::string_view bytes(opening.bytes, opening.size);
    const ProxyAuthorization::Reading reading = ProxyAuthorization::read(bytes);
    if (reading.status == ProxyAuthorization::Status::Incomplete) {
        if (clientEnded || opening.size == kFirstRequestLimit) {
            // A head that never ends, or one the client stopped sending.
            refuseHttp(InputFault::CutShort);
            return false;
        }
        // Read on.
        return true;
    }
    if (!reading.credentials ||
        !m_credentials->accepts(reading.credentials->user, reading.credentials->password)) {
        refuseHttp(InputFault::WrongPassword);
        return false;
    }
    // The password goes no further than the line.
    const std::string kept = ProxyAuthorization::withoutCredentials(bytes, reading);
    std::memcpy(opening.bytes, kept.data(), kept.size());
    opening.size = kept.size();
    opening.authenticated = true;
    return true;
}

void Connection::refuseHttp(InputFault fault) {
    noteFault(fault);
    const std::string answer = ProxyAuthorization::refusal();
    asio::error_code ec;
    // A few bytes on a socket that has sent nothing: the send buffer takes them whole.
    (void)m_client.write_some(asio::buffer(answer), ec);
    if (!ec) {
        // The end of the answer, before the close, so that the client reads it all.
        m_client.shutdown(asio::socket_base::shutdown_send, ec);
    }
    abort();
}

void Connection::noteFault(InputFault fault) {
    if (!m_faults) {
        return;
    }
    asio::error_code ec;
    const asio::ip::tcp::endpoint peer = m_client.remote_endpoint(ec);
    if (!ec) {
        m_faults->report(peer.address(), fault);
    }
}

bool Connection::forwardFirstRequest() {
    if (!m_opening) {
        return true;
    }
    const std::unique_ptr<Opening> opening = std::move(m_opening);
    if (opening->size == 0) {
        return true;
    }
    // Read before the target was chosen, these bytes were no SOCKS handshake.
    m_sniffing = false;
    count(m_upload, opening->size);
    if (m_answer != Answer::Settled) {
        noteFirstBytes(m_upload, opening->bytes, opening->size);
    }
    // What the target does not take at once is kept by `forward` until it can.
    return forward(m_upload, opening->bytes, opening->size);
}

}  // namespace relay
