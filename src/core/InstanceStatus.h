#pragma once

#include <QString>

namespace core {

inline constexpr int kInstanceCount = 4;
inline constexpr int kLineCount = 2;

// What the Main page shows for one client instance.
enum class InstanceStatus { Disconnected, Connecting, Connected };

QString statusCaption(InstanceStatus status);

// "P1" .. "P4".
QString instanceTag(int instance);

// The instance number of a tag, 0 for an empty or unknown tag.
int instanceFromTag(const QString& tag);

}  // namespace core
