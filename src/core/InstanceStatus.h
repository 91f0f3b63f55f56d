#pragma once

#include <QString>

namespace core {

inline constexpr int kInstanceCount = 4;
inline constexpr int kLineCount = 2;

// What the Main page shows for one client instance. NotResponding: the client says its tunnel
// is up, but its proxy failed the check sent through it.
enum class InstanceStatus { Disconnected, Connecting, Connected, NotResponding };

// Whether a line must leave an instance of this status (it has no working tunnel).
inline bool isLost(InstanceStatus status) {
    return status == InstanceStatus::Connecting || status == InstanceStatus::NotResponding;
}

// "P1" .. "P4".
QString instanceTag(int instance);

// The instance number of a tag, 0 for an empty or unknown tag.
int instanceFromTag(const QString& tag);

}  // namespace core
