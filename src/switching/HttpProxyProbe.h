#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <array>
#include <memory>

#include "core/InstanceStatus.h"
#include "switching/ProxyProbe.h"

class QTcpSocket;
class QTimer;

namespace switching {

// The check written on a plain socket (Qt for Windows is built without Qt's HTTP classes):
// an http:// address is asked for with GET in absolute form, an https:// address with CONNECT
// to its host and port, so that no TLS is needed and the proxy's answer to CONNECT tells
// whether the tunnel reached it. Whatever status line comes back passes, but a gateway error,
// which is the proxy's own answer when the tunnel cannot reach the address. An address that
// fails is followed by the next on a new connection, within what is left of the check's time;
// a refused connection ends the check at once, since the proxy itself is not there.
class HttpProxyProbe final : public QObject, public ProxyProbe {
    Q_OBJECT
  public:
    explicit HttpProxyProbe(QObject* parent = nullptr);
    ~HttpProxyProbe() override;

    void start(int instance, std::uint16_t port, const QStringList& urls,
               std::chrono::milliseconds timeout, Done done) override;
    void cancel(int instance) override;
    // An http:// or https:// address with a host.
    bool canCheck(const QString& url) const override;

    // The request that checks `url` through a proxy; empty when `url` is no http:// or https://
    // address with a host.
    static QByteArray requestFor(const QUrl& url);
    // How the first bytes of an answer end the check; nothing while no whole status line has
    // come (the line is read up to its line break, or once 64 bytes are there).
    static std::optional<Outcome> outcomeOf(const QByteArray& answerStart);

  private:
    struct Check;
    // Asks for the check's next address on a connection of its own.
    void askNext(int instance);
    // The address asked for ended with `outcome`: after a failure the next one is asked for,
    // or else the check ends.
    void addressEnded(int instance, Outcome outcome);
    void finish(int instance, Outcome outcome);

    std::array<std::unique_ptr<Check>, core::kInstanceCount> m_checks;
};

}  // namespace switching
