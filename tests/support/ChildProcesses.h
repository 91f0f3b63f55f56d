#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <iterator>

#ifdef Q_OS_WIN
// windows.h first: the other system headers build on its types.
// Without the old winsock.h, which would clash with Asio's winsock2.h in the same source.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <tlhelp32.h>
#else
#include <csignal>
#endif

// The clients of an integration test as seen from outside the engine, on every system: the
// process that runs from an instance folder, and an abrupt end of it, as a crash would end it.
namespace testsupport {

// The process, other than this one, that runs from `folder`: on Windows the one whose program
// file lies there, elsewhere the one whose current directory it is. 0 when none.
inline qint64 processRunningFrom(const QString& folder) {
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    const qint64 self = QCoreApplication::applicationPid();
#ifdef Q_OS_WIN
    qint64 found = 0;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (bool more = ::Process32FirstW(snapshot, &entry); more && found == 0;
         more = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self) {
            continue;
        }
        HANDLE process =
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (process == nullptr) {
            continue;
        }
        wchar_t path[MAX_PATH * 4];
        DWORD length = DWORD(std::size(path));
        if (::QueryFullProcessImageNameW(process, 0, path, &length) != 0) {
            const QString program =
                QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length)));
            if (QFileInfo(program).canonicalPath().compare(wanted, Qt::CaseInsensitive) == 0) {
                found = entry.th32ProcessID;
            }
        }
        ::CloseHandle(process);
    }
    ::CloseHandle(snapshot);
    return found;
#else
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && pid != self &&
            QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath() == wanted) {
            return pid;
        }
    }
    return 0;
#endif
}

#ifdef Q_OS_WIN
// The code an abruptly ended process leaves on Windows: an access violation, as a crash.
constexpr UINT kAbruptEndCode = 0xC0000005;
#endif

// Ends process `pid` at once, with no chance to clean up: SIGKILL, or on Windows termination
// with a crash's exit code. False when it could not be ended.
inline bool endAbruptly(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process == nullptr) {
        return false;
    }
    const bool ended = ::TerminateProcess(process, kAbruptEndCode) != 0;
    ::CloseHandle(process);
    return ended;
#else
    return ::kill(pid_t(pid), SIGKILL) == 0;
#endif
}

// How the engine's log describes the end that endAbruptly() gives.
inline QString abruptEndDescription() {
#ifdef Q_OS_WIN
    return QStringLiteral("crashed with code 0xC0000005");
#else
    return QStringLiteral("killed by signal 9");
#endif
}

}  // namespace testsupport
