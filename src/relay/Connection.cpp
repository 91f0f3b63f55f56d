#include "relay/Connection.h"

#include <asio/connect.hpp>
#include <asio/dispatch.hpp>
#include <asio/post.hpp>
#include <cstring>
#include <utility>

#include "relay/ChildProcesses.h"
#include "relay/ConnectionSet.h"
#include "relay/DirectConnect.h"

// The benchmark builds the library once more with counting compiled out, to show its cost.
#ifndef ORVANE_RELAY_COUNTING
#define ORVANE_RELAY_COUNTING 1
#endif

namespace relay {

namespace {

// A read takes up to this much; a read that fills it shows a bulk transfer, which then goes
// through the zero-copy pipe where there is one.
constexpr std::size_t kBlockSize = 64 * 1024;
// Blocks moved in one turn before the thread serves other connections.
constexpr int kBlocksPerTurn = 16;

char* scratchBuffer() {
    thread_local const std::unique_ptr<char[]> buffer(new char[kBlockSize]);
    // The analyzer takes the thread's buffer for one freed at the end of the call.
    return buffer.get();  // NOLINT(clang-analyzer-cplusplus.NewDelete)
}

}  // namespace

Connection::Connection(Socket client, Traffic traffic, std::shared_ptr<ConnectionSet> set,
                       bool zeroCopy, std::shared_ptr<InstanceChooser> chooser,
                       std::shared_ptr<const LineCredentials::Expected> credentials,
                       std::shared_ptr<InputFaults> faults)
    : m_client(std::move(client)),
      m_target(m_client.get_executor()),
      m_total(traffic.total),
      m_upload{m_client, m_target, traffic.up},
      m_download{m_target, m_client, traffic.down},
      m_set(std::move(set)),
      m_zeroCopyAllowed(zeroCopy && ZeroCopyPipe::available()),
      m_chooser(std::move(chooser)),
      m_credentials(std::move(credentials)),
      m_faults(std::move(faults)) {}

Connection::~Connection() {
    if (m_answer == Answer::Awaiting) {
        // The client gave up, or the line closed: the target is not to blame.
        m_health->awaiting.fetch_sub(1, std::memory_order_relaxed);
    }
    if (m_ticket.instance != 0) {
        m_chooser->closed(m_ticket);
    }
    m_set->remove(*this);
}

void Connection::start(std::shared_ptr<Connection> connection, Target target,
                       std::chrono::milliseconds firstRequestWait) {
    connection->m_set->add(*connection);
    Connection& self = *connection;
    if (target.instance != 0) {
        self.m_chooser->opened(target.instance);
        self.m_ticket.instance = target.instance;
    }
    if (self.m_credentials) {
        // Nothing is connected before the client has shown its credentials.
        auto set = std::make_shared<TargetSet>();
        set->targets.push_back(std::move(target));
        beginOpening(std::move(connection), std::move(set), true, firstRequestWait);
        return;
    }
    // Accepted on its own loop, it connects at once; accepted elsewhere, on its loop.
    asio::dispatch(self.m_client.get_executor(),
                   [connection = std::move(connection), target = std::move(target)]() mutable {
                       connection->connectTo(std::move(target));
                   });
}

void Connection::connectTo(Target target) {
    // Taken over here rather than copied: each copy of the record's pointer is an atomic
    // count that every connection to the target shares.
    m_health = std::move(target.health);
    if (!m_health) {
        // Nobody asks how the target answers.
        m_answer = Answer::Settled;
    }
    if (target.instanceCounters != nullptr) {
        m_upload.instanceCounter = &target.instanceCounters->upBytes;
        m_download.instanceCounter = &target.instanceCounters->downBytes;
    }
    connect(target.host, target.port);
}

void Connection::abortLater(std::shared_ptr<Connection> connection) {
    Connection& self = *connection;
    asio::post(self.m_client.get_executor(),
               [connection = std::move(connection)] { connection->abort(); });
}

void Connection::connect(const std::string& host, std::uint16_t port) {
    if (m_closed) {
        return;
    }
    asio::error_code ec;
    const asio::ip::address address = asio::ip::make_address(host, ec);
    if (!ec) {
        const asio::ip::tcp::endpoint endpoint(address, port);
        // Non-blocking from the start: the connect then needs no further switch.
        m_target.open(endpoint.protocol(), ec);
        if (!ec) {
            keepFromChildProcesses(m_target.native_handle());
            m_target.non_blocking(true, ec);
        }
        if (ec) {
            abort();
            return;
        }
        connectSocket(m_target, endpoint,
                      [self = shared_from_this()](const asio::error_code& error) {
                          self->onConnected(error);
                      });
        return;
    }
    // A host name: resolved off the data path, then the first address that answers is used.
    m_resolver = std::make_unique<asio::ip::basic_resolver<asio::ip::tcp, IoPool::Executor>>(
        m_client.get_executor());
    m_resolver->async_resolve(
        host, std::to_string(port),
        [self = shared_from_this()](const asio::error_code& error,
                                    const asio::ip::tcp::resolver::results_type& results) {
            if (error || self->m_closed) {
                self->abort();
                return;
            }
            asio::async_connect(
                self->m_target, results,
                [self](const asio::error_code& connectError, const asio::ip::tcp::endpoint&) {
                    // Asio opens the socket itself for each address it tries: it is kept
                    // from children once one answers.
                    if (!connectError) {
                        keepFromChildProcesses(self->m_target.native_handle());
                    }
                    self->onConnected(connectError);
                });
        });
}

void Connection::onConnected(const asio::error_code& ec) {
    m_resolver.reset();
    if (m_closed) {
        return;
    }
    if (ec) {
        // Nothing listens at the target, or it cannot be reached: the client is let go.
        if (m_answer != Answer::Settled && ec != asio::error::operation_aborted) {
            settleAnswer(false, &m_health->refused);
        }
        if (m_socks && m_socks->requested) {
            refuseSocks(SocksReply::Code::GeneralFailure);
            return;
        }
        abort();
        return;
    }
    asio::error_code optionError;
    // Blocks are written on as they come; the relay adds no delay of its own. (Where clients
    // inherit the option from the listener, it was set there once for all of them.)
    m_target.set_option(asio::ip::tcp::no_delay(true), optionError);
    if (!optionError && !acceptedSocketsInheritNoDelay()) {
        m_client.set_option(asio::ip::tcp::no_delay(true), optionError);
    }
    for (Socket* socket : {&m_client, &m_target}) {
        if (!optionError && !socket->non_blocking()) {
            socket->non_blocking(true, optionError);
        }
    }
    if (optionError) {
        abort();
        return;
    }
    if (m_socks) {
        // The SOCKS request named the target's site; or the wait for it ran out.
        m_opening.reset();
        m_socks->targetConnected = true;
        if (m_socks->requested) {
            sendSocksConnect();
        }
        return;
    }
    // A client usually speaks first and has spoken by now: read it without waiting.
    if (forwardFirstRequest()) {
        transfer(m_upload);
    }
    if (!m_closed) {
        awaitReadable(m_download);
    }
}

void Connection::awaitReadable(Direction& direction) {
    awaitReady(direction.from, asio::socket_base::wait_read, direction, &Connection::transfer);
}

void Connection::awaitWritable(Direction& direction) {
    awaitReady(direction.to, asio::socket_base::wait_write, direction, &Connection::onWritable);
}

void Connection::awaitReady(Socket& socket, asio::socket_base::wait_type type, Direction& direction,
                            void (Connection::*onReady)(Direction&)) {
    socket.async_wait(type,
                      [self = shared_from_this(), &direction, onReady](const asio::error_code& ec) {
                          if (self->m_closed) {
                              return;
                          }
                          if (ec && !self->m_socks) {
                              self->abort();
                              return;
                          }
                          // During a SOCKS handshake the read shows the error, and the
                          // client is answered.
                          ((*self).*onReady)(direction);
                      });
}

void Connection::transfer(Direction& direction) {
    if (m_socks) [[unlikely]] {
        // Only the target's side waits during a SOCKS handshake: its answer to the CONNECT.
        socksTargetReadable();
        return;
    }
    char* const scratch = scratchBuffer();
    for (int block = 0; block < kBlocksPerTurn; ++block) {
        asio::error_code ec;
        std::size_t received = 0;
        if (direction.zeroCopy) {
            received = direction.pipe.fill(direction.from.native_handle(), ec);
            if (!ec && received == 0) {
                ec = asio::error::eof;
            } else if (ec && direction.pipe.held() == 0 && ec != asio::error::would_block) {
                // No pipe to be had (out of descriptors, say): copy instead.
                direction.zeroCopy = false;
                continue;
            }
        } else {
            received = direction.from.read_some(asio::buffer(scratch, kBlockSize), ec);
        }
        if (ec == asio::error::would_block) {
            direction.pipe.release();
            awaitReadable(direction);
            return;
        }
        if (ec == asio::error::eof) {
            if (&direction == &m_download) {
                noteTargetEnded();
            }
            if (m_sniffing && &direction == &m_upload) {
                // The client left without a byte: nothing is to be answered.
                abort();
                return;
            }
            endSending(direction);
            return;
        }
        if (ec) {
            if (&direction == &m_download) {
                noteTargetEnded();
            }
            abort();
            return;
        }
        if (m_sniffing && &direction == &m_upload) [[unlikely]] {
            // The client's first bytes: SOCKS, or HTTP as they are.
            m_sniffing = false;
            if (SocksHandshake::opensHandshake(scratch[0])) {
                enterSocks(scratch, received);
                return;
            }
        }
        count(direction, received);
        if (m_answer != Answer::Settled) {
            // Only a connection's first bytes, which are never read through the pipe.
            noteFirstBytes(direction, scratch, received);
        }
        if (!forward(direction, scratch, received)) {
            return;
        }
        if (!direction.zeroCopy && received < kBlockSize) {
            // The socket is most likely drained; waiting re-arms it, and reports it at once
            // if more has arrived meanwhile. (A pipe may fill before the socket is drained,
            // so the zero-copy path reads on until the socket has nothing more.)
            direction.pipe.release();
            awaitReadable(direction);
            return;
        }
        if (m_zeroCopyAllowed) {
            direction.zeroCopy = true;
        }
    }
    asio::post(m_client.get_executor(), [self = shared_from_this(), &direction] {
        if (!self->m_closed) {
            self->transfer(direction);
        }
    });
}

bool Connection::forward(Direction& direction, const char* data, std::size_t size) {
    asio::error_code ec;
    if (direction.zeroCopy) {
        direction.pipe.drain(direction.to.native_handle(), ec);
        if (ec && ec != asio::error::would_block) {
            abort();
            return false;
        }
        if (direction.pipe.held() > 0) {
            awaitWritable(direction);
            return false;
        }
        return true;
    }
    std::size_t sent = 0;
    while (sent < size && !ec) {
        sent += direction.to.write_some(asio::buffer(data + sent, size - sent), ec);
    }
    if (sent == size) {
        return true;
    }
    if (ec != asio::error::would_block) {
        abort();
        return false;
    }
    // The other side is slow: keep the rest until it can take more, and read nothing meanwhile.
    const std::size_t rest = size - sent;
    direction.pending.reset(new char[rest]);
    std::memcpy(direction.pending.get(), data + sent, rest);
    direction.pendingBegin = 0;
    direction.pendingEnd = rest;
    awaitWritable(direction);
    return false;
}

void Connection::onWritable(Direction& direction) {
    if (direction.zeroCopy) {
        if (forward(direction, nullptr, 0)) {
            transfer(direction);
        }
        return;
    }
    asio::error_code ec;
    while (direction.pendingBegin < direction.pendingEnd && !ec) {
        direction.pendingBegin +=
            direction.to.write_some(asio::buffer(direction.pending.get() + direction.pendingBegin,
                                                 direction.pendingEnd - direction.pendingBegin),
                                    ec);
    }
    if (direction.pendingBegin == direction.pendingEnd) {
        direction.pending.reset();
        transfer(direction);
    } else if (ec == asio::error::would_block) {
        awaitWritable(direction);
    } else {
        abort();
    }
}

void Connection::endSending(Direction& direction) {
    direction.ended = true;
    direction.pipe.release();
    const Direction& opposite = &direction == &m_upload ? m_download : m_upload;
    if (opposite.ended) {
        // Both sides have ended their sending: the connection is done.
        abort();
        return;
    }
    // Pass the half-close on, so that the other side still answers and its answer arrives.
    asio::error_code ec;
    direction.to.shutdown(asio::socket_base::shutdown_send, ec);
    if (ec) {
        abort();
    }
}

void Connection::count(Direction& direction, std::size_t size) {
#if ORVANE_RELAY_COUNTING
    direction.counter.fetch_add(size);
    if (direction.instanceCounter != nullptr) {
        direction.instanceCounter->fetch_add(size);
    }
    m_total.fetch_add(size);
    m_clientTally.add(size);
#else
    (void)direction;
    (void)size;
#endif
}

void Connection::abort() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    asio::error_code ignored;
    m_client.close(ignored);
    m_target.close(ignored);
    if (m_opening) {
        m_opening->wait.cancel();
    }
    if (m_resolver) {
        m_resolver->cancel();
    }
}

}  // namespace relay
