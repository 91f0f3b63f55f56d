#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ProductNames.h"
#include "settings/CredentialStore.h"

namespace settings {

// The operating system's credential store (Credential Manager on Windows, the Secret
// Service on Linux, the Keychain on macOS) through QtKeychain. The store answers
// asynchronously, and may first ask the user to unlock it; each call waits for the answer
// in a local event loop that handles every event meanwhile, so the window goes on painting
// and taking input. A store that has not answered within the timeout counts as unreachable
// for the rest of the session. Needs a QCoreApplication.
class KeychainCredentialStore final : public CredentialStore {
  public:
    static constexpr const char* kService = platform::product::kName;
    static constexpr const char* kPasswordKey = "ssh-password";
    // How long a call waits for the store before it counts as unreachable.
    static constexpr std::chrono::seconds kAnswerTimeout{5};

    enum class Operation { Read, Write, Remove };
    struct Answer {
        enum class Outcome { Done, NotFound, Failed };
        Outcome outcome = Outcome::Failed;
        QString text;  // a read's password, or the reason of a failure
    };
    // The asynchronous side of a store: `request` starts an operation and returns at once;
    // `answer` is called on the calling thread when the store answers, if it ever does.
    class Backend {
      public:
        virtual ~Backend() = default;
        virtual void request(Operation operation, const QString& password,
                             std::function<void(const Answer&)> answer) = 0;
    };

    // The system's store through QtKeychain, the password under `key` of `service`.
    explicit KeychainCredentialStore(QString service = QString::fromLatin1(kService),
                                     QString key = QString::fromLatin1(kPasswordKey),
                                     std::chrono::milliseconds timeout = kAnswerTimeout);
    KeychainCredentialStore(std::unique_ptr<Backend> backend, std::chrono::milliseconds timeout);
    ~KeychainCredentialStore() override;
    KeychainCredentialStore(KeychainCredentialStore&&) noexcept;

    // Asks the store once; the answer is kept for the rest of the session, so an
    // unreachable store is not asked again at every call. A write that fails makes the
    // store unavailable from then on.
    bool isAvailable() override;
    std::optional<QString> readPassword() override;
    bool writePassword(const QString& password) override;
    bool removePassword() override;

    // The store's last error text, for diagnostics.
    const QString& lastError() const { return m_lastError; }

  private:
    // The store's answer, or nothing when it gave none in time (the store is then
    // unavailable from now on).
    std::optional<Answer> ask(Operation operation, const QString& password = QString());

    std::unique_ptr<Backend> m_backend;
    std::chrono::milliseconds m_timeout;
    std::optional<bool> m_available;
    QString m_lastError;
};

}  // namespace settings
