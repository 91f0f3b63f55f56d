#include "supervision/ChildLifetime.h"

#include <QProcess>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include "platform/InheritedDescriptors.h"
#if defined(Q_OS_LINUX)
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif
#endif

namespace supervision::childLifetime {

#if defined(Q_OS_WIN)

namespace {

// One job for all clients. Its handle is never closed by hand: the system closes it when
// Orvane's process ends, and the kill-on-close limit then ends every client in it.
HANDLE clientJob() {
    static const HANDLE job = [] {
        HANDLE handle = CreateJobObjectW(nullptr, nullptr);
        if (handle != nullptr) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits,
                                    sizeof limits);
        }
        return handle;
    }();
    return job;
}

}  // namespace

void prepare(QProcess& process) {
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CREATE_NO_WINDOW; });
}

void adopt(QProcess& process) {
    const HANDLE job = clientJob();
    if (job == nullptr) {
        return;
    }
    const HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE,
                                     static_cast<DWORD>(process.processId()));
    if (child != nullptr) {
        AssignProcessToJobObject(job, child);
        CloseHandle(child);
    }
}

void terminate(QProcess& process) {
    const HANDLE child =
        OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(process.processId()));
    if (child == nullptr || !TerminateProcess(child, 0)) {
        process.kill();
    }
    if (child != nullptr) {
        CloseHandle(child);
    }
}

#else

void prepare(QProcess& process) {
#if defined(Q_OS_LINUX)
    const pid_t parent = getpid();
#endif
    process.setChildProcessModifier([=] {
        // The client gets its standard streams from Orvane and nothing else of it.
        platform::closeDescriptorsOnExec();
#if defined(Q_OS_LINUX)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between fork and prctl; then no signal would come.
        if (getppid() != parent) {
            _exit(1);
        }
#endif
    });
}

void adopt(QProcess&) {}

void terminate(QProcess& process) {
    process.kill();
}

#endif

}  // namespace supervision::childLifetime
