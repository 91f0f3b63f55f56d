#pragma once

#include "settings/CredentialStore.h"

namespace settings {

// A password kept in memory only, for as long as this object lives: the session's store
// when no system store can be reached, and the stand-in for one in tests. Constructed
// unavailable, it keeps nothing, like an unreachable system store.
class MemoryCredentialStore final : public CredentialStore {
  public:
    explicit MemoryCredentialStore(bool available = true) : m_available(available) {}

    bool isAvailable() override { return m_available; }
    std::optional<QString> readPassword() override;
    bool writePassword(const QString& password) override;
    bool removePassword() override;

    // How many times the password was written, so callers can see needless writes.
    int writeCount() const { return m_writes; }

  private:
    bool m_available;
    QString m_password;
    int m_writes = 0;
};

}  // namespace settings
