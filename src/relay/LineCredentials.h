#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace relay {

// The user name and password a line shared on the local network asks of the clients that are
// not this computer. Set from the controlling thread at any time; each new connection reads
// what is set when its client connects. No password: nobody is asked.
class LineCredentials {
  public:
    struct Expected {
        // Empty: any user name will do, only the password counts.
        std::string user;
        std::string password;

        // Whether `user` and `givenPassword` are these. The time it takes tells nothing of how
        // much of them was right.
        bool accepts(std::string_view givenUser, std::string_view givenPassword) const;
    };

    // An empty password asks nothing from then on.
    void set(std::string user, std::string password);
    // What a new connection is to ask; null when no password is set.
    std::shared_ptr<const Expected> expected() const;

    // Whether `a` and `b` are equal, in a time that depends on their lengths alone.
    static bool equalInConstantTime(std::string_view a, std::string_view b);

  private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Expected> m_expected;
};

}  // namespace relay
