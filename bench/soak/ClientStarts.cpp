/*
 * Matches the /proc exe links against each instance's executable path, and counts a start when an
 * instance's process id is nonzero and differs from the last poll's.
 */
#include "ClientStarts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace soak {

ClientStarts::ClientStarts(const core::InstallationLayout& layout) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_executables[std::size_t(n - 1)] = layout.executablePath(n);
    }
}

void ClientStarts::poll() {
    // The system names a process's program by its canonical path, known once it exists.
    for (QString& executable : m_executables) {
        // Empty while the file does not exist; the path is then kept as it was and tried again at
        // the next poll.
        if (const QString canonical = QFileInfo(executable).canonicalFilePath();
            !canonical.isEmpty()) {
            executable = canonical;
        }
    }
    std::array<long long, core::kInstanceCount> found{};
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const long long pid = entry.toLongLong(&numeric);
        if (!numeric) {
            continue;
        }
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (!exe.isEmpty() && exe == m_executables[i]) {
                // Of several processes running the same executable, only the one listed last is
                // kept.
                found[i] = pid;
            }
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Polls finding 0, 41, 41, 0, 57 count two starts, at 41 and at 57.
        if (found[i] != 0 && found[i] != m_pids[i]) {
            ++m_total;
        }
        m_pids[i] = found[i];
    }
}

}  // namespace soak
