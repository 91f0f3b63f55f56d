#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "relay/ClientTally.h"
#include "relay/InputFaults.h"
#include "relay/InstanceChooser.h"
#include "relay/IoPool.h"
#include "relay/LineCredentials.h"
#include "relay/SocksHandshake.h"
#include "relay/SocksReply.h"
#include "relay/Target.h"
#include "relay/TargetSet.h"
#include "relay/ZeroCopyPipe.h"

namespace relay {

class ConnectionSet;

// Where a connection's blocks are counted: its line's counter for each direction, and the
// total that every line shares (and, beside them, the counters of the instance it reaches,
// which come with its target).
struct Traffic {
    std::atomic<std::uint64_t>& up;
    std::atomic<std::uint64_t>& down;
    std::atomic<std::uint64_t>& total;
};

// One client of a line joined to the line's target. Every block is counted after it is read
// and before it is written on. When one side ends its sending, the other side is told so and
// the opposite direction goes on until it ends too; a reset or an error closes both sides.
//
// All of a connection's work runs on the one-thread loop it was given. While idle it holds no
// buffer: each direction waits for its socket to become readable and only then reads.
//
// On a line that keeps each website on one instance, the connection first reads the client's
// request (up to kFirstRequestLimit bytes, for at most the line's wait) to learn its site,
// then chooses its target, connects and forwards those bytes unchanged before anything else.
// From then on its path is the same as on any other line.
//
// A client whose first byte is 4 or 5 speaks SOCKS: the connection answers its handshake
// itself, asks the target (an HTTP proxy) for `CONNECT host:port` with the host as the client
// named it, tells the client how that went and then relays as for any other client. On a line
// that keeps each website on one instance, the target is chosen once the SOCKS request names
// its host. Any other first byte is HTTP, forwarded unchanged.
//
// A connection given credentials (a client of a shared line that is not this computer) lets
// nothing through before its client has shown them: an HTTP client in the Proxy-Authorization
// header of its first request, which is read whole and forwarded without that header (later
// requests of the connection pass unread); a SOCKS5 client with its user name and password.
// A SOCKS4 client, which cannot give them, is refused. What a client sends that is refused or
// broken closes its connection with the protocol's answer and is noted in the line's faults.
class Connection : public std::enable_shared_from_this<Connection> {
  public:
    using Socket = asio::basic_stream_socket<asio::ip::tcp, IoPool::Executor>;
    // The most of a first request read before the site is chosen without it.
    static constexpr std::size_t kFirstRequestLimit = 8 * 1024;

    // `credentials`: what the client must show before anything is forwarded (none: nothing);
    // `faults`: where what a client sends wrong is noted (none: not noted).
    Connection(Socket client, Traffic traffic, std::shared_ptr<ConnectionSet> set, bool zeroCopy,
               std::shared_ptr<InstanceChooser> chooser,
               std::shared_ptr<const LineCredentials::Expected> credentials = nullptr,
               std::shared_ptr<InputFaults> faults = nullptr);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Registers the connection with its line and connects to `target`; the client is closed
    // at once when the target cannot be reached. A connection with credentials first reads
    // its client's for at most `firstRequestWait`.
    static void start(std::shared_ptr<Connection> connection, Target target,
                      std::chrono::milliseconds firstRequestWait = std::chrono::seconds(2));

    // Registers the connection with its line and connects it to one of `targets` (a
    // balancing line's), chosen as their spread says; by site, after reading the client's
    // first request for at most `firstRequestWait`.
    static void startBalanced(std::shared_ptr<Connection> connection,
                              std::shared_ptr<const TargetSet> targets,
                              std::chrono::milliseconds firstRequestWait);

    // Closes both sides from any thread; the work is done on the connection's loop.
    static void abortLater(std::shared_ptr<Connection> connection);

    // The record of the client's address, which then counts the connection's bytes; given
    // before the connection starts and kept for its life.
    void attachClient(std::shared_ptr<ClientRecord> record) {
        m_clientTally.attach(std::move(record));
    }
    const ClientRecord* clientRecord() const { return m_clientTally.record(); }

  private:
    struct Direction {
        Direction(Socket& from, Socket& to, std::atomic<std::uint64_t>& counter)
            : from(from), to(to), counter(counter) {}

        Socket& from;
        Socket& to;
        std::atomic<std::uint64_t>& counter;
        // The same direction's counter of the instance reached; none: not counted.
        std::atomic<std::uint64_t>* instanceCounter = nullptr;
        // Bytes read but not yet accepted by `to` (copying mode only).
        std::unique_ptr<char[]> pending;
        std::size_t pendingBegin = 0;
        std::size_t pendingEnd = 0;
        ZeroCopyPipe pipe;
        bool zeroCopy = false;
        bool ended = false;
    };

    // Takes `target` as the connection's own and connects to it.
    void connectTo(Target target);
    void connect(const std::string& host, std::uint16_t port);
    // Reads what the client has sent of its first request; chooses the target once the site
    // is known, cannot be known, or the wait is over.
    void readFirstRequest();
    // Ends the first request's reading and chooses the target for `site`.
    void choose(std::string site);
    // Chooses one of `set` for `site` (empty: by open connections alone) and connects to it.
    void chooseAmong(const TargetSet& set, std::string site);
    // Forwards the bytes read before the target was chosen; false when the upload must wait.
    bool forwardFirstRequest();
    // Whether the connection is open and still to choose its target.
    bool choosing() const { return !m_closed && m_opening && !m_opening->chosen; }
    // Reads the client's first bytes before anything is connected, for at most `wait`.
    static void beginOpening(std::shared_ptr<Connection> connection,
                             std::shared_ptr<const TargetSet> targets, bool chosenAlready,
                             std::chrono::milliseconds wait);
    // An HTTP client's first request, read so far, with the credentials the connection asks:
    // false when it has been refused (and closed); otherwise, once they are shown, the
    // request without them is what will be forwarded.
    bool checkProxyAuthorization(bool clientEnded);
    // Answers an HTTP client with 407 and closes, noting `fault`.
    void refuseHttp(InputFault fault);
    // Notes `fault` of the client in the line's faults.
    void noteFault(InputFault fault);

    // The SOCKS side (ConnectionSocks.cpp). Takes the client's first bytes, which open a
    // SOCKS handshake, and answers them.
    void enterSocks(const char* data, std::size_t size);
    void readSocks();
    // Answers what the client's bytes so far ask for, and goes on with the next step.
    void advanceSocks();
    // Writes a reply to the client, counted as its download; false (and closed) when the
    // client cannot take it whole.
    bool answerSocksClient(const std::string& reply);
    // Answers the request with a failure and closes.
    void refuseSocks(SocksReply::Code code);
    void sendSocksConnect();
    // The target's side was reported readable while the handshake runs: its answer once
    // asked; a target that speaks before it is asked is no HTTP proxy (a wake with nothing to
    // read waits again).
    void socksTargetReadable();
    // Waits for the target's answer to the CONNECT, then reads it.
    void awaitSocksAnswer();
    void readSocksAnswer();
    // The target has answered the CONNECT with `head`: the client is told, and the relay
    // starts with the bytes each side sent beyond its handshake.
    void finishSocks(std::size_t headEnd);
    void onConnected(const asio::error_code& ec);
    void awaitReadable(Direction& direction);
    void awaitWritable(Direction& direction);
    // Waits until `socket` is ready for `type`, then runs `onReady` for `direction`; an error
    // ends the connection, and nothing runs once it is closed.
    void awaitReady(Socket& socket, asio::socket_base::wait_type type, Direction& direction,
                    void (Connection::*onReady)(Direction&));
    void transfer(Direction& direction);
    void onWritable(Direction& direction);
    // Hands `size` bytes on to the other side; false when the direction must stop for now.
    bool forward(Direction& direction, const char* data, std::size_t size);
    void endSending(Direction& direction);
    void count(Direction& direction, std::size_t size);
    // The first bytes of a direction: the request sent, or the target's first answer, which
    // tells the target's health whether it answered.
    void noteFirstBytes(const Direction& direction, const char* data, std::size_t size);
    // The target ended or failed the connection: without an answer to a request sent, that is
    // a failure of the target's.
    void noteTargetEnded();
    void settleAnswer(bool answered, std::atomic<std::uint64_t>* failureKind);
    void abort();

    // How far the target has answered this connection.
    enum class Answer : unsigned char { NotAsked, Awaiting, Settled };

    Socket m_client;
    Socket m_target;
    std::atomic<std::uint64_t>& m_total;
    ClientTally m_clientTally;
    Direction m_upload;
    Direction m_download;
    std::shared_ptr<ConnectionSet> m_set;
    std::unique_ptr<asio::ip::basic_resolver<asio::ip::tcp, IoPool::Executor>> m_resolver;
    bool m_zeroCopyAllowed;
    bool m_closed = false;
    Answer m_answer = Answer::NotAsked;
    std::shared_ptr<ProxyHealth> m_health;
    std::shared_ptr<InstanceChooser> m_chooser;
    // The instance chosen, and the site whose memory is told when the connection ends.
    InstanceChooser::Ticket m_ticket;

    // Only while a connection reads its client's first request (on a line that keeps each
    // website on one instance, or to read its credentials) and until those bytes are
    // forwarded.
    struct Opening {
        explicit Opening(const IoPool::Executor& executor) : wait(executor) {}

        std::shared_ptr<const TargetSet> targets;
        // The one target of a line that does not balance, counted as chosen when the
        // connection started.
        bool chosenAlready = false;
        // The HTTP client has shown the credentials asked.
        bool authenticated = false;
        asio::basic_waitable_timer<std::chrono::steady_clock,
                                   asio::wait_traits<std::chrono::steady_clock>, IoPool::Executor>
            wait;
        bool chosen = false;
        std::size_t size = 0;
        char bytes[kFirstRequestLimit];
    };
    std::unique_ptr<Opening> m_opening;
    std::shared_ptr<const LineCredentials::Expected> m_credentials;
    std::shared_ptr<InputFaults> m_faults;

    // The client's first bytes are still to show whether it speaks HTTP or SOCKS.
    bool m_sniffing = true;
    // Only while a SOCKS client's handshake and the target's answer to its CONNECT run.
    struct Socks {
        // What the client sent, from its first byte (with any bytes after its request).
        std::string fromClient;
        // The target's answer to the CONNECT so far.
        std::string fromTarget;
        SocksHandshake::Reading request;
        bool greetingAnswered = false;
        bool credentialsAnswered = false;
        bool requested = false;
        bool targetConnected = false;
        bool connectSent = false;
    };
    std::unique_ptr<Socks> m_socks;
};

}  // namespace relay
