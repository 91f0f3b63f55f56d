/*
 * Builds an instance's tag and finds a tag's instance by comparing it with each built tag, so both
 * directions share one format.
 */
#include "core/InstanceStatus.h"

namespace core {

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
