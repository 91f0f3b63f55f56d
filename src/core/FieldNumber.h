#pragma once

#include <QString>
#include <optional>

#include "core/Outcome.h"

namespace core {

// A number the user types into a field that a watcher reads afresh at every tick (the
// kickstart seconds, the auto reset limit). A text that is no number ends the tick: the first
// read of it fails with the watcher's message naming the text, and while the text stays the
// same the following reads end quietly, since the timer keeps ticking while the text stays
// wrong. A changed text that is still wrong is reported again, and so is any text after
// `forget()` (a new run) or after a good number.
template <typename Number>
class FieldNumber {
  public:
    // Reads the text into a number, nothing when it is none.
    using Parse = std::optional<Number> (*)(const QString& text);
    // Words the report of a text that is no number.
    using Invalid = QString (*)(const QString& text);

    struct Reading {
        std::optional<Number> number;
        // How the tick ends when there is no number.
        Outcome end = Outcome::done();
    };

    FieldNumber(Parse parse, Invalid invalid) : m_parse(parse), m_invalid(invalid) {}

    Reading read(const QString& text) {
        if (std::optional<Number> number = m_parse(text)) {
            m_reported.reset();
            return {number};
        }
        if (m_reported == text) {
            return {std::nullopt, Outcome::quietEnd()};
        }
        m_reported = text;
        return {std::nullopt, Outcome::failure(m_invalid(text))};
    }

    void forget() { m_reported.reset(); }

  private:
    Parse m_parse;
    Invalid m_invalid;
    std::optional<QString> m_reported;
};

}  // namespace core
