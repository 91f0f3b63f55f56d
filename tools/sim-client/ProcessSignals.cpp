/*
 * Brings requests that arrive outside the event loop onto it and emits them there as Qt signals.
 * On POSIX a signal handler writes the signal number into a socket pair, and a notifier reads it
 * at the other end. On Windows notifiers watch named events, and console events are posted as
 * queued calls. The handlers share file-wide state, so a second instance would take the place of
 * the first.
 */
#include "ProcessSignals.h"

#include "FallbackRequest.h"

#include <QCoreApplication>
#include <QPointer>

#ifdef _WIN32
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#endif

namespace sim {

namespace {

// The one instance that signals reach (a handler has no object of its own).
QPointer<ProcessSignals> current;

#ifdef _WIN32

BOOL WINAPI onConsoleEvent(DWORD event) {
    // Other events, such as logoff, are left to the next handler.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    // Runs on a thread of its own: hand the request over to the event loop.
    QMetaObject::invokeMethod(current.data(), &ProcessSignals::terminationRequested,
                              Qt::QueuedConnection);
    // For Ctrl+C and Ctrl+Break this keeps the default handler from ending the process before the
    // queued request runs.
    return TRUE;
}

HANDLE fallbackEvent = nullptr;
HANDLE deadTunnelEvent = nullptr;
HANDLE rateReloadEvent = nullptr;

#else

int pipeEnds[2] = {-1, -1};

// A handler may call only async-signal-safe functions, and write is one. SIGTERM, for instance,
// travels as the byte 15. If the non-blocking socket is full the byte is dropped, since waiting
// here would hang the interrupted thread.
void onSignal(int signalNumber) {
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

#endif

}  // namespace

ProcessSignals::ProcessSignals(QObject* parent) : QObject(parent) {
    current = this;
    setUp();
}

#ifdef _WIN32

void ProcessSignals::setUp() {
    ::SetConsoleCtrlHandler(&onConsoleEvent, TRUE);
    const qint64 pid = QCoreApplication::applicationPid();
    const auto watch = [this](const QString& eventName, HANDLE& event,
                              void (ProcessSignals::*request)()) {
        const std::wstring name = eventName.toStdWString();
        // Auto-reset and initially unset: the wait that sees the event clears it, so several
        // requests made before that count as one.
        event = ::CreateEventW(nullptr, FALSE, FALSE, name.c_str());
        // The handle stays null and only this request goes unheard; the other events are still set
        // up.
        if (event == nullptr) {
            return;
        }
        auto* notifier = new QWinEventNotifier(event, this);
        connect(notifier, &QWinEventNotifier::activated, this, request);
    };
    watch(fallbackEventName(pid), fallbackEvent, &ProcessSignals::fallbackRequested);
    watch(deadTunnelEventName(pid), deadTunnelEvent, &ProcessSignals::deadTunnelRequested);
    watch(rateReloadEventName(pid), rateReloadEvent, &ProcessSignals::rateReloadRequested);
}

ProcessSignals::~ProcessSignals() {
    ::SetConsoleCtrlHandler(&onConsoleEvent, FALSE);
    // The notifiers wait on the handles closed below, so they go first; left to the QObject
    // destructor they would outlive them.
    qDeleteAll(findChildren<QWinEventNotifier*>());
    for (HANDLE* event : {&fallbackEvent, &deadTunnelEvent, &rateReloadEvent}) {
        if (*event != nullptr) {
            ::CloseHandle(*event);
            *event = nullptr;
        }
    }
}

#else

void ProcessSignals::setUp() {
    // If this fails no handler is installed, and the signals keep the actions they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        return;
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // One activation may stand for several signals, so it reads until the non-blocking socket
        // is empty.
        while (::read(pipeEnds[1], &byte, 1) == 1) {
            if (byte == SIGUSR1) {
                emit fallbackRequested();
            } else if (byte == SIGUSR2) {
                emit deadTunnelRequested();
            } else if (byte == SIGHUP) {
                emit rateReloadRequested();
            } else {
                // Of the signals installed below, only SIGTERM and SIGINT get here.
                emit terminationRequested();
            }
        }
    });
    // The handlers come last, so that a signal arriving at once finds both the socket pair and its
    // notifier in place.
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls that a signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGUSR1, &action, nullptr);
    ::sigaction(SIGUSR2, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

ProcessSignals::~ProcessSignals() = default;

#endif

}  // namespace sim
