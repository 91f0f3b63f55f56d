#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

#ifdef _WIN32
// Without the old winsock.h, which would clash with Asio's winsock2.h in the same source.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <signal.h>
#endif

// How another process steers a running simulated client: make it fall back now, make its
// tunnel die silently now, or make it read the rate limits of its sim.json again. On POSIX these
// are SIGUSR1, SIGUSR2 and SIGHUP; on Windows, which has no such signals, named auto-reset
// events of the client's own ("Local\orvane-sim-fallback-PID", "Local\orvane-sim-dead-PID" and
// "Local\orvane-sim-reload-PID") that the client waits on. Header-only, so that tests and scripts'
// helpers reach it without linking the client.
namespace sim {

inline QString fallbackEventName(qint64 pid) {
    return QStringLiteral("Local\\orvane-sim-fallback-%1").arg(pid);
}

inline QString deadTunnelEventName(qint64 pid) {
    return QStringLiteral("Local\\orvane-sim-dead-%1").arg(pid);
}

inline QString rateReloadEventName(qint64 pid) {
    return QStringLiteral("Local\\orvane-sim-reload-%1").arg(pid);
}

namespace detail {

#ifdef _WIN32
// Sets the named event; false when it does not exist.
inline bool setNamedEvent(const QString& eventName) {
    const std::wstring name = eventName.toStdWString();
    HANDLE event = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (event == nullptr) {
        return false;
    }
    const bool set = ::SetEvent(event) != 0;
    ::CloseHandle(event);
    return set;
}
#endif

}  // namespace detail

// False when no such client runs (or it has not set up its event yet).
inline bool requestFallback(qint64 pid) {
#ifdef _WIN32
    return detail::setNamedEvent(fallbackEventName(pid));
#else
    return ::kill(static_cast<pid_t>(pid), SIGUSR1) == 0;
#endif
}

// Makes an up tunnel stop carrying traffic without a word; the client goes on as if connected.
// False when no such client runs (or it has not set up its event yet).
inline bool requestDeadTunnel(qint64 pid) {
#ifdef _WIN32
    return detail::setNamedEvent(deadTunnelEventName(pid));
#else
    return ::kill(static_cast<pid_t>(pid), SIGUSR2) == 0;
#endif
}

// Makes the client read the rate limits of its sim.json again (write the file whole first).
// False when no such client runs (or it has not set up its event yet).
inline bool requestRateReload(qint64 pid) {
#ifdef _WIN32
    return detail::setNamedEvent(rateReloadEventName(pid));
#else
    return ::kill(static_cast<pid_t>(pid), SIGHUP) == 0;
#endif
}

}  // namespace sim
