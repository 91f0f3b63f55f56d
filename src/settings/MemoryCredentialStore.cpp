/*
 * Holds one password in a member; reads, writes and removals are refused while the availability
 * flag is false.
 */
#include "settings/MemoryCredentialStore.h"

namespace settings {

std::optional<QString> MemoryCredentialStore::readPassword() {
    if (!m_available) {
        return std::nullopt;
    }
    return m_password;
}

bool MemoryCredentialStore::writePassword(const QString& password) {
    if (!m_available) {
        return false;
    }
    m_password = password;
    ++m_writes;
    return true;
}

bool MemoryCredentialStore::removePassword() {
    if (!m_available) {
        return false;
    }
    // A later read gives an empty string, not nullopt.
    m_password.clear();
    return true;
}

}  // namespace settings
