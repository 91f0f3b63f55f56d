#pragma once

#include <QString>

namespace core {

// What a line serves ("Line 1 uses", "Line 2 uses").
enum class LineUse {
    One,         // one instance at a time, picked and switched as the working mode says
    Site,        // every connected instance, each website kept on one of them
    Connection,  // every connected instance, each new connection on the least busy one
};

// The value kept in config.kfg for `use`.
inline QString lineUseKey(LineUse use) {
    switch (use) {
        case LineUse::Site:
            return QStringLiteral("site");
        case LineUse::Connection:
            return QStringLiteral("connection");
        case LineUse::One:
            break;
    }
    return QStringLiteral("one");
}

// The use a kept value names; a missing or unknown one is `One`, the behaviour of a version
// that had no such choice.
inline LineUse lineUseFromKey(const QString& key) {
    if (key == QLatin1String("site")) {
        return LineUse::Site;
    }
    if (key == QLatin1String("connection")) {
        return LineUse::Connection;
    }
    return LineUse::One;
}

// Whether a line of this use serves several instances at once.
inline bool balances(LineUse use) {
    return use != LineUse::One;
}

}  // namespace core
