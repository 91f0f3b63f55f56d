#include "SimInstallation.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

#include "core/InstallationLayout.h"

namespace soak {

bool installSimClients(const QString& baseDir, const QString& simClient) {
    const core::InstallationLayout layout(baseDir);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const QString folder = layout.instanceFolder(n);
        const QString exe = layout.executablePath(n);
        if (!QDir().mkpath(folder) || !QFile::copy(simClient, exe) ||
            !QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner)) {
            return false;
        }
        QJsonObject sim{{"instance", n},
                        {"linePacingMs", 20},
                        {"addressesBeforeTunnel", 2},
                        {"fallbackAddresses", 6}};
        if (n % 2 == 1) {
            sim.insert(QStringLiteral("reconnectAfterSeconds"), 1.5);
        }
        const QJsonObject config{{"LocalHttpProxyPort", int(layout.instanceProxyPort(n))},
                                 {"EmitDiagnosticNotices", true}};
        for (const auto& [name, json] :
             {std::pair{core::InstallationLayout::configFileName(n), config},
              std::pair{QStringLiteral("sim.json"), sim}}) {
            QFile file(QDir(folder).filePath(name));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(QJsonDocument(json).toJson(QJsonDocument::Compact)) < 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace soak
