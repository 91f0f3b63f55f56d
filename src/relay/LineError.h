#pragma once

#include <stdexcept>
#include <string>

namespace relay {

// A line could not be opened; the message is meant for the user as it stands.
class LineError : public std::runtime_error {
  public:
    explicit LineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace relay
