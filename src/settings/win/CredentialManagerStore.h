#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/ProductNames.h"
#include "settings/CredentialStore.h"

namespace settings {

// The password as a generic credential of the Windows Credential Manager, kept for the
// user on this computer. The password is stored as UTF-16 text without a terminator, the
// form the system's own tools give generic credentials. Windows only.
class CredentialManagerStore final : public CredentialStore {
  public:
    // The product's name and the password's key: the credential the user finds in the
    // Credential Manager.
    static QString defaultTargetName() {
        return QString::fromLatin1(platform::product::kName) + QStringLiteral("/ssh-password");
    }

    explicit CredentialManagerStore(QString targetName = defaultTargetName());

    // The first call asks the Credential Manager once; the answer is kept for the session.
    bool isAvailable() override;
    std::optional<QString> readPassword() override;
    bool writePassword(const QString& password) override;
    bool removePassword() override;

    // The system's error code of the last call that failed, for diagnostics.
    std::uint32_t lastError() const { return m_lastError; }

  private:
    QString m_targetName;
    std::optional<bool> m_available;
    std::uint32_t m_lastError = 0;
};

}  // namespace settings
