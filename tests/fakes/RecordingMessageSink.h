#pragma once

#include <QStringList>
#include <functional>

#include "core/MessageSink.h"
#include "core/Notice.h"
#include "fakes/Journal.h"

namespace fakes {

// Records every message the program shows, as "kind: text", and every notice as the message
// the window shows for it; questions are answered with `answer`.
class RecordingMessageSink final : public core::MessageSink,
                                   public core::NoticeSink,
                                   public Journaled {
  public:
    using Journaled::Journaled;

    QStringList shown;
    QStringList errors;  // the texts of the error messages alone
    // Runs while a message is "open", to act as the user or a timer would meanwhile.
    std::function<void()> whileOpen;
    bool answer = true;  // what the user answers to a question: Yes

    void showPlain(const QString& text) override { record(QStringLiteral("plain"), text); }
    void showInformation(const QString& text) override {
        record(QStringLiteral("information"), text);
    }
    void showError(const QString& text) override {
        errors << text;
        record(QStringLiteral("error"), text);
    }
    void showNotice(const core::Notice& notice) override {
        if (notice.kind == core::Notice::Kind::Error) {
            showError(notice.text);
        } else {
            showPlain(notice.text);
        }
    }
    bool askYesNo(const QString& text) override {
        record(QStringLiteral("question"), text);
        return answer;
    }

  private:
    void record(const QString& kind, const QString& text) {
        const QString entry = kind + QStringLiteral(": ") + text;
        shown << entry;
        note(entry);
        if (whileOpen) {
            whileOpen();
        }
    }
};

}  // namespace fakes
