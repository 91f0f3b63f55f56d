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

// How another process makes a running simulated client fall back now: SIGUSR1 on POSIX; on
// Windows, which has no such signal, a named auto-reset event of the client's own
// ("Local\orvane-sim-fallback-PID") that the client waits on. Header-only, so that tests and
// scripts' helpers reach it without linking the client.
namespace sim {

inline QString fallbackEventName(qint64 pid) {
    return QStringLiteral("Local\\orvane-sim-fallback-%1").arg(pid);
}

// False when no such client runs (or it has not set up its event yet).
inline bool requestFallback(qint64 pid) {
#ifdef _WIN32
    const std::wstring name = fallbackEventName(pid).toStdWString();
    HANDLE event = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (event == nullptr) {
        return false;
    }
    const bool set = ::SetEvent(event) != 0;
    ::CloseHandle(event);
    return set;
#else
    return ::kill(static_cast<pid_t>(pid), SIGUSR1) == 0;
#endif
}

}  // namespace sim
