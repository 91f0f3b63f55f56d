#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <exception>

namespace fakes {

// An application that catches what escapes an event handler or a timer tick, as the
// program's own does, and keeps the messages instead of showing them.
class RecordingApplication final : public QCoreApplication {
  public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QCoreApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
            return false;
        }
    }

    static QStringList& recordedErrors() {
        return static_cast<RecordingApplication*>(QCoreApplication::instance())->errors;
    }

    QStringList errors;
};

}  // namespace fakes
