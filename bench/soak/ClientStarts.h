// The client starts of a program seen from outside: the processes running from each
// instance's folder, polled; every new process id is a start. A client that lives shorter than
// the polling interval can go unseen, so the count is a lower bound.
#pragma once

#include <QString>
#include <array>

#include "core/InstallationLayout.h"

namespace soak {

class ClientStarts {
  public:
    explicit ClientStarts(const core::InstallationLayout& layout);

    // Reads the process table once.
    void poll();
    int total() const { return m_total; }
    // The process running as instance n's client at the last poll; 0: none.
    long long pidOf(int n) const { return m_pids[std::size_t(n - 1)]; }

  private:
    std::array<QString, core::kInstanceCount> m_executables;
    std::array<long long, core::kInstanceCount> m_pids{};
    int m_total = 0;
};

}  // namespace soak
