#pragma once

#include <QString>
#include <chrono>

#include "settings/CredentialStore.h"

namespace settings {

// The operating system's credential store (Credential Manager on Windows, the Secret
// Service on Linux, the Keychain on macOS) through QtKeychain. Each call waits for its job
// in a local event loop, so it returns with the answer; a job that does not answer within
// `timeout` counts as an unreachable store. Needs a QCoreApplication.
class KeychainCredentialStore final : public CredentialStore {
  public:
    static constexpr const char* kService = "Orvane XE";
    static constexpr const char* kPasswordKey = "ssh-password";

    explicit KeychainCredentialStore(QString service = QString::fromLatin1(kService),
                                     QString key = QString::fromLatin1(kPasswordKey),
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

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
    QString m_service;
    QString m_key;
    std::chrono::milliseconds m_timeout;
    std::optional<bool> m_available;
    QString m_lastError;
};

}  // namespace settings
