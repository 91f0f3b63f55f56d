#pragma once

#include <QString>
#include <stdexcept>

namespace core {

// An error that ends the handler or timer tick it escapes from; the application's error
// report shows its message to the user. The message is kept as UTF-8.
class OrvaneError : public std::runtime_error {
  public:
    explicit OrvaneError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace core
