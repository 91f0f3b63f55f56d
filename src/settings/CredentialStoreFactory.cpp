/*
 * Picks the store at compile time: CredentialManagerStore for Windows, otherwise
 * KeychainCredentialStore with its default service, key and timeout.
 */
#include "settings/CredentialStoreFactory.h"

#ifdef _WIN32
#include "settings/win/CredentialManagerStore.h"
#else
#include "settings/KeychainCredentialStore.h"
#endif

namespace settings {

std::unique_ptr<CredentialStore> makeCredentialStore() {
#ifdef _WIN32
    return std::make_unique<CredentialManagerStore>();
#else
    return std::make_unique<KeychainCredentialStore>();
#endif
}

}  // namespace settings
