#include "settings/win/CredentialManagerStore.h"

// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <wincred.h>

#include <cstring>
#include <vector>

namespace settings {
namespace {

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

}  // namespace

CredentialManagerStore::CredentialManagerStore(QString targetName)
    : m_targetName(std::move(targetName)) {}

bool CredentialManagerStore::isAvailable() {
    if (!m_available) {
        readPassword();
    }
    return *m_available;
}

std::optional<QString> CredentialManagerStore::readPassword() {
    if (m_available == false) {
        return std::nullopt;
    }
    const std::wstring target = wide(m_targetName);
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target.c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_FOUND) {
            m_available = true;
            return QString();
        }
        // No logon session to keep credentials in, or the service refuses: nothing can be
        // kept for the rest of the session.
        m_available = false;
        m_lastError = error;
        return std::nullopt;
    }
    m_available = true;
    std::u16string text(credential->CredentialBlobSize / sizeof(char16_t), u'\0');
    if (!text.empty()) {
        std::memcpy(text.data(), credential->CredentialBlob, text.size() * sizeof(char16_t));
    }
    CredFree(credential);
    return QString::fromStdU16String(text);
}

bool CredentialManagerStore::writePassword(const QString& password) {
    if (!isAvailable()) {
        return false;
    }
    std::wstring target = wide(m_targetName);
    std::vector<BYTE> blob(static_cast<std::size_t>(password.size()) * sizeof(char16_t));
    if (!blob.empty()) {
        std::memcpy(blob.data(), password.utf16(), blob.size());
    }
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
    credential.CredentialBlob = blob.empty() ? nullptr : blob.data();
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const bool written = CredWriteW(&credential, 0);
    SecureZeroMemory(blob.data(), blob.size());
    if (!written) {
        m_lastError = GetLastError();
        // A store that answers reads but refuses to keep anything is of no use for the rest
        // of the session.
        m_available = false;
        return false;
    }
    return true;
}

bool CredentialManagerStore::removePassword() {
    if (!isAvailable()) {
        return false;
    }
    const std::wstring target = wide(m_targetName);
    if (!CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0)) {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_FOUND) {
            return true;
        }
        m_lastError = error;
        return false;
    }
    return true;
}

}  // namespace settings
