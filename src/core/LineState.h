#pragma once

#include <QString>

#include "core/InstanceStatus.h"

namespace core {

// Where a line stands: closed (not listening), waiting for a connected instance, or
// serving one. A waiting line still relays to the instance it served last, so connections
// made meanwhile are not refused.
struct LineState {
    enum class Phase { Closed, Waiting, Serving };

    Phase phase = Phase::Closed;
    int instance = 0;  // 1..4 while serving, 0 otherwise

    static LineState closed() { return {}; }
    static LineState waiting() { return {Phase::Waiting, 0}; }
    static LineState serving(int n) { return {Phase::Serving, n}; }

    bool isServing() const { return phase == Phase::Serving; }
    // `lineInstance1` / `lineInstance2`: "P1".."P4" while serving, empty otherwise.
    QString instanceTag() const { return isServing() ? core::instanceTag(instance) : QString(); }

    friend bool operator==(const LineState&, const LineState&) = default;
};

}  // namespace core
