#pragma once

#include "NativeSocket.h"
#include "RequestHead.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace sim {

class ByteRelay;

// One client of the HTTP proxy: reads its request head, answers the reserved instance host
// itself, refuses hosts that are not loopback, and otherwise connects to the requested host and
// relays both ways. Deletes itself when the client is done.
class ProxyConnection : public QObject {
    Q_OBJECT
  public:
    // The host name whose requests the proxy answers itself with instanceText.
    static constexpr const char* kInstanceHost = "orvane-instance.test";

    ProxyConnection(net::Socket clientSocket, QByteArray instanceText, QObject* parent);
    ~ProxyConnection() override;

    ProxyConnection(const ProxyConnection&) = delete;
    ProxyConnection& operator=(const ProxyConnection&) = delete;

    // True for 127.0.0.0/8, ::1 and "localhost", the only places this proxy forwards to.
    static bool isLoopbackHost(const QString& host);

  private:
    void readHead();
    void handle(const RequestHead& request, QByteArray rest);
    void connectUpstream(const RequestHead& request, QByteArray rest);
    void checkUpstream();
    void upstreamReady();
    void respondAndClose(const QByteArray& status, const QByteArray& body);
    void drain();
    void finish();

    net::Socket client_;
    net::Socket upstream_ = net::kNoSocket;
    QByteArray instanceText_;
    QByteArray received_;
    QByteArray pendingToUpstream_;
    QByteArray answerOnConnect_;
    QString target_;
    QSocketNotifier* clientReadable_ = nullptr;
    QSocketNotifier* upstreamWritable_ = nullptr;
    QTimer connectCheck_;
    ByteRelay* relay_ = nullptr;
    QTimer drainLimit_;
};

}  // namespace sim
