#pragma once

#include <QByteArray>
#include <QTcpServer>

namespace sim {

// The client's local HTTP proxy port. It listens from start-up; while the pretend tunnel is down
// it accepts each connection and closes it without a word, and while it is up it serves every
// connection as a proxy (ProxyConnection).
class HttpProxyServer : public QTcpServer {
    Q_OBJECT
  public:
    explicit HttpProxyServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1 at port (0: any free port).
    bool listenOnLoopback(quint16 port);

    // The answer body for requests to the reserved instance host.
    void setInstanceText(const QByteArray& text) { instanceText_ = text; }

    // Switching serving off closes every connection that is being served.
    void setServing(bool serving);
    bool isServing() const { return serving_; }

  protected:
    void incomingConnection(qintptr socketDescriptor) override;

  private:
    QByteArray instanceText_;
    bool serving_ = false;
};

}  // namespace sim
