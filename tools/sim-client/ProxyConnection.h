#pragma once

#include "NativeSocket.h"
#include "RequestHead.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace sim {

class ByteRelay;
class RateLimiter;

// The tunnel's limits for the traffic of every connection together, one per direction:
// upstream from the proxy's clients to the hosts, downstream back.
struct TunnelLimits {
    RateLimiter* upstream = nullptr;
    RateLimiter* downstream = nullptr;
};

// Bytes relayed since someone last looked: sent from the proxy's clients to the hosts they
// reached, and received from those hosts.
struct RelayedBytes {
    qint64 sent = 0;
    qint64 received = 0;
};

// One client of the HTTP proxy: reads its request head, answers the reserved instance host
// itself, and otherwise connects to the requested host and relays both ways. A host it cannot
// reach (one that is not loopback, or that does not answer) gets the connection closed without
// a byte, as the real client does, so that it looks the same as a dead tunnel. Behind a tunnel
// that died silently it answers every request with 502 Bad Gateway, or reads it and never
// answers. Deletes itself when the client is done.
class ProxyConnection : public QObject {
    Q_OBJECT
  public:
    // The host name whose requests the proxy answers itself with instanceText.
    static constexpr const char* kInstanceHost = "orvane-instance.test";
    // The path on the instance host that answers 204 No Content, the check of a working line.
    static constexpr const char* kCheckPath = "/generate_204";

    enum class Answering { Serve, BadGateway, Silent };

    // relayed: where the bytes of relayed connections are added up; limits: what they are held
    // to. Both must outlive this.
    ProxyConnection(net::Socket clientSocket, QByteArray instanceText, Answering answering,
                    RelayedBytes* relayed, TunnelLimits limits, QObject* parent);
    ~ProxyConnection() override;

    ProxyConnection(const ProxyConnection&) = delete;
    ProxyConnection& operator=(const ProxyConnection&) = delete;

    // True for 127.0.0.0/8, ::1, "localhost" and names under it ("site1.localhost", which
    // stands for a website of its own), the only places this proxy forwards to.
    static bool isLoopbackHost(const QString& host);

  private:
    void readHead();
    void handle(const RequestHead& request, QByteArray rest);
    void connectUpstream(const RequestHead& request, QByteArray rest);
    void checkUpstream();
    void upstreamReady();
    void respondAndClose(const QByteArray& status, const QByteArray& body);
    void sendAndClose(const QByteArray& answer);
    void closeWithoutAnswer();
    void drain();
    void finish();

    net::Socket client_;
    net::Socket upstream_ = net::kNoSocket;
    QByteArray instanceText_;
    Answering answering_;
    RelayedBytes* relayed_;
    TunnelLimits limits_;
    QByteArray received_;
    QByteArray pendingToUpstream_;
    QByteArray answerOnConnect_;
    QSocketNotifier* clientReadable_ = nullptr;
    QSocketNotifier* upstreamWritable_ = nullptr;
    QTimer connectCheck_;
    ByteRelay* relay_ = nullptr;
    QTimer drainLimit_;
};

}  // namespace sim
