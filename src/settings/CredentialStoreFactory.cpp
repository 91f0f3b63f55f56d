#include "settings/CredentialStoreFactory.h"

#ifdef _WIN32
#include "settings/win/CredentialManagerStore.h"
#else
#include "settings/KeychainCredentialStore.h"
#endif

namespace settings {

std::unique_ptr<CredentialStore> makeCredentialStore(StoredPassword which) {
    if (which == StoredPassword::Ssh) {
#ifdef _WIN32
        return std::make_unique<CredentialManagerStore>();
#else
        return std::make_unique<KeychainCredentialStore>();
#endif
    }
    const QString key = QStringLiteral("lan-password");
#ifdef _WIN32
    return std::make_unique<CredentialManagerStore>(QString::fromLatin1(platform::product::kName) +
                                                    QLatin1Char('/') + key);
#else
    return std::make_unique<KeychainCredentialStore>(
        QString::fromLatin1(KeychainCredentialStore::kService), key);
#endif
}

}  // namespace settings
