#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace app {

// The machine's local IP address as the status bar shows it: the first IPv4 address of an
// adapter that is up, running and not the loopback, in the system's adapter order;
// "127.0.0.1" when there is none.
class LocalIp {
  public:
    struct Address {
        QHostAddress ip;
        bool preferred = true;  // false once its preferred lifetime has run out
    };
    struct Adapter {
        QString name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        QList<Address> addresses;
    };
    // One answer of the system. `ok` false means the adapter list could not be read.
    struct Snapshot {
        bool ok = true;
        QString error;
        QList<Adapter> adapters;
    };
    using Query = std::function<Snapshot()>;
    using FailureReport = std::function<void(const QString& message)>;

    static QString fallback() { return QStringLiteral("127.0.0.1"); }

    // The address the rule above picks from `adapters`.
    static QString choose(const QList<Adapter>& adapters);
    // The system's adapters through QNetworkInterface.
    static Snapshot systemSnapshot();

    // `query` gives the adapters; `reportFailure` hears of a failing query once per outage,
    // not once per tick of the one-second watcher.
    explicit LocalIp(FailureReport reportFailure, Query query = &LocalIp::systemSnapshot);

    // The current address. A failing query gives "127.0.0.1"; only the first failure after
    // a good answer (or the start) is reported.
    QString current();

  private:
    FailureReport m_reportFailure;
    Query m_query;
    bool m_failureReported = false;
};

}  // namespace app
