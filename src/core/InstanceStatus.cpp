#include "core/InstanceStatus.h"

namespace core {

QString statusCaption(InstanceStatus status) {
    switch (status) {
        case InstanceStatus::Connecting:
            return QStringLiteral("Connecting");
        case InstanceStatus::Connected:
            return QStringLiteral("Connected");
        case InstanceStatus::NotResponding:
            return QStringLiteral("Not responding");
        case InstanceStatus::Disconnected:
            break;
    }
    return QStringLiteral("Disconnected");
}

QString instanceTag(int instance) {
    return QStringLiteral("P%1").arg(instance);
}

int instanceFromTag(const QString& tag) {
    for (int n = 1; n <= kInstanceCount; ++n) {
        if (tag == instanceTag(n)) {
            return n;
        }
    }
    return 0;
}

}  // namespace core
