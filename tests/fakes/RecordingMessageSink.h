#pragma once

#include <QStringList>
#include <functional>

#include "core/MessageSink.h"

namespace fakes {

// Records every message the program shows, as "kind: text".
class RecordingMessageSink final : public core::MessageSink {
  public:
    QStringList shown;
    // Runs while a message is "open", to act as the user or a timer would meanwhile.
    std::function<void()> whileOpen;

    void showPlain(const QString& text) override { record(QStringLiteral("plain"), text); }
    void showInformation(const QString& text) override {
        record(QStringLiteral("information"), text);
    }
    void showError(const QString& text) override { record(QStringLiteral("error"), text); }

  private:
    void record(const QString& kind, const QString& text) {
        shown << kind + QStringLiteral(": ") + text;
        if (whileOpen) {
            whileOpen();
        }
    }
};

}  // namespace fakes
