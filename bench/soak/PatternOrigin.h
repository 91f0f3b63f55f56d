// The web server behind the lines in the soak run: on 127.0.0.1, it answers
// "GET /SEED/SIZE/RATE" with SIZE bytes of BodyPattern SEED, written at up to RATE bytes a
// second (0: as fast as the connection takes them), then closes. One thread a connection.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace soak {

class PatternOrigin {
  public:
    PatternOrigin();  // listening on a free port when it returns
    ~PatternOrigin();
    PatternOrigin(const PatternOrigin&) = delete;
    PatternOrigin& operator=(const PatternOrigin&) = delete;

    std::uint16_t port() const { return m_port; }

  private:
    void acceptLoop();
    void serve(int socket);

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_serving{0};
    std::thread m_acceptor;
};

}  // namespace soak
