#pragma once

#include <stdexcept>
#include <string>

namespace relay {

// A line could not be opened. `what()` is the English text for the user; the reason and the
// system's own message let a layer with translations say the same in the user's language.
class LineError : public std::runtime_error {
  public:
    enum class Reason {
        PortInUse,  // another socket holds the address and port
        System,     // any other refusal, described by the system's message
    };

    LineError(Reason reason, const std::string& systemMessage)
        : std::runtime_error(englishText(reason, systemMessage)),
          m_reason(reason),
          m_systemMessage(systemMessage) {}

    Reason reason() const { return m_reason; }
    // The system's description of a System refusal, without a full stop; empty for PortInUse.
    const std::string& systemMessage() const { return m_systemMessage; }

  private:
    static std::string englishText(Reason reason, const std::string& systemMessage) {
        if (reason == Reason::PortInUse) {
            return "Could not bind socket. Address and port are already in use.";
        }
        return "Could not bind socket. " + systemMessage + ".";
    }

    Reason m_reason;
    std::string m_systemMessage;
};

}  // namespace relay
