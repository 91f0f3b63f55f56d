#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_set>

namespace relay {

class Connection;

// The open connections of one line, so that closing the line can end every one of them and
// wait until none is left.
class ConnectionSet {
  public:
    void add(Connection& connection);
    void remove(Connection& connection);

    // Asks every connection to close both of its sides.
    void abortAll();
    // Asks every connection from the client address `address` to close.
    void abortFrom(const std::string& address);
    // Blocks until every connection has gone.
    void waitUntilEmpty();
    std::size_t size() const;

  private:
    mutable std::mutex m_mutex;
    std::condition_variable m_emptied;
    std::unordered_set<Connection*> m_connections;
};

}  // namespace relay
