#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "core/InstanceStatus.h"

namespace core {

// Where a line stands: closed (not listening), waiting for a connected instance, or
// serving one. A waiting line still relays to the instance it served last, so connections
// made meanwhile are not refused.
//
// A balancing line serves a set of instances at once (`instances`, sorted), each new
// connection going to one of them; it holds no single instance, so `instance` is 0 and its
// tag is empty.
struct LineState {
    enum class Phase { Closed, Waiting, Serving };

    Phase phase = Phase::Closed;
    int instance = 0;  // 1..4 while serving one instance, 0 otherwise
    // The instances a balancing line serves, sorted; empty for a line of one instance.
    std::vector<int> instances;

    static LineState closed() { return {}; }
    static LineState waiting() { return {Phase::Waiting, 0, {}}; }
    static LineState serving(int n) { return {Phase::Serving, n, {}}; }
    static LineState servingAll(std::vector<int> all) {
        return {Phase::Serving, 0, std::move(all)};
    }

    bool isServing() const { return phase == Phase::Serving; }
    // Whether the line spreads its connections over several instances.
    bool balances() const { return isServing() && !instances.empty(); }
    // `lineInstance1` / `lineInstance2`: "P1".."P4" while serving one instance, empty
    // otherwise.
    QString instanceTag() const {
        return isServing() && instance != 0 ? core::instanceTag(instance) : QString();
    }

    friend bool operator==(const LineState&, const LineState&) = default;
};

}  // namespace core
