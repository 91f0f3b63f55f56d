#pragma once

#include <memory>

#include "settings/CredentialStore.h"

namespace settings {

// Which password a store keeps: each has an entry of its own in the system's store.
enum class StoredPassword {
    Ssh,  // the SSH password, `pass`: "ssh-password"
    Lan,  // the password of shared lines, `lanpass`: "lan-password"
};

// The system's own password store: the Credential Manager on Windows (a generic credential
// named "Orvane XE/ssh-password" or ".../lan-password"), the Secret Service through QtKeychain
// elsewhere.
std::unique_ptr<CredentialStore> makeCredentialStore(StoredPassword which = StoredPassword::Ssh);

}  // namespace settings
